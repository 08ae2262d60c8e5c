// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Pictures.h"

namespace {

QImage loadPicture(const char* path) {
    return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage tokenSilverPicture() {
    return loadPicture(":/pictures/token_silver.png");
}
QImage tokenWhitePicture() {
    return loadPicture(":/pictures/token_white.png");
}
QImage texturePicture() {
    return loadPicture(":/pictures/texture.gif");
}
