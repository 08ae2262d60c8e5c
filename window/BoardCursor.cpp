// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/BoardCursor.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr int FrameWidth = 2;
constexpr int CursorWidth = 3;
const QColor HintColour(0, 160, 0);
constexpr int CursorInset = 2; // inside the square's outline, so the grid lines stay as they are
} // namespace

BoardCursor::BoardCursor(QWidget* board) : QWidget(board) {
    setObjectName(QStringLiteral("boardCursor"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(board->rect());
    board->installEventFilter(this);
    hide();
}

void BoardCursor::showState(bool frame, const QRect& square) {
    if (frame == m_frame && square == m_square) return;
    m_frame = frame;
    m_square = square;
    setVisible(m_frame || !m_square.isEmpty() || !m_hint.isEmpty());
    update();
}

void BoardCursor::showHint(const QRect& square) {
    if (square == m_hint) return;
    m_hint = square;
    setVisible(m_frame || !m_square.isEmpty() || !m_hint.isEmpty());
    update();
}

bool BoardCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void BoardCursor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Highlight);
    if (m_frame) {
        const QRect r = rect();
        painter.fillRect(r.left(), r.top(), r.width(), FrameWidth, colour);
        painter.fillRect(r.left(), r.bottom() - FrameWidth + 1, r.width(), FrameWidth, colour);
        painter.fillRect(r.left(), r.top(), FrameWidth, r.height(), colour);
        painter.fillRect(r.right() - FrameWidth + 1, r.top(), FrameWidth, r.height(), colour);
    }
    if (!m_hint.isEmpty()) {
        // A green ring inside the square, clear of the token's and the disk's middle.
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = m_hint.width();
        painter.setPen(QPen(HintColour, side / 10.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(
            QRectF(m_hint).adjusted(side * 0.12, side * 0.12, -side * 0.12, -side * 0.12));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    if (!m_square.isEmpty()) {
        // The square's outline is shared with its neighbours: the cursor stays inside it.
        const QRect inner =
            m_square.adjusted(1 + CursorInset, 1 + CursorInset, -2 - CursorInset, -2 - CursorInset);
        painter.fillRect(inner.left(), inner.top(), inner.width(), CursorWidth, colour);
        painter.fillRect(inner.left(), inner.bottom() - CursorWidth + 1, inner.width(), CursorWidth,
                         colour);
        painter.fillRect(inner.left(), inner.top(), CursorWidth, inner.height(), colour);
        painter.fillRect(inner.right() - CursorWidth + 1, inner.top(), CursorWidth, inner.height(),
                         colour);
    }
}
