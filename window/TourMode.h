// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "window/BoardMode.h"

#include <QString>
#include <optional>

class TForm10;
class TourDisplay;
namespace knight {
struct TourRun;
}

// The knight's tour mode: the two searches as the window runs them (animation, statistics,
// result), the path puzzle and the board size T2 x T3.
class TourMode final : public BoardMode {
public:
    explicit TourMode(TForm10& form) : m_form(form) {}

    void arrange() override;
    BoardSize boardSize() const override;
    void paintBoard(Canvas& canvas, int width, int height) const override;
    void runComputation() override;
    void runStateChanged(bool running) override;
    void startPuzzle(QObject* sender) override;
    void clickSquare(Square square) override;
    void sizeChanged(QObject* sender) override;

private:
    // The run from the size fields and the start fields; the message when a start field is not
    // a whole number.
    std::optional<QString> startTour();
    std::optional<QString> runTour(knight::TourRun& run, TourDisplay& display);
    void showTourResult(const knight::TourRun& run, TourDisplay& display);
    // Ends the path puzzle, as a run or a size change does.
    void endPuzzle(QObject* sender);

    TForm10& m_form;
};
