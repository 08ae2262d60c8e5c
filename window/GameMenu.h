// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;
class QWidget;

// The program window's menu bar: the menus and their actions with their keys. Who acts on an
// action connects to it; this file only builds them.
struct GameMenu {
    QMenu* game = nullptr; // "Spiel"
    QMenu* help = nullptr; // "Hilfe", always the last menu
    QAction* newGame = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* hint = nullptr;
    QAction* solve = nullptr;
    QAction* savePicture = nullptr;
    QAction* copyPicture = nullptr;
    QAction* print = nullptr;
    QAction* savePdf = nullptr;
    QAction* saveWorksheet = nullptr;
    QAction* quit = nullptr;
    QAction* rules = nullptr;
    QAction* shortcuts = nullptr;
    QAction* about = nullptr;

    // The actions that act on the game: all but "Beenden" and the help, disabled during a run.
    QList<QAction*> gameActions() const;
};

// Builds the menus into bar; the actions belong to window, so their keys work wherever the
// focus is in it. A further menu goes between the game's and the help's: addMenuBeforeHelp().
GameMenu buildGameMenu(QMenuBar* bar, QWidget* window);

// An action captioned text into menu, named objectName, with keys that work wherever the focus
// is in window (also with the menu bar closed).
QAction* addWindowAction(QMenu& menu, QWidget& window, const QString& text, const char* objectName,
                         const QList<QKeySequence>& keys = {});

// A new menu titled title, placed before "Hilfe".
QMenu* addMenuBeforeHelp(QMenuBar* bar, const GameMenu& menu, const QString& title);
