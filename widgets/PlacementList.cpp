// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PlacementList.h"

#include "queens/PlacementText.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

QString textOf(const queens::Placement& placement) {
    return QString::fromStdString(queens::placementText(placement));
}

} // namespace

// The placements and their classes' sizes; an entry's text (also what a screen reader reads of
// it) comes from its display role only.
class PlacementListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_placements.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
        const QString text = textOf(placement(index.row()));
        if (m_classSizes.empty()) return text;
        return QStringLiteral("%1 (%2)").arg(text).arg(m_classSizes[size_t(index.row())]);
    }
    queens::Placement placement(int row) const {
        return row >= 0 && row < rowCount() ? m_placements[static_cast<size_t>(row)]
                                            : queens::Placement();
    }
    void setPlacements(std::vector<queens::Placement> placements, std::vector<int> classSizes) {
        beginResetModel();
        m_placements = std::move(placements);
        m_classSizes = std::move(classSizes);
        m_classSizes.resize(m_classSizes.empty() ? 0 : m_placements.size());
        endResetModel();
    }

private:
    std::vector<queens::Placement> m_placements;
    std::vector<int> m_classSizes; // empty, or one per placement
};

class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height};
    }
    int height = 14;
};

PlacementList::PlacementList(QWidget* parent)
    : QListView(parent), m_model(new PlacementListModel(this)) {
    setModel(m_model);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_delegate = new FixedHeightDelegate(this);
    setItemDelegate(m_delegate);
    connect(this, &QListView::clicked, this, &PlacementList::itemChosen);
}

void PlacementList::setItems(std::vector<queens::Placement> items, std::vector<int> classSizes) {
    m_model->setPlacements(std::move(items), std::move(classSizes));
    clearSelection();
    setCurrentIndex(QModelIndex());
}

void PlacementList::clear() {
    setItems({});
}

int PlacementList::count() const {
    return m_model->rowCount();
}

queens::Placement PlacementList::placement(int index) const {
    return m_model->placement(index);
}

QString PlacementList::item(int index) const {
    return m_model->index(index).data().toString();
}

int PlacementList::itemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void PlacementList::setItemIndex(int index) {
    if (index < 0 || index >= count()) {
        clearSelection();
        return;
    }
    setCurrentIndex(m_model->index(index));
}

QRect PlacementList::itemRect(int index) const {
    return visualRect(m_model->index(index));
}

void PlacementList::setItemHeight(int pixels) {
    m_delegate->height = pixels;
    doItemsLayout();
}

bool PlacementList::event(QEvent* event) {
    // Ctrl+C is the window's (the board's picture), as everywhere outside text fields; the
    // list's own copy of the entry's text has Ctrl+Shift+C and the context menu.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->ignore();
        return true;
    }
    return QListView::event(event);
}

void PlacementList::copyItemText() {
    const int index = itemIndex();
    if (index < 0) return;
    // The placement alone, as it can be typed in again: without the class's size an entry may
    // show after it ("15863724 (8)").
    QGuiApplication::clipboard()->setText(textOf(placement(index)));
}

void PlacementList::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy =
        menu.addAction(tr("Belegung als Text kopieren"), this, &PlacementList::copyItemText);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy->setEnabled(itemIndex() >= 0);
    menu.exec(event->globalPos());
}

void PlacementList::keyPressEvent(QKeyEvent* event) {
    if (event->keyCombination() ==
        QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C)) {
        copyItemText();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        event->ignore(); // left to the window
        return;
    }
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    if (currentIndex() != before) emit itemChosen();
}
