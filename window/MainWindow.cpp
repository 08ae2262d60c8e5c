// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MainWindow.h"

#include "board/Geometry.h"
#include "painting/Canvas.h"
#include "painting/PictureFile.h"
#include "widgets/BoardSurface.h"
#include "widgets/Dialogs.h"
#include "window/BoardAccessible.h"
#include "window/BoardCursor.h"
#include "window/ColumnScroller.h"
#include "window/ControlNames.h"
#include "window/QueensMode.h"
#include "window/SettingsFile.h"
#include "window/TourMode.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDataStream>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QSvgRenderer>
#include <algorithm>

namespace {
// The window's rectangle (without its frame) in a place saveGeometry() stored: the stream starts
// with a magic number, the format's version, the frame's and then the window's rectangle.
std::optional<QRect> storedWindowRect(const QByteArray& stored) {
    QDataStream stream(stored);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    QRect frame, normal;
    stream >> magic >> major >> minor >> frame >> normal;
    if (stream.status() != QDataStream::Ok || magic != 0x1D9D0CB) return std::nullopt;
    return normal;
}
} // namespace

MainWindow::MainWindow(ProgramMode mode, QWidget* parent)
    : QWidget(parent), m_images(loadBoardImages()), m_modeName(mode) {
    setObjectName(QLatin1String(WindowName));
    setWindowTitle(mode == ProgramMode::KnightsTour ? tr("Rösselsprung")
                                                    : tr("Acht-Damen-Problem"));
    setWindowIcon(programIcon(mode));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The designed size to start with; larger, the board grows with the window.
    setMinimumSize(MinimumWidth, MinimumHeight);
    resize(ClientWidth, ClientHeight);
    setFont(verdanaFont(12));
    followDesktopPalette();
    m_frame = buildFrame(this);
    m_columnScroller = new ColumnScroller(m_frame.settingsColumn, m_frame.background);
    ModeHost& host = *this;
    const ModeTools tools{*this, *m_frame.board, m_images, m_tempo};
    if (mode == ProgramMode::KnightsTour)
        m_mode = std::make_unique<TourMode>(host, tools);
    else
        m_mode = std::make_unique<QueensMode>(host, tools);
    m_puzzle = &m_mode->puzzle();

    // Tab goes through the settings top to bottom, then to the board, and round. A click on
    // the board leaves the focus where it is, as it always has (a size field keeps its text).
    m_frame.board->setFocusPolicy(Qt::TabFocus);
    std::vector<QWidget*> chain = m_mode->tabStops();
    chain.push_back(m_frame.board);
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    m_frame.board->installEventFilter(this);
    m_cursorView = new BoardCursor(m_frame.board);
    registerBoardReading(m_frame.board, this);
    // At single steps a run waits for F8: the status line says so while it does.
    connect(&m_tempo, &Tempo::stepped, this, [this] {
        m_runShowsSteps = true;
        if (m_tempo.pauseMs() == Tempo::SingleStep) showRunStatus();
    });
    // Another tempo during a run: the status line says what holds at that tempo.
    connect(&m_tempo, &Tempo::pauseChanged, this, [this] {
        if (running() && m_statusText == m_runStatusText) showRunStatus();
    });

    connect(m_frame.board, &BoardSurface::surfaceNeeded, this, &MainWindow::drawBoard);
    connect(m_frame.board, &BoardSurface::pressed, this,
            [this](QPoint pos) { onBoardPressed(pos); });
    // A text field with the focus takes Ctrl+C itself (its shortcut override), so there it
    // copies text as usual.
    m_saveKey = new QShortcut(QKeySequence::Save, this);
    m_copyKey = new QShortcut(QKeySequence::Copy, this);
    connect(m_saveKey, &QShortcut::activated, this, &MainWindow::savePicture);
    connect(m_copyKey, &QShortcut::activated, this, &MainWindow::copyPicture);
}

void MainWindow::leaveShortcutsToMenu() {
    m_saveKey->setEnabled(false);
    m_copyKey->setEnabled(false);
}

MainWindow::~MainWindow() {
    unregisterBoardReading(m_frame.board);
}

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

QIcon MainWindow::programIcon(ProgramMode mode) {
    // The installed icon of the program's desktop entry: a queen, or a knight.
    QSvgRenderer svg(mode == ProgramMode::KnightsTour ? QStringLiteral(":/icons/springer.svg")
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

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    endRun();
    m_mode->arrange();
    // Where the program remembers its place, the options it had when last closed.
    if (m_remembersPlace) restoreOptions();
    layOut();
    m_state.playing = false;
    // The window opens with the focus on the first control of its settings.
    m_mode->tabStops().front()->setFocus();
}

void MainWindow::endRun() {
    if (m_state.run == RunState::Running) m_state.run = RunState::Stopping;
    // A run waiting between two steps sees the stop now.
    m_tempo.wake();
    m_mode->runStateChanged(m_state.run);
    announcePosition(m_frame.board);
}

void MainWindow::setRunning(bool running) {
    m_state.run = running ? RunState::Running : RunState::Idle;
    m_mode->runStateChanged(m_state.run);
    // A run's progress is no longer true after it; what it came to its mode has said.
    if (running || m_statusText == m_runStatusText) showStatus({});
    m_runProgress.clear();
    m_runStatusText.clear();
    m_runShowsSteps = false;
    emit stateChanged();
}

QString MainWindow::singleStepText() {
    return tr("Einzelschritt: F8 zeigt den nächsten Schritt.");
}

QString MainWindow::runStatus() const {
    if (!m_tempo.paced()) return {};
    // A run that shows no steps (the queens without "Animation") waits for no F8.
    if (m_tempo.pauseMs() != Tempo::SingleStep || !m_runShowsSteps) return m_runProgress;
    if (m_runProgress.isEmpty()) return singleStepText();
    return singleStepText() + QLatin1Char(' ') + m_runProgress;
}

void MainWindow::showRunStatus() {
    m_runStatusText = runStatus();
    showStatus(m_runStatusText);
}

void MainWindow::showRunProgress(const QString& text) {
    m_runProgress = text;
    if (running() && m_statusText == m_runStatusText) showRunStatus();
}

void MainWindow::showStatus(const QString& text) {
    if (text == m_statusText) return;
    m_statusText = text;
    emit statusChanged(text);
}

void MainWindow::startOrStop() {
    switch (m_state.run) {
    case RunState::Running:
        endRun();
        break;
    case RunState::Stopping: // a start click while a stopped run still unwinds is ignored
        break;
    case RunState::Idle:
        m_mode->runComputation();
        break;
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void MainWindow::layOut() {
    if (!m_frame.board) return; // not built yet
    // The settings column keeps its width at the right; the board area takes the rest.
    const int w = width(), h = height();
    const int boardWidth = std::max(0, w - ColumnWidth);
    m_frame.background->setGeometry(0, 0, w, h);
    const int columnHeight =
        m_columnScroller->fit(QRect(boardWidth, 0, ColumnWidth, h), ColumnMinimumHeight);
    m_frame.boardBackground->setGeometry(0, 0, boardWidth, h);
    m_frame.board->setGeometry(0, 0, boardWidth, h);
    if (m_shown) m_mode->fitPanel(columnHeight);
    showCursor();
}

QString MainWindow::placeKey() const {
    // Each program its own place. The window with its menu bar and status line is higher than
    // the bare form whose place was once stored under ".../geometry"; that place would squeeze
    // the form, so it is left unread.
    return m_modeName == ProgramMode::KnightsTour ? QStringLiteral("springer/window")
                                                  : QStringLiteral("acht-damen/window");
}

QString MainWindow::optionsGroup() const {
    return m_modeName == ProgramMode::KnightsTour ? QStringLiteral("springer/options")
                                                  : QStringLiteral("acht-damen/options");
}

bool MainWindow::restorePlace() {
    m_remembersPlace = true;
    const std::unique_ptr<QSettings> settings = openSettings();
    if (!settings) return false;
    m_instructionsOff = settings->value(QStringLiteral("instructionsOff"), false).toBool();
    const QByteArray stored = settings->value(placeKey()).toByteArray();
    if (stored.isEmpty()) return false;
    const std::optional<QRect> place = storedWindowRect(stored);
    if (!place || !fitsAScreen(*place)) return false;
    // The window that holds this form (itself when it is a window of its own).
    QWidget* top = window();
    const QRect designed = top->geometry();
    if (top->restoreGeometry(stored) && fitsAScreen(top->geometry())) return true;
    // Stored for screens no longer attached, or damaged: the window starts as the first time.
    top->setWindowState(Qt::WindowNoState);
    top->setGeometry(designed);
    return false;
}

void MainWindow::restoreOptions() {
    const std::unique_ptr<QSettings> settings = openSettings();
    if (!settings) return;
    settings->beginGroup(optionsGroup());
    m_mode->restoreOptions(*settings);
}

bool MainWindow::fitsAScreen(const QRect& place) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&place](const QScreen* screen) {
        return screen->availableGeometry().contains(place);
    });
}

void MainWindow::placeForFirstStart() {
    // The window that holds this form, with the bars it adds around it.
    QWidget* top = window();
    const QSize around = (top->minimumSize() - minimumSize()).expandedTo(QSize(0, 0));
    const QRect screen = top->screen()->availableGeometry();
    const int titleBar = top->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize room = (screen.size() - QSize(0, titleBar)).expandedTo(around + QSize(1, 1));
    // On a screen too low or narrow even for the smallest window (a laptop at 200 %), the
    // smallest window is what fits there; the settings column scrolls then.
    setMinimumSize(minimumSize().boundedTo(room - around));
    top->setMinimumSize(top->minimumSize().boundedTo(room));
    top->resize(top->size().boundedTo(room).expandedTo(top->minimumSize()));
    // Centred, with the title bar inside the screen too.
    QPoint corner = screen.center() - top->rect().center();
    corner.setY(
        std::max(screen.top(), std::min(corner.y(), screen.top() + room.height() - top->height())));
    top->move(corner);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_remembersPlace) {
        if (const std::unique_ptr<QSettings> settings = openSettings()) {
            settings->setValue(placeKey(), window()->saveGeometry());
            settings->beginGroup(optionsGroup());
            m_mode->saveOptions(*settings);
        }
    }
    if (m_state.run == RunState::Running) {
        endRun();
        if (m_state.playing) {
            m_state.playing = false;
            m_mode->setPuzzleChecked(false);
        }
    }
    event->accept();
}

void MainWindow::puzzleToggled(bool on) {
    if (!on) {
        // The last picture stays on screen until the next repaint.
        m_state.playing = false;
        showCursor();
        showStatus({});
        emit stateChanged();
        return;
    }
    m_state.playing = true;
    // Every puzzle, a new game too, starts with the cursor on the top-left square.
    m_cursor = Square(1, 1);
    m_puzzle->restart();
    // The emptied board stands behind the message box.
    repaintBoard();
    // Fixed at the start: a later change of the options does not change it.
    const QString instruction = m_puzzle->instruction();
    showStatus(instruction);
    emit stateChanged();
    if (m_quietStart || m_instructionsOff) return;
    if (showMessage(instruction, tr("Nicht mehr anzeigen"))) {
        m_instructionsOff = true;
        if (m_remembersPlace)
            if (const std::unique_ptr<QSettings> settings = openSettings())
                settings->setValue(QStringLiteral("instructionsOff"), true);
    }
    repaintBoard();
}

void MainWindow::newGame() {
    if (running()) return;
    m_quietStart = true;
    if (m_state.playing)
        puzzleToggled(true);
    else
        m_mode->setPuzzleChecked(true);
    m_quietStart = false;
}

void MainWindow::undo() {
    if (running() || !m_state.playing || !m_puzzle->undo()) return;
    showUndone();
}

void MainWindow::redo() {
    if (running() || !m_state.playing || !m_puzzle->redo()) return;
    showUndone();
}

void MainWindow::showUndone() {
    repaintBoard();
    showStatus(m_puzzle->status().text);
    emit stateChanged();
}

std::optional<Square> MainWindow::hintSquare() const {
    if (!m_state.playing) return std::nullopt;
    return m_puzzle->hintSquare();
}

void MainWindow::showHint() {
    if (running() || !m_state.playing) return;
    showStatus(m_puzzle->hint().text);
    showCursor();
}

BoardOrigin MainWindow::boardOrigin(BoardSize size) const {
    const QSize area = m_frame.board->areaSize();
    return boardOriginFor(area.width(), area.height(), size.cols, size.rows);
}

void MainWindow::onBoardPressed(QPoint pos) {
    if (!m_state.playing) return;
    // Every mouse button acts alike, with or without modifier keys.
    const BoardSize size = m_puzzle->boardSize();
    const std::optional<Square> hit =
        squareAt(pos.x(), pos.y(), boardOrigin(size), size.cols, size.rows);
    if (!hit) return;
    m_cursor = *hit;
    actOnSquare(*hit);
}

void MainWindow::actOnSquare(Square square) {
    const bool moved = m_puzzle->move(square);
    repaintBoard();
    if (!moved) {
        showStatus(m_puzzle->wrongMoveText(square));
        return;
    }
    const PuzzleStatus status = m_puzzle->status();
    showStatus(status.text);
    emit stateChanged();
    // One square changed, so a solved board cannot have been solved before this move.
    if (status.solved) showMessage(status.text);
}

bool MainWindow::onBoardKey(const QKeyEvent& key) {
    if (!m_state.playing) return false;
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

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_frame.board) {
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

void MainWindow::showCursor() {
    const bool focused = m_frame.board->hasFocus();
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
        square = m_frame.board
                     ->fromArea(QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)))
                     .toRect();
    }
    m_cursorView->showState(focused, square);
    QRect hint;
    if (const std::optional<Square> hinted = hintSquare()) {
        const SquareBox box = squareRect(boardOrigin(m_puzzle->boardSize()), *hinted);
        hint = m_frame.board
                   ->fromArea(QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)))
                   .toRect();
    }
    m_cursorView->showHint(hint);
    const std::optional<Square> cursor = cursorSquare();
    if (cursor != m_announcedCursor) {
        m_announcedCursor = cursor;
        if (cursor) announceCursor(m_frame.board);
    }
}

int MainWindow::readCols() const {
    return m_puzzle->boardSize().cols;
}

int MainWindow::readRows() const {
    return m_puzzle->boardSize().rows;
}

QString MainWindow::positionText() const {
    // A run's drawing or a listed placement over the board says what it shows.
    if (!m_state.playing && m_overlay) return m_overlay.positionText();
    return m_puzzle->positionText(m_state.playing);
}

QString MainWindow::squareText(Square square) const {
    if (!m_state.playing && m_overlay) return m_overlay.squareText(square);
    return m_puzzle->squareText(square, m_state.playing);
}

QRect MainWindow::squareArea(Square square) const {
    const SquareBox box = squareRect(boardOrigin(m_puzzle->boardSize()), square);
    return m_frame.board
        ->fromArea(QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)))
        .toRect();
}

std::optional<Square> MainWindow::cursorSquare() const {
    if (!m_state.playing || !m_frame.board->hasFocus()) return std::nullopt;
    return m_cursor;
}

void MainWindow::repaintBoard() {
    m_overlay = {};
    drawBoard();
}

void MainWindow::setBoardOverlay(BoardOverlay overlay) {
    m_overlay = std::move(overlay);
}

QImage MainWindow::paintedBoard(qreal ratio) {
    const QSize area = m_frame.board->areaSize();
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

void MainWindow::drawBoard() {
    // At the surface's resolution, so that it is copied onto it pixel for pixel.
    m_frame.board->canvas().drawImage(0, 0,
                                      paintedBoard(m_frame.board->surface().devicePixelRatio()));
    // Shown at once: a search may start right after it without letting the event loop run.
    m_frame.board->present();
    announcePosition(m_frame.board);
    // The board's size or place may have changed.
    showCursor();
}

void MainWindow::savePicture() {
    if (running()) return;
    const QString fileName = askPictureFileName(this, m_puzzle->pictureFileName());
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
    if (running()) return;
    QGuiApplication::clipboard()->setImage(boardPicture());
}

QImage MainWindow::boardPicture() {
    // A picture has the board area's designed size in pixels at every window size and on every
    // screen; at that size the surface is that picture.
    const QImage& surface = m_frame.board->surface();
    if (surface.devicePixelRatio() == 1.0 && surface.size() == m_frame.board->areaSize())
        return surface;
    return paintedBoard(1.0);
}
