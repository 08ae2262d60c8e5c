// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A knight's path read back from a board picture: where its segments, its closing move and its
// knight must show, from the path's squares and the designed values alone.
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <vector>

namespace pathpixels {

// The designed look: the line's colour, the knight's disc (white, its rim of the line's colour
// 2 pixels wide on the circle of radius 16 around the square's centre) and the black head that
// covers the centre, the start's dot of radius 5.
inline constexpr QRgb LineColour = qRgb(0, 90, 200);
inline constexpr double TokenRadius = 16;
inline constexpr double StartDotRadius = 5;

struct Place {
    int col; // from 1, the left column
    int row; // from 1, the top row
    bool operator==(const Place&) const = default;
};

// "A6 B4 ..." as the board's labels name squares (the numbers count up from the bottom row).
inline std::vector<Place> squaresOf(const QString& labels, int rows) {
    std::vector<Place> path;
    for (const QString& label : labels.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        path.push_back({label.at(0).unicode() - 'A' + 1, rows + 1 - label.mid(1).toInt()});
    return path;
}

inline bool knightApart(Place a, Place b) {
    const int dx = std::abs(a.col - b.col), dy = std::abs(a.row - b.row);
    return dx * dy == 2;
}

// Whether path enters every square of the board once, by knight's moves, and can go round: its
// last square a knight's move from its first.
inline bool closedTour(const std::vector<Place>& path, int cols, int rows) {
    if (int(path.size()) != cols * rows || path.size() < 2) return false;
    std::vector<bool> seen(size_t(cols * rows), false);
    for (size_t i = 0; i < path.size(); ++i) {
        const Place p = path[i];
        if (p.col < 1 || p.col > cols || p.row < 1 || p.row > rows) return false;
        if (seen[size_t((p.row - 1) * cols + p.col - 1)]) return false;
        seen[size_t((p.row - 1) * cols + p.col - 1)] = true;
        if (i > 0 && !knightApart(path[i - 1], p)) return false;
    }
    return knightApart(path.back(), path.front());
}

// The middle of square p's centre pixel on a board whose top-left corner is at corner, in the
// board area's pixels.
inline QPointF centre(QPoint corner, Place p) {
    return QPointF(corner.x() + 40 * (p.col - 1) + 20.5, corner.y() + 40 * (p.row - 1) + 20.5);
}

// The pixel of an image at ratio under the point of the board area.
inline QRgb pixelAt(const QImage& image, QPointF point, double ratio) {
    const QRgb pixel = image.pixel(int(point.x() * ratio), int(point.y() * ratio));
    return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

inline double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t =
        length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    return QLineF(p, a + t * ab).length();
}

// Along the move from the last square back to the first, at every half pixel that lies clear
// of the path's other segments, its start dot and its knight: how many show the line's colour,
// how many do not, and how often the two change.
struct ClosingLine {
    int coloured = 0;
    int other = 0;
    int changes = 0;
};
inline ClosingLine closingLine(const QImage& image, double ratio, QPoint corner,
                               const std::vector<Place>& path) {
    ClosingLine line;
    const QPointF from = centre(corner, path.back()), to = centre(corner, path.front());
    const double length = QLineF(from, to).length();
    int last = -1;
    for (double s = 0; s <= length; s += 0.5) {
        const QPointF p = from + (to - from) * (s / length);
        if (QLineF(p, from).length() < TokenRadius + 2 ||
            QLineF(p, to).length() < StartDotRadius + 2)
            continue;
        bool clear = true;
        for (size_t i = 1; i < path.size() && clear; ++i)
            clear = distanceToSegment(p, centre(corner, path[i - 1]), centre(corner, path[i])) > 4;
        if (!clear) continue;
        const int coloured = pixelAt(image, p, ratio) == LineColour ? 1 : 0;
        (coloured ? line.coloured : line.other) += 1;
        if (last >= 0 && coloured != last) ++line.changes;
        last = coloured;
    }
    return line;
}

// A closed tour of the 6 x 6 board, found by a search of the test's own and checked by
// closedTour: its last square C5 is a knight's move from A6.
inline const QString ClosedTour6 = QStringLiteral(
    "A6 B4 A2 C1 E2 F4 E6 D4 F5 D6 B5 A3 B1 C3 D1 F2 E4 F6 D5 B6 A4 B2 D3 E1 F3 E5 C6 A5 C4 D2 "
    "F1 E3 C2 A1 B3 C5");

} // namespace pathpixels
