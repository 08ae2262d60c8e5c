// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Layout.h"

#include "knight/TourModel.h"
#include "painting/Canvas.h"
#include "queens/QueensSearch.h"
#include "toolkit/ListBox.h"
#include "toolkit/PaintBox.h"
#include "toolkit/SpinEdit.h"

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
const std::array<ControlLayout, 37> Layout{{
    {.name = "P8", .kind = K::Panel, .part = P::Frame, .parent = nullptr, .place = {0, 0, ClientWidth, ClientHeight}, .white = true},
    {.name = "P15", .kind = K::Panel, .part = P::Frame, .parent = "P8", .place = {0, 0, ClientWidth, ClientHeight}, .white = true},
    {.name = "P10", .kind = K::Panel, .part = P::Frame, .parent = "P15", .place = {BoardAreaWidth, 0, ColumnWidth, ClientHeight}, .white = true},
    {.name = "P12", .kind = K::CaptionPanel, .part = P::Frame, .parent = "P10", .place = {0, 0, ColumnWidth, HeaderHeight}, .caption = QT_TRANSLATE_NOOP("MainWindow", "   Einstellungen"), .white = true, .boldNavy = true},
    {.name = "acht", .kind = K::Panel, .part = P::Queens, .parent = "P10", .place = {0, AchtTop, ColumnWidth, AchtHeight}, .white = true},
    {.name = "P14", .kind = K::Panel, .part = P::Queens, .parent = "acht", .place = {0, 0, ColumnWidth, 211}, .white = true},
    {.name = "P13", .kind = K::Panel, .part = P::Queens, .parent = "acht", .place = {0, 211, 8, 0}, .white = true},
    {.name = "L1", .kind = K::Label, .part = P::Queens, .parent = "P14", .place = {24, 16, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Feldgröße")},
    {.name = "L2", .kind = K::Label, .part = P::Queens, .parent = "P14", .place = {48, 93, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "0,00 s")},
    {.name = "L3", .kind = K::Label, .part = P::Queens, .parent = "P14", .place = {8, 188, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Belegungen"), .boldNavy = true},
    {.name = "L4", .kind = K::Label, .part = P::Queens, .parent = "P14", .place = {96, 188, -1, -1}},
    {.name = "D1", .kind = K::Button, .part = P::Queens, .parent = "P14", .place = {18, 62, 135, 25}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Simulation"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Sucht alle Belegungen des Bretts; ein zweiter Klick hält die Suche an.")},
    {.name = "C1", .kind = K::CheckBox, .part = P::Queens, .parent = "P14", .place = {16, 112, 97, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Spielmodus"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Selbst Damen setzen: ein Klick auf ein Feld setzt oder nimmt eine Dame, jede bedrohte Dame wird rot durchgestrichen.")},
    {.name = "C2", .kind = K::CheckBox, .part = P::Queens, .parent = "P14", .place = {16, 128, 97, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Animation"), .checked = true, .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Zeigt die Suche Schritt für Schritt auf dem Brett; ohne sie ist die Suche schneller.")},
    {.name = "C3", .kind = K::CheckBox, .part = P::Queens, .parent = "P14", .place = {16, 144, 145, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Belegungstabelle"), .checked = true, .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Trägt jede gefundene Belegung in die Liste unten ein.")},
    {.name = "T1", .kind = K::SpinEdit, .part = P::Queens, .parent = "P14", .place = {96, 12, 49, 22}, .minimum = queens::MinBoardSize, .maximum = queens::MaxBoardSize, .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Felder je Seite des Bretts (4 bis 16), so viele Damen werden gesetzt.")},
    {.name = "CheckBox1", .kind = K::CheckBox, .part = P::Queens, .parent = "P14", .place = {16, 162, 105, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Superdamen"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Superdamen ziehen auch wie ein Springer: Sie dürfen einander auch nicht einen Rösselsprung entfernt stehen.")},
    {.name = "LB1", .kind = K::ListBox, .part = P::Queens, .parent = "acht", .place = {8, 211, ColumnWidth - 8, 0}, .white = true, .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Jede Zeile ist eine Belegung, von der obersten Reihe an: je Reihe die Spalte ihrer Dame, 1 bis 9, dann A = Spalte 10 bis G = Spalte 16. Ein Klick zeigt sie auf dem Brett; Strg+C kopiert das Bild des Bretts, Strg+Umschalt+C den Text.")},
    {.name = "springer", .kind = K::Panel, .part = P::Tour, .parent = "P10", .place = {0, ClientHeight - SpringerHeight, ColumnWidth, SpringerHeight}, .white = true},
    {.name = "L5", .kind = K::Label, .part = P::Tour, .parent = "springer", .place = {28, 12, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Breite")},
    {.name = "L7", .kind = K::Label, .part = P::Tour, .parent = "springer", .place = {28, 44, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Höhe")},
    {.name = "L6", .kind = K::Label, .part = P::Tour, .parent = "springer", .place = {8, 104, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Startfeld")},
    {.name = "L8", .kind = K::Label, .part = P::Tour, .parent = "springer", .place = {16, 128, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "X =")},
    {.name = "L9", .kind = K::Label, .part = P::Tour, .parent = "springer", .place = {80, 128, -1, -1}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Y =")},
    {.name = "D2", .kind = K::Button, .part = P::Tour, .parent = "springer", .place = {24, 160, 113, 25}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Berechnung"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Sucht einen Springerweg vom Startfeld aus; ein zweiter Klick hält die Suche an.")},
    {.name = "C4", .kind = K::CheckBox, .part = P::Tour, .parent = "springer", .place = {16, 192, 97, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Spielmodus"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Selbst einen Weg legen: Feld für Feld mit Klicks, die möglichen nächsten Felder sind markiert.")},
    {.name = "C5", .kind = K::CheckBox, .part = P::Tour, .parent = "springer", .place = {16, 208, 97, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Heuristik"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Hilfe im Spielmodus: Jedes mögliche nächste Feld zeigt, wie viele Züge von dort weiterführen.")},
    {.name = "C6", .kind = K::CheckBox, .part = P::Tour, .parent = "springer", .place = {16, 224, 137, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "Lückensuche"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Sucht vollständig und verwirft jeden Weg, der ein Feld unerreichbar macht; sonst sucht die Regel von Warnsdorff höchstens eine Sekunde lang.")},
    {.name = "E1", .kind = K::Edit, .part = P::Tour, .parent = "springer", .place = {40, 125, 26, 22}, .caption = "1", .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Spalte des Startfelds, 1 bis zur Breite des Bretts.")},
    {.name = "E2", .kind = K::Edit, .part = P::Tour, .parent = "springer", .place = {104, 125, 26, 22}, .caption = "1", .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Reihe des Startfelds, 1 bis zur Höhe des Bretts.")},
    {.name = "M1", .kind = K::Memo, .part = P::Tour, .parent = "springer", .place = {8, 272, 153, 105},
     .caption = QT_TRANSLATE_NOOP("MainWindow", "Ein Springer ist so zu \nziehen, dass er auf \ndem Weg jedes \nmögliche Feld des \n"
                     "Schachbretts genau \neinmal berührt."),
     .white = true},
    {.name = "C7", .kind = K::CheckBox, .part = P::Tour, .parent = "springer", .place = {16, 240, 129, 17}, .caption = QT_TRANSLATE_NOOP("MainWindow", "ohne Animation"), .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Sucht, ohne die Züge auf dem Brett zu zeigen; so ist die Suche schneller.")},
    {.name = "T2", .kind = K::SpinEdit, .part = P::Tour, .parent = "springer", .place = {96, 8, 49, 22}, .minimum = knight::MinSide, .maximum = knight::MaxSide, .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Spalten des Bretts (4 bis 18).")},
    {.name = "T3", .kind = K::SpinEdit, .part = P::Tour, .parent = "springer", .place = {96, 40, 49, 22}, .minimum = knight::MinSide, .maximum = knight::MaxSide, .toolTip = QT_TRANSLATE_NOOP("MainWindow", "Reihen des Bretts (4 bis 18).")},
    {.name = "P11", .kind = K::Panel, .part = P::Frame, .parent = "P15", .place = {0, 0, BoardAreaWidth, ClientHeight}, .white = true},
    {.name = "P3", .kind = K::Panel, .part = P::Frame, .parent = "P11", .place = {0, 0, BoardAreaWidth, ClientHeight}, .white = true},
    {.name = "PB1", .kind = K::PaintBox, .part = P::Frame, .parent = "P3", .place = {0, 0, BoardAreaWidth, BoardAreaHeight}},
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
    case ControlKind::CaptionPanel: {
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
    case ControlKind::SpinEdit: {
        auto* spin = new SpinEdit(parent);
        spin->setRange(c.minimum, c.maximum);
        spin->setValue(8);
        w = spin;
        break;
    }
    case ControlKind::Edit:
        w = new QLineEdit(QString::fromUtf8(c.caption), parent);
        break;
    case ControlKind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setFrameShape(QFrame::NoFrame);
        memo->setReadOnly(true);
        memo->setPlainText(caption(c));
        w = memo;
        break;
    }
    case ControlKind::ListBox: {
        auto* list = new ListBox(parent);
        list->setFrameShape(QFrame::NoFrame);
        list->setItemHeight(14);
        w = list;
        break;
    }
    case ControlKind::PaintBox: {
        // The board is drawn in the area's designed size, whatever size the box takes.
        auto* box = new PaintBox(parent);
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
    built.bind(f.background, "P8");
    built.bind(f.content, "P15");
    built.bind(f.settingsColumn, "P10");
    built.bind(f.settingsHeader, "P12");
    built.bind(f.boardPanel, "P11");
    built.bind(f.boardBackground, "P3");
    built.bind(f.board, "PB1");
    return f;
}

QueensControls buildQueensPanel(QWidget* window) {
    const BuiltPart built(LayoutPart::Queens, window);
    QueensControls q{};
    built.bind(q.panel, "acht");
    built.bind(q.settingsBox, "P14");
    built.bind(q.listMargin, "P13");
    built.bind(q.sizeLabel, "L1");
    built.bind(q.timeLabel, "L2");
    built.bind(q.placementsCaption, "L3");
    built.bind(q.placementCount, "L4");
    built.bind(q.startButton, "D1");
    built.bind(q.puzzleCheck, "C1");
    built.bind(q.animationCheck, "C2");
    built.bind(q.tableCheck, "C3");
    built.bind(q.sizeSpin, "T1");
    built.bind(q.superQueensCheck, "CheckBox1");
    built.bind(q.placementList, "LB1");
    return q;
}

TourControls buildTourPanel(QWidget* window) {
    const BuiltPart built(LayoutPart::Tour, window);
    TourControls t{};
    built.bind(t.panel, "springer");
    built.bind(t.widthLabel, "L5");
    built.bind(t.heightLabel, "L7");
    built.bind(t.startLabel, "L6");
    built.bind(t.startColumnLabel, "L8");
    built.bind(t.startRowLabel, "L9");
    built.bind(t.startButton, "D2");
    built.bind(t.puzzleCheck, "C4");
    built.bind(t.heuristicCheck, "C5");
    built.bind(t.gapSearchCheck, "C6");
    built.bind(t.noAnimationCheck, "C7");
    built.bind(t.startColumnEdit, "E1");
    built.bind(t.startRowEdit, "E2");
    built.bind(t.description, "M1");
    built.bind(t.widthSpin, "T2");
    built.bind(t.heightSpin, "T3");
    return t;
}
