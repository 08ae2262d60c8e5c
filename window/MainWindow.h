// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "board/BoardView.h"
#include "window/Layout.h"
#include "window/ModeHost.h"

#include <QIcon>
#include <QWidget>
#include <memory>

class BoardCursor;
class ColumnScroller;
class BoardMode;
struct BoardSize;
class QKeyEvent;

// The program's one window: the frame around the board and the settings column, the run/stop
// protocol and the shared state, over the queens mode (mode 0) or the knight's tour mode
// (mode 1), each with its own settings panel.
class MainWindow : public QWidget, private ModeHost {
    Q_OBJECT
public:
    explicit MainWindow(int startMode, QWidget* parent = nullptr);
    ~MainWindow() override;

    // 0: queens, 1: knight's tour.
    int mode() const { return m_mode; }
    // True from the start of a run until its end steps are done (also while a stopped run
    // unwinds).
    bool running() const { return m_running; }
    const PuzzleState& puzzleState() const { return m_state; }
    const BoardImages& boardImages() const override { return m_images; }
    // The icon of the program in that mode, as its desktop entry installs it.
    static QIcon programIcon(int mode);
    // The window's own light palette with dark texts, used under a dark desktop palette.
    static QPalette designedPalette();

public slots:
    void repaintBoard() override;
    // The place the window had when it was last closed, or false when none is stored; from then
    // on the window stores its place when it closes. Only the programs ask for it, so tests
    // never meet a place left by another run.
    bool restorePlace();
    // Without a place to restore: centred on the window's screen, as large as designed or as
    // large as fits in the screen's free area with room for a title bar.
    void placeForFirstStart();
    // Ctrl+S: the board area's picture into a file the user picks; Ctrl+C: onto the clipboard.
    // Both leave every state alone and do nothing during a run.
    void savePicture();
    void copyPicture();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // ModeHost
    PuzzleState& state() override { return m_state; }
    PaintBox& board() override;
    void startOrStop() override;
    void endRun() override;
    void puzzleToggled() override;
    void setRunning(bool running) override;
    void setBoardOverlay(std::function<void(Canvas&)> overlay) override;

    void followDesktopPalette();
    void onBoardPressed(QPoint pos);
    // The board's keys while a puzzle is on; false for a key the board leaves alone.
    bool onBoardKey(const QKeyEvent& key);
    // A click on the square, by the mouse or by Space on the cursor: the puzzle's move, the
    // board repainted, and the message when that move has solved the puzzle.
    void actOnSquare(Square square);
    // Where the board of the mode shown stands in the board area.
    BoardOrigin boardOrigin(BoardSize size) const;
    // The focus frame and the cursor square on screen, after a change of either.
    void showCursor();
    // The board area as a picture of its designed size, whatever size the window has.
    QImage boardPicture();
    // The board from the state with the overlay over it, at that pixel ratio.
    QImage paintedBoard(qreal ratio);
    // The whole board onto the surface (a surface made anew, or after a repaint).
    void drawBoard();
    // The frame and the settings panel laid out for the window's size.
    void layOut();
    QString placeKey() const;
    // Whether a window at place lies within the free area of one of the screens attached now.
    static bool fitsAScreen(const QRect& place);
    // The one place that chooses between the modes.
    BoardMode& activeMode();

    // Tests set up states no click sequence reaches.
    friend struct WindowFixture;

    FrameControls m_frame;
    BoardCursor* m_cursorView = nullptr;
    ColumnScroller* m_columnScroller = nullptr;
    Square m_cursor; // the keyboard's square, kept on the board shown
    PuzzleState m_state;
    BoardImages m_images;
    std::function<void(Canvas&)> m_overlay;
    std::unique_ptr<BoardMode> m_queens;
    std::unique_ptr<BoardMode> m_tour;
    const int m_mode;
    bool m_running = false;
    bool m_shown = false;
    bool m_remembersPlace = false;
};
