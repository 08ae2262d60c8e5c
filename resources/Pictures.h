// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>

// The pictures compiled into the library, as 32-bit RGB images. Any executable that links the
// library can also load them as ":/pictures/<file name>" (token_silver.png, token_white.png,
// texture.gif, icon.png); no initialisation call is needed.

QImage tokenSilverPicture(); // 25 x 25 ring token on silver
QImage tokenWhitePicture();  // 25 x 25 ring token on white
QImage texturePicture();     // 135 x 135 paper texture, tiles without seams
