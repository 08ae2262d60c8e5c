// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "window/GameMenu.h"
#include "window/ProgramMode.h"
#include "window/TempoMenu.h"

#include <QMainWindow>

class ElidedLabel;
class MainWindow;

// What a program shows: the menu bar above the form (MainWindow at its designed 1008 x 729),
// the status line below it. The form keeps the game; this window offers its actions, enables
// them by the form's state and shows the form's status texts.
class ProgramWindow : public QMainWindow {
    Q_OBJECT
public:
    // The form showing that mode.
    explicit ProgramWindow(ProgramMode mode, QWidget* parent = nullptr);
    ~ProgramWindow() override;

    MainWindow& form() const { return *m_form; }
    const GameMenu& menu() const { return m_menu; }
    // The status line's text, whole.
    QString statusText() const;

    // The place and the options the form had when last closed (see MainWindow::restorePlace);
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
    // Each action enabled exactly when it can act now.
    void updateActions();
    // A window of text next to this one that leaves the game going on.
    void showTextWindow(const char* objectName, const QString& title, const QString& text);

    MainWindow* m_form;
    GameMenu m_menu;
    TempoMenu m_tempoMenu;
    ElidedLabel* m_status;
};
