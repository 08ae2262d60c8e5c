// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "window/GameMenu.h"
#include "window/ProgramMode.h"
#include "window/TempoMenu.h"

#include <QMainWindow>

class ElidedLabel;
class GameForm;

// What a program shows: the menu bar above the form (GameForm at its designed 1008 x 729),
// the status line below it. The form keeps the game; this window offers its actions, enables
// them by the form's state and shows the form's status texts.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The form showing that mode.
    explicit MainWindow(ProgramMode mode, QWidget* parent = nullptr);
    ~MainWindow() override;

    GameForm& form() const { return *m_form; }
    const GameMenu& menu() const { return m_menu; }
    // The status line's text, whole.
    QString statusText() const;

    // The place and the options the form had when last closed (see GameForm::restorePlace);
    // false when no place is stored.
    bool restorePlace();
    // Without a place to restore: as the form places its window the first time.
    void placeForFirstStart();

public slots:
    void showRules();
    void showShortcuts();
    void showAbout();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // What the help says of the mode's entries of "Ansicht" (empty where it has none).
    QString viewHelp() const;
    // Each action enabled exactly when it can act now.
    void updateActions();
    // A window of text next to this one that leaves the game going on.
    void showTextWindow(const char* objectName, const QString& title, const QString& text);

    GameForm* m_form;
    GameMenu m_menu;
    TempoMenu m_tempoMenu;
    QList<QAction*> m_viewActions; // the mode's entries of "Ansicht"
    ElidedLabel* m_status;
};
