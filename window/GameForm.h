// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "board/BoardView.h"
#include "board/Geometry.h"
#include "window/BoardAccessible.h"
#include "window/BoardMode.h"
#include "window/ModeHost.h"
#include "window/ModeLesson.h"
#include "window/ProgramMode.h"
#include "window/Puzzle.h"
#include "window/Tempo.h"

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class BoardCursor;
class ColumnScroller;
namespace Ui {
class GameForm;
}
class QKeyEvent;
class QShortcut;
struct PageContent;

// The program's form, the main window's central widget (a window of its own in tests): the
// frame around the board and the settings column, the run/stop protocol, and the clicks, keys,
// undo, redo and hints of the puzzle, around the one mode it shows (the queens or the knight's
// tour) with its settings panel and its puzzle.
class GameForm : public QWidget, private ModeHost, private BoardReading {
    Q_OBJECT
public:
    explicit GameForm(ProgramMode mode, QWidget* parent = nullptr);
    ~GameForm() override;

    ProgramMode mode() const { return m_modeName; }
    // True from the start of a run until its end steps are done (also while a stopped run
    // unwinds).
    bool running() const { return m_state.run != RunState::Idle; }
    // Whether a puzzle is on.
    bool playing() const { return m_state.playing; }
    const BoardImages& boardImages() const { return m_images; }
    // How fast the runs' animations go, and their single steps.
    Tempo& tempo() { return m_tempo; }
    // The puzzle's moves that undo() and redo() would take back or make again.
    bool canUndo() const { return m_state.playing && m_puzzle->canUndo(); }
    bool canRedo() const { return m_state.playing && m_puzzle->canRedo(); }
    // What the status line says now.
    const QString& statusText() const { return m_statusText; }
    // The square a hint marks on screen, while it holds for the board.
    std::optional<Square> hintSquare() const;
    // What the window shares with its mode, the mode and its puzzle: tests read them and set up
    // states no click sequence reaches through them.
    PuzzleState& state() override { return m_state; }
    const PuzzleState& state() const { return m_state; }
    const BoardMode& boardMode() const { return *m_mode; }
    // The mode's entries of the menu "Ansicht" (see ModeLesson::buildViewMenu).
    QList<QAction*> buildViewMenu(QMenu& menu, QWidget& window) {
        return m_mode->lesson().buildViewMenu(menu, window);
    }
    Puzzle& puzzle() { return *m_puzzle; }
    const Puzzle& puzzle() const { return *m_puzzle; }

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
    // Ctrl+P: the board on a page under a title line, printed; or saved as a PDF document.
    void printBoard();
    void saveBoardPdf();
    // The mode's worksheets of the board (see ModeLesson::worksheetPages) saved as a PDF document.
    void saveWorksheet();
    void copyPicture();
    // The puzzle of the mode shown afresh (switched on where it is off), without the
    // instruction box. Nothing during a run.
    void newGame();
    // The puzzle's last move taken back, and made again; a new move clears what redo would make.
    void undo();
    void redo();
    // Marks a square that still leads to a solution, and says so in the status line.
    void showHint();
    // Completes the puzzle from the position as it stands, one move (and undo step) after the
    // other at the tempo, as a run that the start button stops; or says it cannot.
    void solve();
    // Ctrl+S and Ctrl+C belong to the program window's menu, which holds this form.
    void leaveShortcutsToMenu();

signals:
    // Whether a run lasts, a puzzle is on, or what undo and redo can do has changed.
    void stateChanged();
    void statusChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // ModeHost
    void startOrStop() override;
    void endRun() override;
    void puzzleToggled(bool on) override;
    void setRunning(bool running) override;
    void setBoardOverlay(BoardOverlay overlay) override;
    void showStatus(const QString& text) override;
    void showRunProgress(const QString& text) override;
    // The status line while a run waits for its next single step.
    static QString singleStepText();
    // What the status line says during a run at the tempo set now: nothing at the fastest;
    // at single steps how to go on; the run's progress at every slower tempo.
    QString runStatus() const;
    void showRunStatus();

    // The board and the status line after undo or redo has changed the puzzle.
    void showUndone();

    // BoardReading
    int readCols() const override;
    int readRows() const override;
    QString positionText() const override;
    QString squareText(Square square) const override;
    QRect squareArea(Square square) const override;
    std::optional<Square> cursorSquare() const override;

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
    // The board on a page, under its title line.
    PageContent boardPage();
    // The board from the state with the overlay over it, at that pixel ratio.
    QImage paintedBoard(qreal ratio);
    // The whole board onto the surface (a surface made anew, or after a repaint).
    void drawBoard();
    // The frame and the settings panel laid out for the window's size.
    void layOut();
    QString placeKey() const;
    QString optionsGroup() const;
    // The options stored when the window last closed, into the mode's controls.
    void restoreOptions();

    // The frame from GameForm.ui: the board and the settings column.
    const std::unique_ptr<Ui::GameForm> m_frame;
    BoardCursor* m_cursorView = nullptr;
    ColumnScroller* m_columnScroller = nullptr;
    Square m_cursor;                         // the keyboard's square, kept on the board shown
    BoardSize m_cursorBoard{0, 0};           // the board m_cursor was placed on
    std::optional<Square> m_announcedCursor; // the cursor square a screen reader was told of
    PuzzleState m_state;
    Tempo m_tempo;
    BoardImages m_images;
    BoardOverlay m_overlay;
    const ProgramMode m_modeName;
    std::unique_ptr<BoardMode> m_mode;
    Puzzle* m_puzzle = nullptr; // the mode's
    bool m_shown = false;
    bool m_remembersPlace = false;
    bool m_quietStart = false;      // the next puzzle start shows no instruction box
    bool m_instructionsOff = false; // "Nicht mehr anzeigen" was ticked
    QString m_statusText;
    QString m_runProgress;        // what the run going on has found so far, as its mode says it
    QString m_runStatusText;      // the status line's text last set from the run's progress
    bool m_runShowsSteps = false; // the run going on has shown a step at a slower tempo
    QShortcut* m_saveKey = nullptr;
    QShortcut* m_copyKey = nullptr;
};
