// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TourReplay.h"

#include "board/BoardPicture.h"
#include "board/BoardView.h"
#include "board/KnightPath.h"
#include "painting/Canvas.h"
#include "widgets/BoardSurface.h"
#include "window/GameMenu.h"
#include "window/ModeHost.h"
#include "window/PuzzleTexts.h"
#include "window/Tempo.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <algorithm>

TourReplay::TourReplay(ModeHost& host, const ModeTools& tools, PathSource path,
                       std::function<bool()> pathShown, std::function<void()> playing)
    : m_host(host), m_tools(tools), m_source(std::move(path)), m_pathShown(std::move(pathShown)),
      m_playing(std::move(playing)) {}

QList<QAction*> TourReplay::build(QMenu& menu, QWidget& window) {
    QAction* first = addWindowAction(menu, window, tr("Zum &Anfang"), "replayFirstAction",
                                     {QKeySequence(Qt::ALT | Qt::Key_Home)});
    QAction* back = addWindowAction(menu, window, tr("&Zurück"), "replayBackAction",
                                    {QKeySequence(Qt::ALT | Qt::Key_Left)});
    QAction* forward = addWindowAction(menu, window, tr("&Vor"), "replayForwardAction",
                                       {QKeySequence(Qt::ALT | Qt::Key_Right)});
    QAction* last = addWindowAction(menu, window, tr("Zum &Ende"), "replayLastAction",
                                    {QKeySequence(Qt::ALT | Qt::Key_End)});
    menu.addSeparator();
    QAction* play = addWindowAction(menu, window, tr("A&bspielen"), "replayPlayAction",
                                    {QKeySequence(Qt::Key_P)});
    // Each entry moves the shown move by its steps, as far as the path goes.
    const auto step = [this](int by) {
        return [this, by] {
            if (!takePath()) return;
            show(std::clamp(m_moves + by, 0, static_cast<int>(m_path.size())));
        };
    };
    constexpr int whole = knight::MaxSide * knight::MaxSide;
    QObject::connect(first, &QAction::triggered, &window, step(-whole));
    QObject::connect(back, &QAction::triggered, &window, step(-1));
    QObject::connect(forward, &QAction::triggered, &window, step(1));
    QObject::connect(last, &QAction::triggered, &window, step(whole));
    QObject::connect(play, &QAction::triggered, &window, [this] { this->play(); });
    m_actions = {first, back, forward, last, play};
    return m_actions;
}

void TourReplay::updateActions(bool idle) {
    for (QAction* action : std::as_const(m_actions))
        action->setEnabled(idle);
}

bool TourReplay::takePath() {
    int cols = 0, rows = 0;
    std::vector<Square> path = m_source(cols, rows);
    if (path.empty()) {
        m_host.showStatus(tr("Kein Weg zum Abspielen: Legen Sie einen Weg im Spielmodus oder "
                             "lassen Sie einen Rösselsprung berechnen."));
        return false;
    }
    if (path != m_path || cols != m_shown.cols() || rows != m_shown.rows()) {
        // A new path stands on the board whole.
        m_path = std::move(path);
        m_shown.start(cols, rows);
        m_moves = static_cast<int>(m_path.size());
    }
    return true;
}

void TourReplay::show(int moves) {
    m_moves = moves;
    knight::PathPosition position;
    for (int k = 1; k <= moves; ++k)
        position.moves.set(m_path[size_t(k - 1)], k);
    position.lastMove = moves;
    m_shown.setPosition(position);
    const QSize area = m_tools.board.areaSize();
    const auto draw = [this, shown = m_shown, area](Canvas& canvas) {
        // On a clean area: the path's antialiased tokens drawn twice would be darker.
        canvas.setPenColor(Qt::white);
        canvas.setBrushColor(Qt::white);
        canvas.setBrushStyle(Canvas::BrushStyle::Solid);
        canvas.rectangle(0, 0, area.width() + 1, area.height() + 1);
        BoardView view = makeBoardView(shown.cols(), shown.rows(), m_tools.images);
        view.path = &shown;
        paintKnightArea(canvas, area.width(), area.height(), view);
        if (m_pathShown())
            drawKnightPath(canvas,
                           boardOriginFor(area.width(), area.height(), shown.cols(), shown.rows()),
                           shown.cols(), shown.rows(), shown.path());
    };
    m_host.repaintBoard();
    draw(m_tools.board.canvas());
    m_tools.board.present();
    m_host.setBoardOverlay(
        {draw, [shown = m_shown] { return PuzzleTexts::position(shown); },
         [shown = m_shown](Square square) { return PuzzleTexts::square(shown, square, false); }});
    const int n = static_cast<int>(m_path.size());
    m_host.showStatus(moves == 0 ? tr("Zum Anfang: Der Weg hat %1 Züge.").arg(n)
                                 : tr("Zug %1 von %2: %3.")
                                       .arg(moves)
                                       .arg(n)
                                       .arg(QString::fromStdString(
                                           m_path[size_t(moves - 1)].text(m_shown.rows()))));
}

void TourReplay::play() {
    if (m_host.state().run != RunState::Idle || !takePath()) return;
    const int n = static_cast<int>(m_path.size());
    if (m_moves >= n) m_moves = 0;
    const RunningScope run(m_host);
    m_playing();
    m_tools.tempo.startRun();
    // At the fastest tempo the pauses are none: the path stands whole at once.
    for (int k = m_moves + 1; k <= n && !m_host.state().stopAsked(); ++k) {
        if (!m_tools.tempo.paced() && k < n) continue;
        show(k);
        m_tools.tempo.afterStep(m_path[size_t(k - 1)], true, m_host.state().run);
    }
}
