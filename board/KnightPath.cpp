// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/KnightPath.h"

#include <QPainterPath>
#include <QPolygonF>

#include <array>

namespace {

constexpr qreal LineWidth = 3;
constexpr qreal StartDotRadius = 5;
constexpr qreal TokenRadius = 16; // within the square's 40 pixels, clear of its outline
// The closing move's dashes and gaps, in line widths.
constexpr qreal DashLength = 3;
constexpr qreal GapLength = 2;

// A knight's head facing left, as in the chess diagrams: its outline in a box from (0, 0) to
// (1, 1), from the base's left corner round by the back of the neck, the ear, the forehead and
// the muzzle to the throat.
constexpr std::array<QPointF, 20> KnightOutline{
    {{0.20, 0.95}, {0.80, 0.95}, {0.80, 0.85}, {0.72, 0.80}, {0.74, 0.60},
     {0.70, 0.40}, {0.62, 0.25}, {0.52, 0.15}, {0.48, 0.05}, {0.42, 0.14},
     {0.30, 0.20}, {0.18, 0.38}, {0.10, 0.52}, {0.14, 0.60}, {0.24, 0.60},
     {0.36, 0.52}, {0.44, 0.50}, {0.32, 0.66}, {0.26, 0.80}, {0.20, 0.85}}};

} // namespace

QPointF squareCentre(const BoardOrigin& origin, Square sq) {
    return {squareLeft(origin, sq) + SquareSize / 2 + 0.5,
            squareTop(origin, sq) + SquareSize / 2 + 0.5};
}

void paintKnightToken(QPainter& painter, QPointF centre, qreal radius) {
    painter.setPen(QPen(QColor(PathColour), radius / 8));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    // The head fills three quarters of the disc's width, centred.
    const qreal side = radius * 1.5;
    const QPointF corner = centre - QPointF(side / 2, side / 2);
    QPolygonF head;
    for (const QPointF& point : KnightOutline)
        head << corner + point * side;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(head);
}

void drawKnightPath(Canvas& canvas, const BoardOrigin& origin, int cols, int rows,
                    const knight::TourPath& path) {
    if (path.empty()) return;
    const bool closed = knight::isClosedTour(path, cols, rows);
    const QRect board(squareX(origin, 0), squareY(origin, 0), SquareSize * cols + 1,
                      SquareSize * rows + 1);
    canvas.drawShapes(board, [&](QPainter& p) {
        const QColor colour(PathColour);
        QPainterPath line(squareCentre(origin, path.front()));
        for (size_t i = 1; i < path.size(); ++i)
            line.lineTo(squareCentre(origin, path[i]));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(line);
        if (closed) {
            QPen dashed(colour, LineWidth, Qt::CustomDashLine, Qt::FlatCap);
            dashed.setDashPattern({DashLength, GapLength});
            p.setPen(dashed);
            p.drawLine(squareCentre(origin, path.front()), squareCentre(origin, path.back()));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(squareCentre(origin, path.front()), StartDotRadius, StartDotRadius);
        paintKnightToken(p, squareCentre(origin, path.back()), TokenRadius);
    });
}

void drawRunPath(Canvas& canvas, int width, int height, const knight::TourRun& run) {
    if (!run.found) return;
    drawKnightPath(canvas, boardOriginFor(width, height, run.tourCols, run.tourRows), run.tourCols,
                   run.tourRows, knight::runPath(run));
}
