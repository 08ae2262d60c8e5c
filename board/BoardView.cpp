// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardView.h"

#include "board/BoardColours.h"
#include "resources/Pictures.h"

namespace {

ScalablePicture ringToken(const QImage& bitmap, QColor ground) {
    return ScalablePicture(
        bitmap.convertToFormat(QImage::Format_RGB32),
        [ground](QPainter& painter, const QRectF& box) { paintRingToken(painter, box, ground); });
}

} // namespace

BoardImages loadBoardImages() {
    return {ringToken(tokenSilverPicture(), Silver), ringToken(tokenWhitePicture(), Qt::white),
            texturePicture()};
}

BoardView makeBoardView(int cols, int rows, const BoardImages& images) {
    BoardView view;
    view.boardCols = cols;
    view.boardRows = rows;
    view.tokenSilver = &images.tokenSilver;
    view.tokenWhite = &images.tokenWhite;
    view.texture = &images.texture;
    return view;
}
