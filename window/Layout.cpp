// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Layout.h"

#include "knight/TourModel.h"
#include "queens/QueensSearch.h"

#include "toolkit/Canvas.h"
#include "toolkit/ListBox.h"
#include "toolkit/PaintBox.h"
#include "toolkit/SpinEdit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

namespace {

constexpr int SpringerHeight = 400; // the knight's panel at the bottom of the column
constexpr int AchtHeight = 200;     // the queens panel above it, until the window is shown
constexpr int AchtTop = ClientHeight - SpringerHeight - AchtHeight;

#define TEXT(text) QT_TRANSLATE_NOOP("TForm10", text)

using K = ControlKind;

// clang-format off
const std::array<ControlLayout, 37> Layout{{
    {.name = "P8", .kind = K::Panel, .parent = nullptr, .place = {0, 0, ClientWidth, ClientHeight}, .white = true},
    {.name = "P15", .kind = K::Panel, .parent = "P8", .place = {0, 0, ClientWidth, ClientHeight}, .white = true},
    {.name = "P10", .kind = K::Panel, .parent = "P15", .place = {BoardAreaWidth, 0, ColumnWidth, ClientHeight}, .white = true},
    {.name = "P12", .kind = K::CaptionPanel, .parent = "P10", .place = {0, 0, ColumnWidth, HeaderHeight}, .caption = TEXT("   Einstellungen"), .white = true, .boldNavy = true},
    {.name = "acht", .kind = K::Panel, .parent = "P10", .place = {0, AchtTop, ColumnWidth, AchtHeight}, .white = true},
    {.name = "P14", .kind = K::Panel, .parent = "acht", .place = {0, 0, ColumnWidth, 211}, .white = true},
    {.name = "P13", .kind = K::Panel, .parent = "acht", .place = {0, 211, 8, 0}, .white = true},
    {.name = "L1", .kind = K::Label, .parent = "P14", .place = {24, 16, -1, -1}, .caption = TEXT("Feldgröße")},
    {.name = "L2", .kind = K::Label, .parent = "P14", .place = {48, 93, -1, -1}, .caption = TEXT("0,00 s")},
    {.name = "L3", .kind = K::Label, .parent = "P14", .place = {8, 188, -1, -1}, .caption = TEXT("Belegungen"), .boldNavy = true},
    {.name = "L4", .kind = K::Label, .parent = "P14", .place = {96, 188, -1, -1}},
    {.name = "D1", .kind = K::Button, .parent = "P14", .place = {18, 62, 135, 25}, .caption = TEXT("Simulation")},
    {.name = "C1", .kind = K::CheckBox, .parent = "P14", .place = {16, 112, 97, 17}, .caption = TEXT("Spielmodus")},
    {.name = "C2", .kind = K::CheckBox, .parent = "P14", .place = {16, 128, 97, 17}, .caption = TEXT("Animation"), .checked = true},
    {.name = "C3", .kind = K::CheckBox, .parent = "P14", .place = {16, 144, 145, 17}, .caption = TEXT("Belegungstabelle"), .checked = true},
    {.name = "T1", .kind = K::SpinEdit, .parent = "P14", .place = {96, 12, 49, 22}, .minimum = queens::MinBoardSize, .maximum = queens::MaxBoardSize},
    {.name = "CheckBox1", .kind = K::CheckBox, .parent = "P14", .place = {16, 162, 105, 17}, .caption = TEXT("Superdamen")},
    {.name = "LB1", .kind = K::ListBox, .parent = "acht", .place = {8, 211, ColumnWidth - 8, 0}, .white = true},
    {.name = "springer", .kind = K::Panel, .parent = "P10", .place = {0, ClientHeight - SpringerHeight, ColumnWidth, SpringerHeight}, .white = true},
    {.name = "L5", .kind = K::Label, .parent = "springer", .place = {28, 12, -1, -1}, .caption = TEXT("Breite")},
    {.name = "L7", .kind = K::Label, .parent = "springer", .place = {28, 44, -1, -1}, .caption = TEXT("Höhe")},
    {.name = "L6", .kind = K::Label, .parent = "springer", .place = {8, 104, -1, -1}, .caption = TEXT("Startfeld")},
    {.name = "L8", .kind = K::Label, .parent = "springer", .place = {16, 128, -1, -1}, .caption = TEXT("X =")},
    {.name = "L9", .kind = K::Label, .parent = "springer", .place = {80, 128, -1, -1}, .caption = TEXT("Y =")},
    {.name = "D2", .kind = K::Button, .parent = "springer", .place = {24, 160, 113, 25}, .caption = TEXT("Berechnung")},
    {.name = "C4", .kind = K::CheckBox, .parent = "springer", .place = {16, 192, 97, 17}, .caption = TEXT("Spielmodus")},
    {.name = "C5", .kind = K::CheckBox, .parent = "springer", .place = {16, 208, 97, 17}, .caption = TEXT("Heuristik")},
    {.name = "C6", .kind = K::CheckBox, .parent = "springer", .place = {16, 224, 137, 17}, .caption = TEXT("Lückensuche")},
    {.name = "E1", .kind = K::Edit, .parent = "springer", .place = {40, 125, 26, 22}, .caption = "1"},
    {.name = "E2", .kind = K::Edit, .parent = "springer", .place = {104, 125, 26, 22}, .caption = "1"},
    {.name = "M1", .kind = K::Memo, .parent = "springer", .place = {8, 272, 153, 105},
     .caption = TEXT("Ein Springer ist so zu \nziehen, dass er auf \ndem Weg jedes \nmögliche Feld des \n"
                     "Schachbretts genau \neinmal berührt."),
     .white = true},
    {.name = "C7", .kind = K::CheckBox, .parent = "springer", .place = {16, 240, 129, 17}, .caption = TEXT("ohne Animation")},
    {.name = "T2", .kind = K::SpinEdit, .parent = "springer", .place = {96, 8, 49, 22}, .minimum = knight::MinSide, .maximum = knight::MaxSide},
    {.name = "T3", .kind = K::SpinEdit, .parent = "springer", .place = {96, 40, 49, 22}, .minimum = knight::MinSide, .maximum = knight::MaxSide},
    {.name = "P11", .kind = K::Panel, .parent = "P15", .place = {0, 0, BoardAreaWidth, ClientHeight}, .white = true},
    {.name = "P3", .kind = K::Panel, .parent = "P11", .place = {0, 0, BoardAreaWidth, ClientHeight}, .white = true},
    {.name = "PB1", .kind = K::PaintBox, .parent = "P3", .place = {0, 0, BoardAreaWidth, BoardAreaHeight}},
}};
// clang-format on

#undef TEXT

const QColor Navy(0, 0, 128);

void MakeWhite(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Base, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void MakeBoldNavy(QWidget* w) {
    w->setFont(verdanaFont(12, true));
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Navy);
    w->setPalette(p);
}

QString Caption(const ControlLayout& c) {
    return QCoreApplication::translate("TForm10", c.caption);
}

// One control of the layout table, with every setting the table gives.
QWidget* MakeControl(const ControlLayout& c, QWidget* parent) {
    QWidget* w = nullptr;
    switch (c.kind) {
    case ControlKind::Panel:
        w = new QWidget(parent);
        break;
    case ControlKind::CaptionPanel: {
        auto* label = new QLabel(Caption(c), parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        w = label;
        break;
    }
    case ControlKind::Label:
        w = new QLabel(Caption(c), parent);
        break;
    case ControlKind::Button:
        w = new QPushButton(Caption(c), parent);
        break;
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(Caption(c), parent);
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
        memo->setPlainText(Caption(c));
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
    case ControlKind::PaintBox:
        w = new PaintBox(parent);
        break;
    }
    w->setObjectName(QString::fromLatin1(c.name));
    if (c.white) MakeWhite(w);
    if (c.boldNavy) MakeBoldNavy(w);
    if (c.place.width() < 0) {
        w->move(c.place.topLeft());
        if (c.kind == ControlKind::Label) w->adjustSize();
    } else {
        w->setGeometry(c.place);
    }
    return w;
}

} // namespace

std::span<const ControlLayout> WindowLayout() {
    return Layout;
}

QHash<QByteArray, QWidget*> BuildControls(QWidget* window) {
    QHash<QByteArray, QWidget*> built;
    for (const ControlLayout& c : Layout)
        built.insert(c.name, MakeControl(c, c.parent ? built.value(c.parent) : window));
    return built;
}
