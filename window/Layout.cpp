// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Layout.h"

#include "knight/TourModel.h"
#include "painting/Canvas.h"
#include "queens/QueensSearch.h"
#include "widgets/BoardSurface.h"
#include "widgets/NumberField.h"
#include "widgets/PlacementList.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

namespace {

constexpr int SpringerHeight = 400; // the knight's panel at the bottom of the column
constexpr int AchtHeight = 200;     // the queens panel above it, until the window is shown
constexpr int AchtTop = ClientHeight - SpringerHeight - AchtHeight;

using K = ControlKind;
using P = LayoutPart;

// clang-format off
const std::array<ControlLayout, 35> Layout{{
    {.name = "background", .kind = K::Panel, .part = P::Frame, .parent = nullptr, .place = {0, 0, ClientWidth, ClientHeight}, .white = true},
    {.name = "settingsColumn", .kind = K::Panel, .part = P::Frame, .parent = "background", .place = {BoardAreaWidth, 0, ColumnWidth, ClientHeight}, .white = true},
    {.name = "settingsHeader", .kind = K::Header, .part = P::Frame, .parent = "settingsColumn", .place = {0, 0, ColumnWidth, HeaderHeight}, .caption = QT_TRANSLATE_NOOP("MainWindow", "   Einstellungen"), .white = true, .boldNavy = true},
    {.name = "queensPanel", .kind = K::Panel, .part = P::Queens, .parent = "settingsColumn", .place = {0, AchtTop, ColumnWidth, AchtHeight}, .white = true},
    {.name = "settingsBox", .kind = K::Panel, .part = P::Queens, .parent = "queensPanel", .place = {0, 0, ColumnWidth, 211}, .white = true},
    {.name = "listMargin", .kind = K::Panel, .part = P::Queens, .parent = "queensPanel", .place = {0, 211, 8, 0}, .white = true},
    {.name = "sizeLabel", .kind = K::Label, .part = P::Queens, .parent = "settingsBox", .place = {24, 16, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Feldgröße")},
    {.name = "timeLabel", .kind = K::Label, .part = P::Queens, .parent = "settingsBox", .place = {48, 93, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "0,00 s")},
    {.name = "placementsCaption", .kind = K::Label, .part = P::Queens, .parent = "settingsBox", .place = {8, 188, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Belegungen"), .boldNavy = true},
    {.name = "placementCount", .kind = K::Label, .part = P::Queens, .parent = "settingsBox", .place = {96, 188, -1, -1}},
    {.name = "startButton", .kind = K::Button, .part = P::Queens, .parent = "settingsBox", .place = {18, 62, 135, 25}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Simulation"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Sucht alle Belegungen des Bretts; ein zweiter Klick hält die Suche an.")},
    {.name = "puzzleCheck", .kind = K::CheckBox, .part = P::Queens, .parent = "settingsBox", .place = {16, 112, 97, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Spielmodus"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Selbst Damen setzen: ein Klick auf ein Feld setzt oder nimmt eine Dame, jede bedrohte Dame wird rot durchgestrichen.")},
    {.name = "animationCheck", .kind = K::CheckBox, .part = P::Queens, .parent = "settingsBox", .place = {16, 128, 97, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Animation"), .checked = true, .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Zeigt die Suche Schritt für Schritt auf dem Brett; ohne sie ist die Suche schneller.")},
    {.name = "tableCheck", .kind = K::CheckBox, .part = P::Queens, .parent = "settingsBox", .place = {16, 144, 145, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Belegungstabelle"), .checked = true, .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Trägt jede gefundene Belegung in die Liste unten ein.")},
    {.name = "sizeSpin", .kind = K::NumberField, .part = P::Queens, .parent = "settingsBox", .place = {96, 12, 49, 22}, .minimum = queens::MinBoardSize, .maximum = queens::MaxBoardSize, .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Felder je Seite des Bretts (4 bis 16), so viele Damen werden gesetzt.")},
    {.name = "superQueensCheck", .kind = K::CheckBox, .part = P::Queens, .parent = "settingsBox", .place = {16, 162, 105, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Superdamen"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Superdamen ziehen auch wie ein Springer: Sie dürfen einander auch nicht einen Rösselsprung entfernt stehen.")},
    {.name = "placementList", .kind = K::List, .part = P::Queens, .parent = "queensPanel", .place = {8, 211, ColumnWidth - 8, 0}, .white = true, .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Jede Zeile ist eine Belegung, von der obersten Reihe an: je Reihe die Spalte ihrer Dame, 1 bis 9, dann A = Spalte 10 bis G = Spalte 16. Ein Klick zeigt sie auf dem Brett; Strg+C kopiert das Bild des Bretts, Strg+Umschalt+C den Text.")},
    {.name = "tourPanel", .kind = K::Panel, .part = P::Tour, .parent = "settingsColumn", .place = {0, ClientHeight - SpringerHeight, ColumnWidth, SpringerHeight}, .white = true},
    {.name = "widthLabel", .kind = K::Label, .part = P::Tour, .parent = "tourPanel", .place = {28, 12, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Breite")},
    {.name = "heightLabel", .kind = K::Label, .part = P::Tour, .parent = "tourPanel", .place = {28, 44, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Höhe")},
    {.name = "startLabel", .kind = K::Label, .part = P::Tour, .parent = "tourPanel", .place = {8, 104, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Startfeld")},
    {.name = "startColumnLabel", .kind = K::Label, .part = P::Tour, .parent = "tourPanel", .place = {16, 128, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "X =")},
    {.name = "startRowLabel", .kind = K::Label, .part = P::Tour, .parent = "tourPanel", .place = {80, 128, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Y =")},
    {.name = "startButton", .kind = K::Button, .part = P::Tour, .parent = "tourPanel", .place = {24, 160, 113, 25}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Berechnung"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Sucht einen Springerweg vom Startfeld aus; ein zweiter Klick hält die Suche an.")},
    {.name = "puzzleCheck", .kind = K::CheckBox, .part = P::Tour, .parent = "tourPanel", .place = {16, 192, 97, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Spielmodus"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Selbst einen Weg legen: Feld für Feld mit Klicks, die möglichen nächsten Felder sind markiert.")},
    {.name = "heuristicCheck", .kind = K::CheckBox, .part = P::Tour, .parent = "tourPanel", .place = {16, 208, 97, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Heuristik"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Hilfe im Spielmodus: Jedes mögliche nächste Feld zeigt, wie viele Züge von dort weiterführen.")},
    {.name = "gapSearchCheck", .kind = K::CheckBox, .part = P::Tour, .parent = "tourPanel", .place = {16, 224, 137, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Lückensuche"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Sucht vollständig und verwirft jeden Weg, der ein Feld unerreichbar macht; sonst sucht die Regel von Warnsdorff höchstens eine Sekunde lang.")},
    {.name = "startColumnEdit", .kind = K::TextField, .part = P::Tour, .parent = "tourPanel", .place = {40, 125, 26, 22}, .caption = "1", .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Spalte des Startfelds, von links gezählt (1 ist A), 1 bis zur Breite des Bretts.")},
    {.name = "startRowEdit", .kind = K::TextField, .part = P::Tour, .parent = "tourPanel", .place = {104, 125, 26, 22}, .caption = "1", .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Reihe des Startfelds, von oben gezählt (1 ist die oberste Reihe), 1 bis zur Höhe des Bretts.")},
    {.name = "description", .kind = K::TextBlock, .part = P::Tour, .parent = "tourPanel", .place = {8, 272, 153, 105},
     .caption = QT_TRANSLATE_NOOP("MainWindow", "Ein Springer ist so zu \nziehen, dass er auf \ndem Weg jedes \nmögliche Feld des \n"
                     "Schachbretts genau \neinmal berührt."),
     .white = true},
    {.name = "noAnimationCheck", .kind = K::CheckBox, .part = P::Tour, .parent = "tourPanel", .place = {16, 240, 129, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "ohne Animation"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Sucht, ohne die Züge auf dem Brett zu zeigen; so ist die Suche schneller.")},
    {.name = "widthSpin", .kind = K::NumberField, .part = P::Tour, .parent = "tourPanel", .place = {96, 8, 49, 22}, .minimum = knight::MinSide, .maximum = knight::MaxSide, .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Spalten des Bretts (4 bis 18).")},
    {.name = "heightSpin", .kind = K::NumberField, .part = P::Tour, .parent = "tourPanel", .place = {96, 40, 49, 22}, .minimum = knight::MinSide, .maximum = knight::MaxSide, .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Reihen des Bretts (4 bis 18).")},
    {.name = "boardBackground", .kind = K::Panel, .part = P::Frame, .parent = "background", .place = {0, 0, BoardAreaWidth, ClientHeight}, .white = true},
    {.name = "board", .kind = K::Surface, .part = P::Frame, .parent = "boardBackground", .place = {0, 0, BoardAreaWidth, BoardAreaHeight}},
}};
// clang-format on

const QColor Navy(0, 0, 128);

void makeWhite(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Base, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void makeBoldNavy(QWidget* w) {
    w->setFont(verdanaFont(12, true));
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Navy);
    w->setPalette(p);
}

QString caption(const ControlLayout& c) {
    return QCoreApplication::translate("MainWindow", c.caption);
}

// One control of the layout table, with every setting the table gives.
QWidget* makeControl(const ControlLayout& c, QWidget* parent) {
    QWidget* w = nullptr;
    switch (c.kind) {
    case ControlKind::Panel:
        w = new QWidget(parent);
        break;
    case ControlKind::Header: {
        auto* label = new QLabel(caption(c), parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        w = label;
        break;
    }
    case ControlKind::Label:
        w = new QLabel(caption(c), parent);
        break;
    case ControlKind::Button:
        w = new QPushButton(caption(c), parent);
        break;
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(caption(c), parent);
        box->setChecked(c.checked);
        w = box;
        break;
    }
    case ControlKind::NumberField: {
        auto* spin = new NumberField(parent);
        spin->setRange(c.minimum, c.maximum);
        spin->setValue(8);
        w = spin;
        break;
    }
    case ControlKind::TextField:
        w = new QLineEdit(QString::fromUtf8(c.caption), parent);
        break;
    case ControlKind::TextBlock: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setFrameShape(QFrame::NoFrame);
        memo->setReadOnly(true);
        memo->setPlainText(caption(c));
        w = memo;
        break;
    }
    case ControlKind::List: {
        auto* list = new PlacementList(parent);
        list->setFrameShape(QFrame::NoFrame);
        list->setItemHeight(14);
        w = list;
        break;
    }
    case ControlKind::Surface: {
        // The board is drawn in the area's designed size, whatever size the box takes.
        auto* box = new BoardSurface(parent);
        box->setAreaSize(c.place.size());
        w = box;
        break;
    }
    }
    w->setObjectName(QString::fromLatin1(c.name));
    if (*c.toolTip) w->setToolTip(QCoreApplication::translate("MainWindow", c.toolTip));
    if (c.white) makeWhite(w);
    if (c.boldNavy) makeBoldNavy(w);
    if (c.place.width() < 0) {
        w->move(c.place.topLeft());
        if (c.kind == ControlKind::Label) w->adjustSize();
    } else {
        w->setGeometry(c.place);
    }
    return w;
}

// The controls of one part, by name. A parent outside the part is already in the window.
class BuiltPart {
public:
    BuiltPart(LayoutPart part, QWidget* window) {
        for (const ControlLayout& c : Layout) {
            if (c.part != part) continue;
            QWidget* parent = window;
            if (c.parent) {
                parent = m_built.value(c.parent);
                if (!parent) parent = window->findChild<QWidget*>(QLatin1String(c.parent));
            }
            Q_ASSERT(parent);
            m_built.insert(c.name, makeControl(c, parent));
        }
    }

    // Fills field with the control of that name, which must be of field's type.
    template <typename W> void bind(W*& field, const char* name) const {
        field = static_cast<W*>(m_built.value(name));
        Q_ASSERT(dynamic_cast<W*>(field));
    }

private:
    QHash<QByteArray, QWidget*> m_built;
};

} // namespace

std::span<const ControlLayout> windowLayout() {
    return Layout;
}

FrameControls buildFrame(QWidget* window) {
    const BuiltPart built(LayoutPart::Frame, window);
    FrameControls f{};
    built.bind(f.background, "background");
    built.bind(f.settingsColumn, "settingsColumn");
    built.bind(f.settingsHeader, "settingsHeader");
    built.bind(f.boardBackground, "boardBackground");
    built.bind(f.board, "board");
    return f;
}

QueensControls buildQueensPanel(QWidget* window) {
    const BuiltPart built(LayoutPart::Queens, window);
    QueensControls q{};
    built.bind(q.panel, "queensPanel");
    built.bind(q.settingsBox, "settingsBox");
    built.bind(q.listMargin, "listMargin");
    built.bind(q.sizeLabel, "sizeLabel");
    built.bind(q.timeLabel, "timeLabel");
    built.bind(q.placementsCaption, "placementsCaption");
    built.bind(q.placementCount, "placementCount");
    built.bind(q.startButton, "startButton");
    built.bind(q.puzzleCheck, "puzzleCheck");
    built.bind(q.animationCheck, "animationCheck");
    built.bind(q.tableCheck, "tableCheck");
    built.bind(q.sizeSpin, "sizeSpin");
    built.bind(q.superQueensCheck, "superQueensCheck");
    built.bind(q.placementList, "placementList");
    return q;
}

TourControls buildTourPanel(QWidget* window) {
    const BuiltPart built(LayoutPart::Tour, window);
    TourControls t{};
    built.bind(t.panel, "tourPanel");
    built.bind(t.widthLabel, "widthLabel");
    built.bind(t.heightLabel, "heightLabel");
    built.bind(t.startLabel, "startLabel");
    built.bind(t.startColumnLabel, "startColumnLabel");
    built.bind(t.startRowLabel, "startRowLabel");
    built.bind(t.startButton, "startButton");
    built.bind(t.puzzleCheck, "puzzleCheck");
    built.bind(t.heuristicCheck, "heuristicCheck");
    built.bind(t.gapSearchCheck, "gapSearchCheck");
    built.bind(t.noAnimationCheck, "noAnimationCheck");
    built.bind(t.startColumnEdit, "startColumnEdit");
    built.bind(t.startRowEdit, "startRowEdit");
    built.bind(t.description, "description");
    built.bind(t.widthSpin, "widthSpin");
    built.bind(t.heightSpin, "heightSpin");
    return t;
}
