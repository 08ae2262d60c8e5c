// The two puzzles: switching them on and off, and clicks on the board.
#include "board/Geometry.h"
#include "knight/PathPuzzle.h"
#include "toolkit/Application.h"
#include "toolkit/ListBox.h"
#include "toolkit/PaintBox.h"
#include "window/TForm10.h"

#include <QCheckBox>

void TForm10::C1C(QObject* sender) {
    if (!C1->isChecked() && !C4->isChecked()) {
        // The last picture stays on screen until the next repaint.
        playing = false;
        return;
    }
    playing = true;
    if (mode == 0) {
        for (int c = 1; c <= boardCols; ++c)
            for (int r = 1; r <= boardCols; ++r)
                cells[c][r] = 0;
        LB1->clear();
        const QString message = tr("Positionieren Sie ") + QString::number(boardCols) +
                                (CheckBox1->isChecked() ? tr(" Superdamen auf dem Spiefeld!")
                                                        : tr(" Damen auf dem Spiefeld!"));
        ShowMessage(message);
        zeichnen(sender);
    } else if (mode == 1) {
        knight::StartPath(cells, lastMove, boardCols, boardRows);
        ShowMessage(tr("Markieren Sie einen vollständigen Springerzug!"));
        zeichnen(sender);
    }
}

void TForm10::PB1D(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (!playing) return;
    // Every mouse button acts alike, with or without modifier keys.
    const int rows = mode == 0 ? boardCols : boardRows;
    const std::optional<Square> hit = SquareAt(
        x, y, BoardOriginFor(PB1->width(), PB1->height(), boardCols, rows), boardCols, rows);
    if (!hit) return;
    if (mode == 0) {
        int& cell = CellAt(cells, *hit);
        cell = cell == 1 ? 0 : 1;
    } else if (mode == 1) {
        knight::ClickPath(cells, lastMove, boardCols, boardRows, *hit);
    }
    zeichnen(this);
}
