// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "window/BoardMode.h"
#include "window/SettingsPanels.h"

#include <QCoreApplication>
#include <memory>
#include <optional>
#include <vector>

class ModeHost;
class QLineEdit;
class QWidget;
class TourDisplay;
namespace knight {
struct TourRun;
}

// The knight's tour mode: the two searches as the window runs them (animation, statistics,
// result), the path puzzle and the board's width and height.
class TourMode final : public BoardMode {
    Q_DECLARE_TR_FUNCTIONS(TourMode)
public:
    // Builds the knight's tour settings panel into window.
    TourMode(ModeHost& host, QWidget& window);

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
    // The run from the size fields and the start fields; the message when a start field is not
    // a whole number.
    std::optional<QString> startTour();
    std::optional<QString> runTour(knight::TourRun& run, TourDisplay& display);
    void showTourResult(const knight::TourRun& run, TourDisplay& display);
    // The square of the path's last move.
    std::optional<Square> lastSquare() const;
    // Ends the path puzzle, as a run or a size change does.
    void endPuzzle();
    // Every text typed into a size field: ends the puzzle and shows the board of that size.
    void onSizeTyped(const NumberField* field);
    // Return in a start field: the field shows the start square a run would take from it.
    void applyStartField(QLineEdit* field);

    // The path of squares by move number, as "1 A8, 2 C7".
    QString pathText(const std::vector<Square>& path) const;
    // A run's path in move order: the squares numbered 1 to its depth (or target when found).
    static std::vector<Square> runPath(const knight::TourRun& run, int length);

    ModeHost& m_host;
    TourControls m_ui;
    // The last run's outcome while its drawing may still be on the board; none during a run.
    std::shared_ptr<const knight::TourRun> m_result;
    const knight::TourRun* m_searching = nullptr; // the run while its search lasts
    int m_cols = 8, m_rows = 8;                   // the board's size, as typed into the size fields
    int m_runCols = 8, m_runRows = 8;             // the board of the current or last run
    Cells m_cells{};        // the path puzzle's squares: move numbers, candidates
    int32_t m_lastMove = 0; // the path's last move number

    // Tests read the board of the last run.
    friend struct WindowFixture;
};
