// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's main window in either mode, shown, with message boxes recorded instead of
// shown, and its actions triggered by their names as the menus trigger them.
#include "WindowFixture.h"
#include "window/MainWindow.h"

#include <QAction>

struct Lesson {
    std::unique_ptr<MainWindow> window;
    QStringList messages;
    MessageSink previousSink;

    explicit Lesson(ProgramMode mode) {
        setEventInterval(0);
        QApplication::setQuitOnLastWindowClosed(false);
        previousSink = setMessageSink([this](const QString& text) { messages << text; });
        window = std::make_unique<MainWindow>(mode);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
    }
    ~Lesson() { setMessageSink(previousSink); }

    GameForm& form() const { return window->form(); }
    QAction* action(const char* name) const {
        auto* found = window->findChild<QAction*>(QLatin1String(name));
        if (!found) qFatal("no action %s", name);
        return found;
    }
    bool trigger(const char* name) const {
        QAction* a = action(name);
        if (!a->isEnabled()) return false;
        a->trigger();
        QCoreApplication::processEvents();
        return true;
    }
    // A click on square (column, row from the top) of the board of cols x rows squares.
    void click(Square sq, int cols, int rows) const {
        BoardSurface* board = findBoardSurface(form(), "board");
        const QSize area = board->areaSize();
        const BoardOrigin o = boardOriginFor(area.width(), area.height(), cols, rows);
        const QPoint centre = WindowFixture::squareCentre(o, sq);
        QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier,
                          board->fromArea(QRectF(centre, QSizeF(1, 1))).center().toPoint());
    }
    void startPuzzle() const {
        setOptOutAnswer(true);
        QVERIFY(trigger("newGameAction"));
        setOptOutAnswer(false);
    }
};

// The table of every placement of the n x n board, by a run of the window without animation.
inline void runQueens(const Lesson& f, int n) {
    findNumberField(f.form(), "sizeSpin")->setText(QString::number(n));
    findCheckBox(f.form(), "animationCheck")->setChecked(false);
    findButton(f.form(), "startButton")->click();
    QTRY_VERIFY(!f.form().running());
}
