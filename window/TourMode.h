// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "window/BoardMode.h"
#include "window/ModeHost.h"
#include "window/ModeLesson.h"
#include "window/SettingsPanels.h"
#include "window/TourPuzzle.h"
#include "window/TourReplay.h"

#include <QCoreApplication>
#include <QList>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLineEdit;
class QWidget;
class TourDisplay;
namespace knight {
struct TourRun;
}

// The knight's tour mode: the two searches as the window runs them (animation, statistics,
// result), the path puzzle and the board's width and height.
class TourMode final : public BoardMode, private ModeLesson {
    Q_DECLARE_TR_FUNCTIONS(TourMode)
public:
    // Builds the knight's tour settings panel into the window.
    TourMode(ModeHost& host, const ModeTools& tools);

    void fitPanel(int height) override;
    std::vector<QWidget*> tabStops() const override;
    void saveOptions(QSettings& settings) const override;
    void restoreOptions(const QSettings& settings) override;
    void runComputation() override;
    void runStateChanged(RunState run) override;
    void setPuzzleChecked(bool checked) override;
    void paintBoard(Canvas& canvas, int width, int height) const override;
    Puzzle& puzzle() override { return m_puzzle; }
    ModeLesson& lesson() override { return *this; }

    // The board of the current or last run.
    BoardSize runBoard() const { return {m_runCols, m_runRows}; }

private:
    // The lesson.
    QList<QAction*> buildViewMenu(QMenu& menu, QWidget& window) override;
    // The board with only the path's first square taken (the puzzle's, else the top left one).
    std::vector<PageContent> worksheetPages() const override;
    void showStopCaption() override;

    const knight::PathPuzzle& path() const { return m_puzzle.model(); }
    // The run from the size fields and the start fields; the message when a start field is not
    // a whole number.
    std::optional<QString> startTour();
    std::optional<QString> runTour(knight::TourRun& run, TourDisplay& display);
    void showTourResult(const knight::TourRun& run, TourDisplay& display);
    // What "Ansicht" replays: the puzzle's path while it is on, else the tour found last.
    std::vector<Square> replayPath(int& cols, int& rows) const;
    // Ends the path puzzle, as a run or a size change does.
    void endPuzzle();
    // Every text typed into a size field: ends the puzzle and shows the board of that size.
    void onSizeTyped(const NumberField* field);
    // Return in a start field: the field shows the start square a run would take from it.
    void applyStartField(QLineEdit* field);

    // What a screen reader hears of the board while a search draws on it, and after it.
    static QString searchText(const knight::TourRun& run);
    static QString resultText(const knight::TourRun& run);
    // A run's path in move order: the squares numbered 1 to its depth (or target when found).
    static std::vector<Square> runPath(const knight::TourRun& run, int length);
    // The move number a run has put on square, while it shows the run's path.
    static QString runSquareText(const knight::TourRun* run, Square square);

    ModeHost& m_host;
    ModeTools m_tools;
    TourControls m_ui;
    int m_runCols = 8, m_runRows = 8; // the board of the current or last run
    TourPuzzle m_puzzle;              // the path puzzle, on the board of the size fields' size
    std::vector<Square> m_foundTour;  // the tour the last run found, on the board of that run
    TourReplay m_replay;              // the puzzle's path or the tour found, move by move
    QAction* m_pathShown = nullptr;   // "Weg zeigen": the path drawn as a line over the board
};
