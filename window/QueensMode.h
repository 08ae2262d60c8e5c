// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "board/Geometry.h"
#include "queens/QueensSearch.h"
#include "window/BoardMode.h"
#include "window/ModeHost.h"
#include "window/ModeLesson.h"
#include "window/QueensPuzzle.h"
#include "window/QueensView.h"
#include "window/SettingsPanels.h"

#include <QCoreApplication>
#include <array>
#include <cstdint>

// The queens mode: the search as the window runs it (animation, progress, table), the replay
// of a listed placement, the placing puzzle and the board size.
class QueensMode final : public BoardMode, private ModeLesson {
    Q_DECLARE_TR_FUNCTIONS(QueensMode)
public:
    // Builds the queens settings panel into the window.
    QueensMode(ModeHost& host, const ModeTools& tools);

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

private:
    // The lesson.
    QList<QAction*> buildViewMenu(QMenu& menu, QWidget& window) override;
    // The empty board with the task, and the table's placements in columns when it lists any.
    std::vector<PageContent> worksheetPages() const override;
    void showStopCaption() override;

    int size() const { return m_puzzle.model().size(); }
    // The queens puzzle's box was ticked or cleared.
    void onPuzzleToggled(bool on);
    // A click on a listed placement: the board with that placement on it.
    void showChosenPlacement();
    // The board with placement on it; an empty one leaves the board empty.
    void showPlacement(const queens::Placement& placement);
    // Every text typed into the size field: stops a run and shows the empty board of that size.
    void onSizeTyped();
    // The table is a Tab stop only while it lists placements.
    void showListStop();
    // The last run's tokens over the n x n board at origin, as they stand on the board surface.
    BoardOverlay runTokensOverlay(const BoardOrigin& origin, int n);

    ModeHost& m_host;
    ModeTools m_tools;
    QueensControls m_ui;
    // Per row (0-based), the columns where the last run's tokens stand on the board surface.
    std::array<uint32_t, queens::MaxBoardSize> m_runTokens{};
    QueensPuzzle m_puzzle; // the placing puzzle, on the board of the size field's size
    QueensView m_view;     // the placements walked, turned and mirrored, and their classes
};
