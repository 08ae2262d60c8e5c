// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board as device pixels at a pixel ratio: where window coordinates land, the empty queens
// board and the ring token drawn literally at that resolution.
#include "WindowFixture.h"
#include "board/BoardColours.h"
#include "board/Geometry.h"

#include <QImage>
#include <QPainter>
#include <cmath>

// Where a grid line at window coordinate v starts in device pixels, and how wide lines are.
inline int devicePos(int v, qreal ratio) {
    return static_cast<int>(std::floor(v * ratio));
}
inline int lineWidth(qreal ratio) {
    return std::max(1, qRound(ratio));
}

// The empty n x n queens board drawn straight in device pixels: each square a box of its colour
// with a black outline shared with its neighbours.
inline QImage queensBoardModel(QSize deviceSize, const BoardOrigin& o, int n, qreal ratio) {
    QImage model(deviceSize, QImage::Format_RGB32);
    model.fill(Qt::white);
    QPainter p(&model);
    const int line = lineWidth(ratio);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) {
            const SquareBox b = squareRect(o, Square(c, r));
            const QRect box(QPoint(devicePos(b.left, ratio), devicePos(b.top, ratio)),
                            QPoint(devicePos(b.right - 1, ratio) + line - 1,
                                   devicePos(b.bottom - 1, ratio) + line - 1));
            p.fillRect(box, Qt::black);
            p.fillRect(box.adjusted(line, line, -line, -line),
                       QColor(squareIsLight(Square(c, r), n) ? qRgb(255, 255, 255) : Silver));
        }
    return model;
}

// The device pixels a 25 x 25 token with its top-left corner at window pixel corner covers: the
// same rounding as the squares' outlines.
inline QRect tokenDeviceRect(QPoint corner, qreal ratio) {
    return QRect(
        QPoint(devicePos(corner.x(), ratio), devicePos(corner.y(), ratio)),
        QPoint(devicePos(corner.x() + 25, ratio) - 1, devicePos(corner.y() + 25, ratio) - 1));
}

// The ring token along the middle row and the middle column of its device pixels against the
// literal model: on its ground a black disc of radius 12.5 (in 25ths of the token) with white
// rings from 7.6 to 9.5 and from 2.8 to 4.5. Pixels within one device pixel of a circle are left
// out (antialiased there). Empty when all agree; counts the black and white pixels compared.
inline QString ringTokenDifference(const QImage& image, const QRect& token, QRgb ground,
                                   int* blackSeen = nullptr, int* whiteSeen = nullptr) {
    const double unitX = token.width() / 25.0, unitY = token.height() / 25.0;
    const double cx = token.left() + token.width() / 2.0, cy = token.top() + token.height() / 2.0;
    QList<QPoint> line;
    for (int x = token.left(); x <= token.right(); ++x)
        line << QPoint(x, token.top() + token.height() / 2);
    for (int y = token.top(); y <= token.bottom(); ++y)
        line << QPoint(token.left() + token.width() / 2, y);
    for (const QPoint p : line) {
        const double dx = (p.x() + 0.5 - cx) / unitX, dy = (p.y() + 0.5 - cy) / unitY;
        const double d = std::hypot(dx, dy);
        // How far a circle of radius e is from the pixel, in device pixels.
        const double unit = std::min(unitX, unitY);
        bool nearEdge = false;
        for (const double e : {12.5, 9.5, 7.6, 4.5, 2.8})
            nearEdge = nearEdge || std::abs(d - e) * unit < 1;
        if (nearEdge) continue;
        const bool white = (d >= 7.6 && d <= 9.5) || (d >= 2.8 && d <= 4.5);
        const QRgb expected = d > 12.5 ? ground : white ? White : Black;
        if (image.pixel(p) != expected)
            return QStringLiteral("device pixel (%1, %2): %3 instead of %4")
                .arg(p.x())
                .arg(p.y())
                .arg(image.pixel(p) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                .arg(expected & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        if (blackSeen && expected == Black) ++*blackSeen;
        if (whiteSeen && expected == White) ++*whiteSeen;
    }
    return {};
}

// Colours that are neither the ring's black and white nor its ground: the antialiased edges a
// bitmap enlarged pixel by pixel does not have.
inline bool hasBlendedPixels(const QImage& image, const QRect& area, QRgb ground) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (c != Black && c != White && c != ground) return true;
        }
    return false;
}
