// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/GameMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

QAction* addAction(QMenu* menu, QWidget* window, const QString& text, const char* objectName,
                   const QList<QKeySequence>& keys = {}) {
    return addWindowAction(*menu, *window, text, objectName, keys);
}

// The key the program promises first, then the platform's standard keys for the action.
QList<QKeySequence> keys(const QKeySequence& promised, QKeySequence::StandardKey standard) {
    QList<QKeySequence> all{promised};
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
        if (key != promised) all << key;
    return all;
}

} // namespace

QAction* addWindowAction(QMenu& menu, QWidget& window, const QString& text, const char* objectName,
                         const QList<QKeySequence>& keys) {
    auto* action = new QAction(text, &window);
    action->setObjectName(QLatin1String(objectName));
    action->setShortcuts(keys);
    // The key works wherever the focus is in the window, also with the menu bar closed.
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    menu.addAction(action);
    return action;
}

QList<QAction*> GameMenu::gameActions() const {
    return {newGame,     undo,        redo,  hint,    solve,
            savePicture, copyPicture, print, savePdf, saveWorksheet};
}

GameMenu buildGameMenu(QMenuBar* bar, QWidget* window) {
    GameMenu m;
    m.game = bar->addMenu(QCoreApplication::translate("GameMenu", "&Spiel"));
    m.game->setObjectName(QStringLiteral("gameMenu"));
    m.newGame = addAction(m.game, window, QCoreApplication::translate("GameMenu", "&Neues Spiel"),
                          "newGameAction", QKeySequence::keyBindings(QKeySequence::New));
    m.game->addSeparator();
    m.undo = addAction(m.game, window, QCoreApplication::translate("GameMenu", "&Rückgängig"),
                       "undoAction", QKeySequence::keyBindings(QKeySequence::Undo));
    m.redo = addAction(m.game, window, QCoreApplication::translate("GameMenu", "&Wiederholen"),
                       "redoAction",
                       keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo));
    m.hint = addAction(m.game, window, QCoreApplication::translate("GameMenu", "&Hinweis"),
                       "hintAction", {QKeySequence(Qt::Key_H)});
    m.solve = addAction(m.game, window, QCoreApplication::translate("GameMenu", "&Lösen"),
                        "solveAction", {QKeySequence(Qt::CTRL | Qt::Key_L)});
    m.game->addSeparator();
    m.savePicture =
        addAction(m.game, window, QCoreApplication::translate("GameMenu", "Bild &speichern…"),
                  "savePictureAction", QKeySequence::keyBindings(QKeySequence::Save));
    m.copyPicture =
        addAction(m.game, window, QCoreApplication::translate("GameMenu", "Bild &kopieren"),
                  "copyPictureAction", QKeySequence::keyBindings(QKeySequence::Copy));
    m.print = addAction(m.game, window, QCoreApplication::translate("GameMenu", "&Drucken…"),
                        "printAction", QKeySequence::keyBindings(QKeySequence::Print));
    m.savePdf =
        addAction(m.game, window, QCoreApplication::translate("GameMenu", "Als &PDF speichern…"),
                  "savePdfAction", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)});
    m.saveWorksheet = addAction(
        m.game, window, QCoreApplication::translate("GameMenu", "&Arbeitsblatt als PDF speichern…"),
        "saveWorksheetAction", {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P)});
    m.game->addSeparator();
    m.quit = addAction(m.game, window, QCoreApplication::translate("GameMenu", "&Beenden"),
                       "quitAction", keys(QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence::Quit));
    m.quit->setMenuRole(QAction::QuitRole);

    // Further menus (such as the animation's) go here, before the help.
    m.help = bar->addMenu(QCoreApplication::translate("GameMenu", "&Hilfe"));
    m.help->setObjectName(QStringLiteral("helpMenu"));
    m.rules = addAction(m.help, window, QCoreApplication::translate("GameMenu", "&Spielregeln"),
                        "rulesAction", QKeySequence::keyBindings(QKeySequence::HelpContents));
    m.shortcuts =
        addAction(m.help, window, QCoreApplication::translate("GameMenu", "&Tastenkürzel"),
                  "shortcutsAction");
    m.help->addSeparator();
    m.about = addAction(m.help, window,
                        QCoreApplication::translate("GameMenu", "&Über Acht-Damen-Problem"),
                        "aboutAction");
    m.about->setMenuRole(QAction::AboutRole);
    return m;
}

QMenu* addMenuBeforeHelp(QMenuBar* bar, const GameMenu& menu, const QString& title) {
    auto* added = new QMenu(title, bar);
    bar->insertMenu(menu.help->menuAction(), added);
    return added;
}
