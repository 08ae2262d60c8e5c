// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Cells.h"

#include <QImage>

// What the board painting reads of the window's state.
struct BoardView {
    int boardCols = 8;
    int boardRows = 8;
    bool playing = false;
    const Cells* cells = nullptr;
    const QImage* tokenSilver = nullptr;
    const QImage* tokenWhite = nullptr;
    const QImage* texture = nullptr;
    bool superQueens = false; // "Superdamen" ticked: knight contacts are conflicts too
    bool heuristic = false;   // "Heuristik" ticked: candidates show their onward moves
};
