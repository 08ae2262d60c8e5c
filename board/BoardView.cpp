// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardView.h"

#include "resources/Pictures.h"

BoardImages loadBoardImages() {
    return {TokenSilverPicture().convertToFormat(QImage::Format_RGB32),
            TokenWhitePicture().convertToFormat(QImage::Format_RGB32), TexturePicture()};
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
