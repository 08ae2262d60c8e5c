// SPDX-License-Identifier: GPL-3.0-or-later
// The board's pixels: where the board stands, its painting with the overlay, its pictures for a
// file and the clipboard, and what a screen reader reads of its squares.
#include "window/GameForm.h"

#include "board/Geometry.h"
#include "board/LessonPages.h"
#include "painting/Canvas.h"
#include "widgets/BoardSurface.h"
#include "window/BoardAccessible.h"
#include "window/BoardPages.h"
#include "window/PictureSaving.h"

#include "ui_GameForm.h"

#include <QClipboard>
#include <QGuiApplication>

BoardOrigin GameForm::boardOrigin(BoardSize size) const {
    const QSize area = m_frame->board->areaSize();
    return boardOriginFor(area.width(), area.height(), size.cols, size.rows);
}

int GameForm::readCols() const {
    return m_puzzle->boardSize().cols;
}

int GameForm::readRows() const {
    return m_puzzle->boardSize().rows;
}

QString GameForm::positionText() const {
    // A run's drawing or a listed placement over the board says what it shows.
    if (!m_state.playing && m_overlay) return m_overlay.positionText();
    return m_puzzle->positionText(m_state.playing);
}

QString GameForm::squareText(Square square) const {
    if (!m_state.playing && m_overlay) return m_overlay.squareText(square);
    return m_puzzle->squareText(square, m_state.playing);
}

QRect GameForm::squareArea(Square square) const {
    const SquareBox box = squareRect(boardOrigin(m_puzzle->boardSize()), square);
    return m_frame->board
        ->fromArea(QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)))
        .toRect();
}

void GameForm::repaintBoard() {
    m_overlay = {};
    drawBoard();
}

void GameForm::setBoardOverlay(BoardOverlay overlay) {
    m_overlay = std::move(overlay);
}

QImage GameForm::paintedBoard(qreal ratio) {
    const QSize area = m_frame->board->areaSize();
    QImage picture((QSizeF(area) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    {
        Canvas canvas(&picture);
        m_mode->paintBoard(canvas, area.width(), area.height());
    }
    if (m_overlay) {
        // A canvas of its own, so the overlay starts from the state a run's canvas starts from.
        Canvas canvas(&picture);
        m_overlay.draw(canvas);
    }
    return picture;
}

void GameForm::drawBoard() {
    // At the surface's resolution, so that it is copied onto it pixel for pixel.
    m_frame->board->canvas().drawImage(0, 0,
                                       paintedBoard(m_frame->board->surface().devicePixelRatio()));
    // Shown at once: a search may start right after it without letting the event loop run.
    m_frame->board->present();
    announcePosition(m_frame->board);
    // The board's size or place may have changed.
    showCursor();
}

void GameForm::savePicture() {
    if (running()) return;
    saveBoardPicture(this, m_puzzle->pictureFileName(), [this] { return boardPicture(); });
}

PageContent GameForm::boardPage() {
    const BoardSize size = m_puzzle->boardSize();
    const QString what = m_modeName == ProgramMode::KnightsTour
                             ? tourBoardText(size.cols, size.rows)
                             : queensBoardText(size.cols, queens::Placement());
    return ::boardPage(
        what, QString(),
        [picture = boardPicture()](Canvas& canvas) { canvas.drawImage(0, 0, picture); }, size.cols,
        size.rows);
}

void GameForm::printBoard() {
    if (running()) return;
    printPages(this, {boardPage()});
}

void GameForm::saveBoardPdf() {
    if (running()) return;
    QString name = m_puzzle->pictureFileName();
    name = name.left(name.lastIndexOf(u'.')) + QStringLiteral(".pdf");
    savePagesAsPdf(this, name, {boardPage()});
}

void GameForm::saveWorksheet() {
    if (running()) return;
    QString name = m_puzzle->pictureFileName();
    name = name.left(name.lastIndexOf(u'.')) + tr("-arbeitsblatt.pdf");
    savePagesAsPdf(this, name, m_mode->lesson().worksheetPages());
}

void GameForm::copyPicture() {
    if (running()) return;
    QGuiApplication::clipboard()->setImage(boardPicture());
}

QImage GameForm::boardPicture() {
    // A picture has the board area's designed size in pixels at every window size and on every
    // screen; at that size the surface is that picture.
    const QImage& surface = m_frame->board->surface();
    if (surface.devicePixelRatio() == 1.0 && surface.size() == m_frame->board->areaSize())
        return surface;
    return paintedBoard(1.0);
}
