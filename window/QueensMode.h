// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/QueensSearch.h"
#include "window/BoardMode.h"
#include "window/SettingsPanels.h"

#include <QCoreApplication>
#include <array>
#include <cstdint>

class ModeHost;
class QWidget;

// The queens mode: the search as the window runs it (animation, progress, table), the replay
// of a listed placement, the placing puzzle and the board size.
class QueensMode final : public BoardMode {
    Q_DECLARE_TR_FUNCTIONS(QueensMode)
public:
    // Builds the queens settings panel into window.
    QueensMode(ModeHost& host, QWidget& window);

    void arrange() override;
    void fitPanel(int height) override;
    BoardSize boardSize() const override;
    void paintBoard(Canvas& canvas, int width, int height) const override;
    void runComputation() override;
    void runStateChanged(bool running) override;
    void showIdleCaption() override;
    bool puzzleChecked() const override;
    void startPuzzle() override;
    QString puzzleInstruction() const override;
    void checkPuzzle() override;
    void clearPuzzleCheck() override;
    PuzzlePosition position() const override;
    void setPosition(const PuzzlePosition& position) override;
    void clickSquare(Square square) override;
    QString solvedMessage() const override;
    QString wrongMoveText(Square square) const override;
    QString deadEndText() const override;
    PuzzleHint hint() const override;
    std::optional<Square> nextCandidate(Square after) const override;
    std::vector<QWidget*> tabStops() const override;
    void saveOptions(QSettings& settings) const override;
    void restoreOptions(const QSettings& settings) override;
    QString pictureFileName() const override;
    QString positionText(bool overlay) const override;
    QString squareText(Square square, bool overlay) const override;

private:
    // A click on a listed placement: the board with that placement on it.
    void showChosenPlacement();
    // Every text typed into the size field: stops a run and shows the empty board of that size.
    void onSizeTyped();
    // The table is a Tab stop only while it lists placements.
    void showListStop();
    // The queens the board shows, in reading order, and which of them are attacked.
    std::vector<Square> shownQueens(bool overlay) const;
    std::vector<Square> attackedQueens() const;

    ModeHost& m_host;
    QueensControls m_ui;
    // Per row (0-based), the columns where the last run's tokens stand on the board surface.
    std::array<uint32_t, queens::MaxBoardSize> m_runTokens{};
    bool m_chosenShown = false; // the overlay is a listed placement, not a run's tokens
    int m_size = 8;             // the board's columns and rows, as typed into the size field
    Cells m_cells{};            // the puzzle's queens
};
