// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QHash>
#include <QRect>
#include <span>

class QWidget;

// The window's controls as its layout describes them: TForm10 is built from this table,
// and the layout test reads the same table.
enum class ControlKind {
    Panel,
    CaptionPanel,
    Label,
    Button,
    CheckBox,
    SpinEdit,
    Edit,
    Memo,
    ListBox,
    PaintBox
};

struct ControlLayout {
    const char* name;
    ControlKind kind;
    const char* parent; // nullptr: the window itself
    // Relative to the parent. Labels size themselves to their text: only their corner counts
    // (width and height -1).
    QRect place;
    const char* caption = ""; // for translation in the TForm10 context (edit boxes: plain text)
    bool white = false;       // white background
    bool boldNavy = false;    // the window's font in bold, navy
    bool checked = false;     // check boxes
    int minimum = 0;          // spin edits: range; they start at 8
    int maximum = 0;
};

// Every control, parent before child, in the order they are built.
std::span<const ControlLayout> WindowLayout();

// Builds every control of the table into window, with every setting the table gives; by name.
QHash<QByteArray, QWidget*> BuildControls(QWidget* window);

// The window's client area, and the width of the settings column at its right.
constexpr int ClientWidth = 1008;
constexpr int ClientHeight = 729;
constexpr int ColumnWidth = 170;
constexpr int HeaderHeight = 26; // the column's header "   Einstellungen"
// The board area left of the column, filled by the paint box PB1: every picture of a board has
// this size.
constexpr int BoardAreaWidth = ClientWidth - ColumnWidth;
constexpr int BoardAreaHeight = ClientHeight;
