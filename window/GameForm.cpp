// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/GameForm.h"

#include "painting/Canvas.h"
#include "widgets/BoardSurface.h"
#include "window/BoardAccessible.h"
#include "window/BoardCursor.h"
#include "window/ColumnScroller.h"
#include "window/FormSize.h"
#include "window/ProgramLook.h"
#include "window/QueensMode.h"
#include "window/SettingsFile.h"
#include "window/TourMode.h"
#include "window/WindowPlace.h"

#include "ui_GameForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShortcut>
#include <algorithm>

GameForm::GameForm(ProgramMode mode, QWidget* parent)
    : QWidget(parent), m_frame(std::make_unique<Ui::GameForm>()), m_images(loadBoardImages()),
      m_modeName(mode) {
    setWindowTitle(mode == ProgramMode::KnightsTour ? tr("Rösselsprung")
                                                    : tr("Acht-Damen-Problem"));
    setWindowIcon(programIcon(mode));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // In pixels, with its fallback family: the Designer file knows fonts only in points.
    setFont(verdanaFont(12));
    followDesktopPalette();
    // The designed size to start with; larger, the board grows with the window.
    m_frame->setupUi(this);
    m_columnScroller = new ColumnScroller(m_frame->settingsColumn, m_frame->background);
    ModeHost& host = *this;
    const ModeTools tools{*this, *m_frame->board, m_images, m_tempo};
    if (mode == ProgramMode::KnightsTour)
        m_mode = std::make_unique<TourMode>(host, tools);
    else
        m_mode = std::make_unique<QueensMode>(host, tools);
    m_puzzle = &m_mode->puzzle();

    // Tab goes through the settings top to bottom, then to the board, and round. A click on
    // the board leaves the focus where it is, as it always has (a size field keeps its text).
    m_frame->board->setFocusPolicy(Qt::TabFocus);
    std::vector<QWidget*> chain = m_mode->tabStops();
    chain.push_back(m_frame->board);
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    m_frame->board->installEventFilter(this);
    m_cursorView = new BoardCursor(m_frame->board);
    registerBoardReading(m_frame->board, this);
    // At single steps a run waits for F8: the status line says so while it does.
    const auto stepShown = [this] {
        m_runShowsSteps = true;
        if (m_tempo.pauseMs() == Tempo::SingleStep) showRunStatus();
    };
    connect(&m_tempo, &Tempo::stepped, this, stepShown);
    connect(&m_tempo, &Tempo::explained, this, stepShown);
    // Another tempo during a run: the status line says what holds at that tempo.
    connect(&m_tempo, &Tempo::pauseChanged, this, [this] {
        if (running() && m_statusText == m_runStatusText) showRunStatus();
    });

    connect(m_frame->board, &BoardSurface::surfaceNeeded, this, &GameForm::drawBoard);
    connect(m_frame->board, &BoardSurface::pressed, this,
            [this](QPoint pos) { onBoardPressed(pos); });
    // A text field with the focus takes Ctrl+C itself (its shortcut override), so there it
    // copies text as usual.
    m_saveKey = new QShortcut(QKeySequence::Save, this);
    m_copyKey = new QShortcut(QKeySequence::Copy, this);
    connect(m_saveKey, &QShortcut::activated, this, &GameForm::savePicture);
    connect(m_copyKey, &QShortcut::activated, this, &GameForm::copyPicture);
}

void GameForm::leaveShortcutsToMenu() {
    m_saveKey->setEnabled(false);
    m_copyKey->setEnabled(false);
}

GameForm::~GameForm() {
    unregisterBoardReading(m_frame->board);
}

void GameForm::followDesktopPalette() {
    // The window keeps its designed light look under every desktop palette.
    setPalette(formPalette(QApplication::palette()));
}

void GameForm::changeEvent(QEvent* event) {
    // The desktop switched its palette (a dark theme at night).
    if (event->type() == QEvent::ApplicationPaletteChange) followDesktopPalette();
    QWidget::changeEvent(event);
}

void GameForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    endRun();
    // Where the program remembers its place, the options it had when last closed.
    if (m_remembersPlace) restoreOptions();
    layOut();
    m_state.playing = false;
    // The window opens with the focus on the first control of its settings.
    m_mode->tabStops().front()->setFocus();
}

void GameForm::endRun() {
    if (m_state.run == RunState::Running) m_state.run = RunState::Stopping;
    // A run waiting between two steps sees the stop now.
    m_tempo.wake();
    m_mode->runStateChanged(m_state.run);
    announcePosition(m_frame->board);
}

void GameForm::setRunning(bool running) {
    m_state.run = running ? RunState::Running : RunState::Idle;
    m_mode->runStateChanged(m_state.run);
    // A run's progress is no longer true after it; what it came to its mode has said.
    if (running || m_statusText == m_runStatusText) showStatus({});
    m_runProgress.clear();
    m_runStatusText.clear();
    m_runShowsSteps = false;
    emit stateChanged();
}

QString GameForm::singleStepText() {
    return tr("Einzelschritt: F8 zeigt den nächsten Schritt.");
}

QString GameForm::runStatus() const {
    if (!m_tempo.paced()) return {};
    // A run that shows no steps (the queens without "Animation") waits for no F8.
    if (m_tempo.pauseMs() != Tempo::SingleStep || !m_runShowsSteps) return m_runProgress;
    if (m_runProgress.isEmpty()) return singleStepText();
    return singleStepText() + QLatin1Char(' ') + m_runProgress;
}

void GameForm::showRunStatus() {
    m_runStatusText = runStatus();
    showStatus(m_runStatusText);
}

void GameForm::showRunProgress(const QString& text) {
    m_runProgress = text;
    if (running() && m_statusText == m_runStatusText) showRunStatus();
}

void GameForm::showStatus(const QString& text) {
    if (text == m_statusText) return;
    m_statusText = text;
    emit statusChanged(text);
}

void GameForm::startOrStop() {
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

void GameForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void GameForm::layOut() {
    if (!m_frame->board) return; // not built yet
    // The settings column keeps its width at the right; the board area takes the rest.
    const int w = width(), h = height();
    const int columnWidth = m_frame->settingsColumn->width();
    const int boardWidth = std::max(0, w - columnWidth);
    m_frame->background->setGeometry(0, 0, w, h);
    const int columnHeight =
        m_columnScroller->fit(QRect(boardWidth, 0, columnWidth, h), ColumnMinimumHeight);
    m_frame->boardBackground->setGeometry(0, 0, boardWidth, h);
    m_frame->board->setGeometry(0, 0, boardWidth, h);
    if (m_shown) m_mode->fitPanel(columnHeight);
    showCursor();
}

QString GameForm::placeKey() const {
    // Each program its own place. The window with its menu bar and status line is higher than
    // the bare form whose place was once stored under ".../geometry"; that place would squeeze
    // the form, so it is left unread.
    return m_modeName == ProgramMode::KnightsTour ? QStringLiteral("springer/window")
                                                  : QStringLiteral("acht-damen/window");
}

QString GameForm::optionsGroup() const {
    return m_modeName == ProgramMode::KnightsTour ? QStringLiteral("springer/options")
                                                  : QStringLiteral("acht-damen/options");
}

bool GameForm::restorePlace() {
    m_remembersPlace = true;
    const std::unique_ptr<QSettings> settings = openSettings();
    if (!settings) return false;
    m_instructionsOff = settings->value(QStringLiteral("instructionsOff"), false).toBool();
    // The window that holds this form (itself when it is a window of its own).
    return restoreWindowPlace(*settings, placeKey(), *window());
}

void GameForm::restoreOptions() {
    const std::unique_ptr<QSettings> settings = openSettings();
    if (!settings) return;
    settings->beginGroup(optionsGroup());
    m_mode->restoreOptions(*settings);
}

void GameForm::placeForFirstStart() {
    ::placeForFirstStart(*window(), *this);
}

void GameForm::closeEvent(QCloseEvent* event) {
    if (m_remembersPlace) {
        if (const std::unique_ptr<QSettings> settings = openSettings()) {
            storeWindowPlace(*settings, placeKey(), *window());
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
