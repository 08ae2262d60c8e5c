// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/QueensSearch.h"
#include "util/Square.h"

#include <QCoreApplication>
#include <QString>
#include <span>

// What the status line says of a search's steps at a slower tempo: why the search does what it
// does now. Rows and squares are named as the board labels them.
class SearchTexts {
    Q_DECLARE_TR_FUNCTIONS(SearchTexts)
public:
    // The queens search on the n x n board.
    static QString queenSet(Square square, int n);
    static QString queenTaken(Square square, int n);
    static QString attacked(Square square, Square by, queens::Threat threat, int n);
    // Every square of row tried: with none free, or with no free one left.
    static QString rowExhausted(int row, bool hadFree, int n);

    // The exhaustive tour search on a board of that many rows.
    // A square entered as move number move, with the squares it may go on to (in the order of
    // their onward moves, each with its count).
    struct Candidate {
        Square square;
        int onward;
    };
    static QString entered(int move, Square square, std::span<const Candidate> next, int rows);
    static QString takenBack(Square square, int rows);
    // Why the gap test ends the branch: a free square has no free neighbour left; three free
    // squares have only one.
    static QString unreachable(Square square, int rows);
    static QString tooManyEnds(std::span<const Square, 3> squares, int rows);

    // The step's text before what the run has found so far.
    static QString withProgress(const QString& step, const QString& progress);
};
