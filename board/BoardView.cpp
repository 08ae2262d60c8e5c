// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardView.h"

#include "resources/Pictures.h"

BoardImages loadBoardImages() {
    return {tokenSilverPicture().convertToFormat(QImage::Format_RGB32),
            tokenWhitePicture().convertToFormat(QImage::Format_RGB32), texturePicture()};
}

BoardView makeBoardView(int cols, int rows, const Cells& cells, bool playing,
                        const BoardImages& images) {
    BoardView view;
    view.boardCols = cols;
    view.boardRows = rows;
    view.playing = playing;
    view.cells = &cells;
    view.tokenSilver = &images.tokenSilver;
    view.tokenWhite = &images.tokenWhite;
    view.texture = &images.texture;
    return view;
}
