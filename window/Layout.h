// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "board/Geometry.h"

#include <QRect>
#include <span>

class PlacementList;
class BoardSurface;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class NumberField;

// The window's controls as its layout describes them. The window and each mode build their
// part of this one table; the layout test reads the same table. A control's objectName is its
// name in the table.
enum class ControlKind {
    Panel,  // a white or plain area that holds other controls
    Header, // a caption on a white strip
    Label,
    Button,
    CheckBox,
    NumberField, // a whole number typed or stepped
    TextField,
    TextBlock, // read-only text over several lines
    List,      // the long list of placements
    Surface    // the board's drawing surface
};

// Who builds a control and holds it: the window's frame, or one mode's settings panel.
enum class LayoutPart { Frame, Queens, Tour };

struct ControlLayout {
    const char* name;
    ControlKind kind;
    LayoutPart part;
    const char* parent; // nullptr: the window itself
    // Relative to the parent. Labels size themselves to their text: only their corner counts
    // (width and height -1).
    QRect place;
    const char* caption = ""; // for translation in the MainWindow context (edit boxes: plain text)
    bool white = false;       // white background
    bool boldNavy = false;    // the window's font in bold, navy
    bool checked = false;     // check boxes
    int minimum = 0;          // spin edits: range; they start at 8
    int maximum = 0;
    const char* toolTip = ""; // what the control does, in the MainWindow context
};

// The window's own objectName, the parent of the table's top control.
inline constexpr char WindowName[] = "mainWindow";

// Every control, parent before child, in the order they are built within each part.
std::span<const ControlLayout> windowLayout();

// The frame: the white background, the settings column with its header, and the board area
// with the board surface.
struct FrameControls {
    QWidget* background;
    QWidget* settingsColumn;
    QLabel* settingsHeader;
    QWidget* boardBackground;
    BoardSurface* board;
};

// The queens settings: the size, the start button, the switches and the table of placements.
struct QueensControls {
    QWidget* panel;
    QWidget* settingsBox;
    QWidget* listMargin;
    QLabel* sizeLabel;
    QLabel* timeLabel;
    QLabel* placementsCaption;
    QLabel* placementCount;
    QPushButton* startButton;
    QCheckBox* puzzleCheck;
    QCheckBox* animationCheck;
    QCheckBox* tableCheck;
    NumberField* sizeSpin;
    QCheckBox* superQueensCheck;
    PlacementList* placementList;
};

// The knight's tour settings: the board's width and height, the start square, the start button,
// the switches and the description.
struct TourControls {
    QWidget* panel;
    QLabel* widthLabel;
    QLabel* heightLabel;
    QLabel* startLabel;
    QLabel* startColumnLabel;
    QLabel* startRowLabel;
    QPushButton* startButton;
    QCheckBox* puzzleCheck;
    QCheckBox* heuristicCheck;
    QCheckBox* gapSearchCheck;
    QCheckBox* noAnimationCheck;
    QLineEdit* startColumnEdit;
    QLineEdit* startRowEdit;
    QPlainTextEdit* description;
    NumberField* widthSpin;
    NumberField* heightSpin;
};

// Each builds its part of the table into window, with every setting the table gives. The modes'
// panels go into the frame's settings column, so the frame is built first.
FrameControls buildFrame(QWidget* window);
QueensControls buildQueensPanel(QWidget* window);
TourControls buildTourPanel(QWidget* window);

// The window's client area, and the settings column at the right of the board area.
constexpr int ColumnWidth = 170;
constexpr int ClientWidth = BoardAreaWidth + ColumnWidth;
constexpr int ClientHeight = BoardAreaHeight;
constexpr int HeaderHeight = 26; // the column's header "   Einstellungen"
// The settings need this much of the column (the knight's panel of 400 under the header is the
// higher one); in a lower window the column scrolls.
constexpr int ColumnMinimumHeight = HeaderHeight + 400;
// The smallest window: it fits a 1366 x 768 screen with a panel and 1920 x 1080 at 150 %, and
// the knight's settings (header and panel, 426 high) fit it whole.
constexpr int MinimumWidth = 600;
constexpr int MinimumHeight = 600;
