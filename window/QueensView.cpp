// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/QueensView.h"

#include "queens/ClassSearch.h"
#include "queens/Symmetry.h"
#include "widgets/PlacementList.h"
#include "window/GameMenu.h"
#include "window/ModeHost.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <algorithm>

namespace {

// One placement per class: of the table when it is complete (the table holds every placement),
// else found by a search of their own; cut says that search ended at the list's limit.
std::vector<queens::Placement> classesOf(const std::vector<queens::Placement>& table, bool complete,
                                         int n, bool superQueens, bool& cut) {
    cut = false;
    if (complete) return queens::onePerClass(table);
    // One more than the list holds tells whether the classes go on past it.
    std::vector<queens::Placement> found =
        queens::classRepresentatives(n, superQueens, size_t(queens::TableLimit) + 1);
    if (found.size() > size_t(queens::TableLimit)) {
        cut = true;
        found.resize(size_t(queens::TableLimit));
    }
    return found;
}

} // namespace

QueensView::QueensView(ModeHost& host, PlacementList& list, std::function<void()> showChosen,
                       std::function<void(const queens::Placement&)> showPlacement)
    : m_host(host), m_list(list), m_showChosen(std::move(showChosen)),
      m_showPlacement(std::move(showPlacement)) {}

QList<QAction*> QueensView::build(QMenu& menu, QWidget& window) {
    m_next = addWindowAction(menu, window, tr("&Nächste Stellung"), "nextPlacementAction",
                             {QKeySequence(Qt::ALT | Qt::Key_Down)});
    m_previous = addWindowAction(menu, window, tr("&Vorige Stellung"), "previousPlacementAction",
                                 {QKeySequence(Qt::ALT | Qt::Key_Up)});
    menu.addSeparator();
    m_turn = addWindowAction(menu, window, tr("&Drehen"), "turnPlacementAction",
                             {QKeySequence(Qt::Key_R)});
    m_mirror = addWindowAction(menu, window, tr("&Spiegeln"), "mirrorPlacementAction",
                               {QKeySequence(Qt::Key_M)});
    menu.addSeparator();
    m_classes = addWindowAction(menu, window, tr("Nur &wesentlich verschiedene"), "classesAction",
                                {QKeySequence(Qt::Key_W)});
    m_classes->setCheckable(true);
    QObject::connect(m_next, &QAction::triggered, &m_list, [this] { step(1); });
    QObject::connect(m_previous, &QAction::triggered, &m_list, [this] { step(-1); });
    QObject::connect(m_turn, &QAction::triggered, &m_list, [this] { showImage(true); });
    QObject::connect(m_mirror, &QAction::triggered, &m_list, [this] { showImage(false); });
    QObject::connect(m_classes, &QAction::toggled, &m_list, [this](bool on) { showClasses(on); });
    updateActions(true);
    return {m_next, m_previous, m_turn, m_mirror, m_classes};
}

void QueensView::updateActions(bool idle) {
    if (!m_next) return;
    const bool listed = idle && m_list.count() > 0;
    for (QAction* action : {m_next, m_previous, m_turn, m_mirror})
        action->setEnabled(listed);
    m_classes->setEnabled(idle && !m_table.empty());
}

bool QueensView::classesShown() const {
    return m_classes && m_classes->isChecked();
}

void QueensView::tableMade(std::vector<queens::Placement> table, bool complete, int n,
                           bool superQueens) {
    m_table = std::move(table);
    m_complete = complete;
    m_size = n;
    m_superQueens = superQueens;
    fillList();
}

std::vector<queens::Placement> QueensView::listed() const {
    std::vector<queens::Placement> shown;
    shown.reserve(size_t(m_list.count()));
    for (int i = 0; i < m_list.count(); ++i)
        shown.push_back(m_list.placement(i));
    return shown;
}

void QueensView::step(int by) {
    const int count = m_list.count();
    if (count == 0) return;
    const int now = m_list.itemIndex();
    const int next = now < 0 ? (by > 0 ? 0 : count - 1) : std::clamp(now + by, 0, count - 1);
    m_list.setItemIndex(next);
    m_showChosen();
}

void QueensView::showImage(bool turn) {
    if (m_list.count() == 0) return;
    const int now = std::max(m_list.itemIndex(), 0);
    const queens::Placement image =
        queens::transformed(m_list.placement(now), turn ? queens::Symmetry::TurnQuarter
                                                        : queens::Symmetry::MirrorLeftRight);
    for (int i = 0; i < m_list.count(); ++i)
        if (m_list.placement(i) == image) {
            m_list.setItemIndex(i);
            m_showChosen();
            return;
        }
    // Listed one per class, the image may stand for its class under another placement.
    m_list.setItemIndex(-1);
    m_showPlacement(image);
}

void QueensView::showClasses(bool on) {
    fillList();
    m_showChosen();
    if (!on) {
        m_host.showStatus({});
        return;
    }
    const int classes = m_list.count();
    const QString sizes = tr("In Klammern steht, wie viele Belegungen Drehen und Spiegeln aus "
                             "jeder machen.");
    if (m_complete)
        m_host.showStatus(
            tr("Nur wesentlich verschiedene: %1 Klassen unter %2 Belegungen; in Klammern steht, "
               "wie viele Belegungen Drehen und Spiegeln aus jeder machen.")
                .arg(classes)
                .arg(m_table.size()));
    else if (m_classesCut)
        m_host.showStatus(tr("Nur wesentlich verschiedene: Es gibt mehr Klassen, gezeigt sind die "
                             "ersten %1.")
                              .arg(classes) +
                          QLatin1Char(' ') + sizes);
    else
        m_host.showStatus(tr("Nur wesentlich verschiedene: %1 Klassen; die Tabelle der Belegungen "
                             "ist nicht vollständig, die Liste der Klassen ist es.")
                              .arg(classes) +
                          QLatin1Char(' ') + sizes);
}

void QueensView::fillList() {
    if (!m_classes || !m_classes->isChecked()) {
        m_list.setItems(m_table);
        return;
    }
    std::vector<queens::Placement> entries =
        classesOf(m_table, m_complete, m_size, m_superQueens, m_classesCut);
    std::vector<int> classSizes;
    classSizes.reserve(entries.size());
    for (const queens::Placement& entry : entries)
        classSizes.push_back(queens::classSize(entry));
    m_list.setItems(std::move(entries), std::move(classSizes));
}
