// SPDX-License-Identifier: GPL-3.0-or-later
// The board's keyboard: the cursor square moved by the keys, its frame and the hint's mark on
// screen, and what a screen reader hears of the cursor.
#include "window/GameForm.h"

#include "board/Geometry.h"
#include "widgets/BoardSurface.h"
#include "window/BoardAccessible.h"
#include "window/BoardCursor.h"

#include "ui_GameForm.h"

#include <QKeyEvent>
#include <algorithm>

bool GameForm::onBoardKey(const QKeyEvent& key) {
    if (!m_state.playing || running()) return false;
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const BoardSize size = m_puzzle->boardSize();
    const auto moveBy = [&](int dc, int dr) {
        m_cursor = Square(std::clamp(m_cursor.col + dc, 1, size.cols),
                          std::clamp(m_cursor.row + dr, 1, size.rows));
    };
    switch (key.key()) {
    case Qt::Key_Left:
        moveBy(-1, 0);
        break;
    case Qt::Key_Right:
        moveBy(1, 0);
        break;
    case Qt::Key_Up:
        moveBy(0, -1);
        break;
    case Qt::Key_Down:
        moveBy(0, 1);
        break;
    case Qt::Key_N:
        moveBy(0, 0);
        if (const std::optional<Square> next = m_puzzle->nextCandidate(m_cursor)) m_cursor = *next;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        moveBy(0, 0);
        actOnSquare(m_cursor);
        break;
    default:
        return false;
    }
    showCursor();
    return true;
}

bool GameForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_frame->board) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (onBoardKey(*static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            showCursor();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GameForm::showCursor() {
    const bool focused = m_frame->board->hasFocus();
    const BoardSize size = m_puzzle->boardSize();
    // A board of another size puts the cursor on its top-left square.
    if (size.cols != m_cursorBoard.cols || size.rows != m_cursorBoard.rows) {
        m_cursorBoard = size;
        m_cursor = Square(1, 1);
    }
    QRect square;
    if (focused && m_state.playing) {
        const SquareBox box = squareRect(boardOrigin(size), m_cursor);
        // Where the board box shows the square at its size now.
        square = m_frame->board
                     ->fromArea(QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)))
                     .toRect();
    }
    m_cursorView->showState(focused, square);
    QRect hint;
    if (const std::optional<Square> hinted = hintSquare()) {
        const SquareBox box = squareRect(boardOrigin(m_puzzle->boardSize()), *hinted);
        hint = m_frame->board
                   ->fromArea(QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)))
                   .toRect();
    }
    m_cursorView->showHint(hint);
    const std::optional<Square> cursor = cursorSquare();
    if (cursor != m_announcedCursor) {
        m_announcedCursor = cursor;
        if (cursor) announceCursor(m_frame->board);
    }
}

std::optional<Square> GameForm::cursorSquare() const {
    if (!m_state.playing || !m_frame->board->hasFocus()) return std::nullopt;
    return m_cursor;
}
