// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Steps on a puzzle's model written as a text, so that a case reads like the game it plays.
#include "util/Square.h"

#include <QString>
#include <QStringList>

// Plays steps, separated by spaces, on puzzle: "c,r" a move on the square of column c and row r
// (both from 1, the row from the top) made by move(puzzle, square), "u" undo, "r" redo.
template <typename Puzzle, typename Move>
void playSteps(Puzzle& puzzle, const QString& steps, Move move) {
    for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
        if (step == QLatin1String("u")) {
            puzzle.undo();
        } else if (step == QLatin1String("r")) {
            puzzle.redo();
        } else {
            const QStringList parts = step.split(u',');
            move(puzzle, Square(parts[0].toInt(), parts[1].toInt()));
        }
    }
}
