// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "board/Geometry.h"
#include "knight/TourModel.h"
#include "knight/TourPath.h"
#include "painting/Canvas.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

// A knight's path drawn over the knight board as it stands (with or without move numbers), in
// canvas coordinates, so that it is as sharp at any resolution and a vector picture keeps it
// as lines.

// The path's colour: a blue apart from the board's black, white, beige and red.
constexpr QRgb PathColour = qRgb(0, 90, 200);

// The path of a tour or part of one on the board of cols x rows squares at origin: a line from
// square centre to square centre in move order, a dot on the first square, the knight on the
// last, and, when the path is a closed tour of the board, the move from the last square back to
// the first dashed. Nothing for an empty path.
void drawKnightPath(Canvas& canvas, const BoardOrigin& origin, int cols, int rows,
                    const knight::TourPath& path);

// The path of the tour a run has found, over the board of an area of width x height pixels
// (nothing when the run found none).
void drawRunPath(Canvas& canvas, int width, int height, const knight::TourRun& run);

// The knight token: a white disc with a rim of the path's colour and a black knight's head,
// filling the circle of radius around centre.
void paintKnightToken(QPainter& painter, QPointF centre, qreal radius);

// The middle of square sq, where the path passes (the middle of its centre pixel).
QPointF squareCentre(const BoardOrigin& origin, Square sq);
