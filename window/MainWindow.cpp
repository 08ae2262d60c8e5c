// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MainWindow.h"

#include "board/Geometry.h"
#include "toolkit/Canvas.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PaintBox.h"
#include "toolkit/PictureFile.h"
#include "toolkit/SaveDialog.h"
#include "window/QueensMode.h"
#include "window/TourMode.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QShortcut>
#include <QSvgRenderer>

MainWindow::MainWindow(int startMode, QWidget* parent)
    : QWidget(parent), m_images(loadBoardImages()), m_mode(startMode) {
    setObjectName(QLatin1String(WindowName));
    setWindowTitle(startMode == 1 ? tr("Rösselsprung") : tr("Acht-Damen-Problem"));
    setWindowIcon(programIcon(startMode));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(verdanaFont(12));
    followDesktopPalette();
    m_frame = buildFrame(this);
    ModeHost& host = *this;
    m_queens = std::make_unique<QueensMode>(host, *this);
    m_tour = std::make_unique<TourMode>(host, *this);

    connect(m_frame.board, &PaintBox::surfaceNeeded, this, &MainWindow::repaintBoard);
    connect(m_frame.board, &PaintBox::pressed, this, [this](QPoint pos) { onBoardPressed(pos); });
    // A text field with the focus takes Ctrl+C itself (its shortcut override), so there it
    // copies text as usual.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &MainWindow::savePicture);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            &MainWindow::copyPicture);
}

MainWindow::~MainWindow() = default;

void MainWindow::followDesktopPalette() {
    // The window keeps its designed light look, white panels around the white and silver
    // board, under every desktop palette: a dark palette would put its light texts on those
    // white panels. A light palette is used as it is.
    const QPalette desktop = QApplication::palette();
    if (desktop.color(QPalette::Window).lightness() >= 128 &&
        desktop.color(QPalette::WindowText).lightness() < 128)
        setPalette(QPalette());
    else
        setPalette(designedPalette());
}

QPalette MainWindow::designedPalette() {
    QPalette light(QColor(239, 239, 239), Qt::white); // button, window
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::ButtonText, Qt::black);
    light.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
    light.setColor(QPalette::Highlight, QColor(0, 0, 128));
    light.setColor(QPalette::HighlightedText, Qt::white);
    light.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    light.setColor(QPalette::ToolTipText, Qt::black);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        light.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    return light;
}

void MainWindow::changeEvent(QEvent* event) {
    // The desktop switched its palette (a dark theme at night).
    if (event->type() == QEvent::ApplicationPaletteChange) followDesktopPalette();
    QWidget::changeEvent(event);
}

QIcon MainWindow::programIcon(int mode) {
    // The installed icon of the program's desktop entry: a queen, or a knight.
    QSvgRenderer svg(mode == 1 ? QStringLiteral(":/icons/springer.svg")
                               : QStringLiteral(":/icons/acht-damen.svg"));
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

BoardMode& MainWindow::activeMode() {
    if (m_mode == 1) return *m_tour;
    return *m_queens;
}

PaintBox& MainWindow::board() {
    return *m_frame.board;
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    endRun();
    for (BoardMode* other : {m_queens.get(), m_tour.get()})
        if (other != &activeMode()) other->hidePanel();
    activeMode().arrange();
    m_state.playing = false;
}

void MainWindow::endRun() {
    m_state.stopped = true;
    m_queens->showIdleCaption();
    m_tour->showIdleCaption();
}

void MainWindow::setRunning(bool running) {
    m_running = running;
    for (BoardMode* mode : {m_queens.get(), m_tour.get()})
        mode->runStateChanged(running, mode == &activeMode());
}

void MainWindow::startOrStop() {
    if (!m_state.stopped)
        endRun();
    else if (!m_running) // a start click while a stopped run still unwinds is ignored
        activeMode().runComputation();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_state.stopped) {
        endRun();
        if (m_state.playing) {
            m_state.playing = false;
            activeMode().clearPuzzleCheck();
        }
    }
    event->accept();
}

void MainWindow::puzzleToggled() {
    if (!m_queens->puzzleChecked() && !m_tour->puzzleChecked()) {
        // The last picture stays on screen until the next repaint.
        m_state.playing = false;
        return;
    }
    m_state.playing = true;
    activeMode().startPuzzle();
}

void MainWindow::onBoardPressed(QPoint pos) {
    if (!m_state.playing) return;
    // Every mouse button acts alike, with or without modifier keys.
    BoardMode& active = activeMode();
    const BoardSize size = active.boardSize();
    const std::optional<Square> hit = SquareAt(
        pos.x(), pos.y(),
        BoardOriginFor(m_frame.board->width(), m_frame.board->height(), size.cols, size.rows),
        size.cols, size.rows);
    if (!hit) return;
    active.clickSquare(*hit);
    repaintBoard();
}

void MainWindow::repaintBoard() {
    // At the surface's resolution, so that it is copied onto it pixel for pixel.
    const qreal ratio = m_frame.board->surface().devicePixelRatio();
    QImage picture((QSizeF(m_frame.boardPanel->size()) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    {
        Canvas canvas(&picture);
        activeMode().paintBoard(canvas, m_frame.boardPanel->width(),
                                m_frame.boardPanel->height());
    }
    m_frame.board->canvas().drawImage(0, 0, picture);
    // Shown at once: a search may start right after it without letting the event loop run.
    m_frame.board->present();
}

void MainWindow::savePicture() {
    if (m_running) return;
    const QString fileName = askPictureFileName(this, activeMode().pictureFileName());
    if (fileName.isEmpty()) return;
    const QString shownName = QDir::toNativeSeparators(fileName);
    const std::optional<PictureFormat> format = pictureFormatOf(fileName);
    if (!format) {
        showMessage(tr("Das Bild kann nicht als „%1“ gespeichert werden: Bilder werden als PNG "
                       "(.png) oder SVG (.svg) gespeichert.")
                        .arg(shownName));
        return;
    }
    // The SVG embeds the surface as one picture of its size, so it shows exactly what the
    // PNG shows, whatever the board holds.
    const QImage surface = boardPicture();
    const QString reason =
        writePicture(fileName, *format, surface.size(), surface.rect(),
                     [&surface](Canvas& canvas) { canvas.drawImage(0, 0, surface); });
    if (!reason.isEmpty())
        showMessage(
            tr("Das Bild konnte nicht als „%1“ gespeichert werden: %2.").arg(shownName, reason));
}

void MainWindow::copyPicture() {
    if (m_running) return;
    QGuiApplication::clipboard()->setImage(boardPicture());
}

QImage MainWindow::boardPicture() {
    const QImage& surface = m_frame.board->surface();
    if (surface.devicePixelRatio() == 1.0) return surface;
    // A picture has the board area's size in pixels on every screen.
    QImage picture = surface.scaled(m_frame.board->size(), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
    picture.setDevicePixelRatio(1.0);
    return picture;
}
