// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>

// A white picture of 32 bits per pixel, as every board picture starts.
inline QImage whiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
