// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

// The pictures compiled into the library, as 32-bit RGB images. Any executable that links the
// library can also load them as ":/pictures/<file name>" (token_silver.png, token_white.png,
// texture.gif, icon.png); no initialisation call is needed.

QImage tokenSilverPicture(); // 25 x 25 ring token on silver
QImage tokenWhitePicture();  // 25 x 25 ring token on white
QImage texturePicture();     // 135 x 135 paper texture, tiles without seams

// The ring token of the two bitmaps as shapes, filling box at any resolution: on its ground a
// black disc with two white rings, the radii of the icon's token (in 25ths of the box: the disc
// 12.5, the rings 7.6 to 9.5 and 2.8 to 4.5). Antialiased when the painter is.
void paintRingToken(QPainter& painter, const QRectF& box, const QColor& ground);
