// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "knight/PathPuzzle.h"
#include "util/Square.h"

#include <QCoreApplication>
#include <QList>
#include <functional>
#include <vector>

class ModeHost;
class QAction;
class QMenu;
class QWidget;
struct ModeTools;

// The knight window's replay in the menu "Ansicht": a path shown move by move on the board, from
// the empty board to its last move ("Zum Anfang", "Zurück", "Vor", "Zum Ende"), and played
// through at the tempo ("Abspielen"). The path is the puzzle's while one is on, else the tour
// the last run found.
class TourReplay {
    Q_DECLARE_TR_FUNCTIONS(TourReplay)
public:
    // path gives the path to replay and its board (cols, rows) when asked.
    using PathSource = std::function<std::vector<Square>(int& cols, int& rows)>;
    // pathShown says whether the path is drawn as a line too; playing is told when a play
    // starts, which the start button stops as it stops a run.
    TourReplay(ModeHost& host, const ModeTools& tools, PathSource path,
               std::function<bool()> pathShown, std::function<void()> playing);

    // The entries into menu, their keys working in window; the actions in the menu's order.
    QList<QAction*> build(QMenu& menu, QWidget& window);
    void updateActions(bool idle);

private:
    // The path taken afresh from its source; false (and the status line says so) without one.
    bool takePath();
    // The board with the path's first moves moves on it.
    void show(int moves);
    void play();

    ModeHost& m_host;
    const ModeTools& m_tools;
    PathSource m_source;
    std::function<bool()> m_pathShown;
    std::function<void()> m_playing;
    std::vector<Square> m_path;
    knight::PathPuzzle m_shown; // the path up to the move shown, painted as the puzzle is
    int m_moves = 0;
    QList<QAction*> m_actions;
};
