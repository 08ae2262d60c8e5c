// SPDX-License-Identifier: GPL-3.0-or-later
// A run switched to single steps stops where it stands: the board keeps its position, each F8
// shows one step from there, and a timed tempo lets it run on to the result of the fastest run.
#include "WindowFixture.h"
#include "window/MainWindow.h"
#include "window/Tempo.h"

#include <QAccessible>

namespace {

// The path the board's description names while a tour run goes on ("1 B5, 2 D4, ..."), or
// empty.
QString describedPath(GameForm& w) {
    const QString text = QAccessible::queryAccessibleInterface(findBoardSurface(w, "board"))
                             ->text(QAccessible::Description);
    const qsizetype at = text.indexOf(QStringLiteral(": "));
    return at < 0 ? QString() : text.mid(at + 2).chopped(1);
}

void setUpTour(GameForm& w) {
    typeText(findNumberField(w, "widthSpin"), QStringLiteral("5"));
    typeText(findNumberField(w, "heightSpin"), QStringLiteral("5"));
    typeText(findLineEdit(w, "startColumnEdit"), QStringLiteral("2"));
    findCheckBox(w, "gapSearchCheck")->setChecked(true);
}

} // namespace

class TestTempoSwitch : public QObject {
    Q_OBJECT
private slots:
    void singleStepsDuringARunKeepThePosition() {
        // From B5 there is no tour: the fastest run takes back thousands of moves.
        WindowFixture fastest(ProgramMode::KnightsTour);
        setUpTour(*fastest.window);
        findButton(*fastest.window, "startButton")->click();
        const QString fastestEnd = fastest.window->statusText();
        QCOMPARE(fastestEnd, QStringLiteral("Von B5 aus gibt es keinen Rösselsprung."));

        QApplication::setQuitOnLastWindowClosed(false);
        MainWindow window(ProgramMode::KnightsTour);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        GameForm& w = window.form();
        setUpTour(w);
        Tempo& tempo = w.tempo();
        QString atSwitch, atFirstWait;
        int yields = 0, steps = 0, presses = 0;
        bool onePerPress = true;
        duringRun(
            w, [&] { return ++yields == 500; },
            [&] {
                atSwitch = describedPath(w);
                tempo.setPauseMs(Tempo::SingleStep);
            });
        QObject::connect(&tempo, &Tempo::stepped, &w, [&] { ++steps; });
        QObject::connect(&tempo, &Tempo::explained, &w, [&] { ++steps; });
        QTimer presser;
        presser.setInterval(0);
        QObject::connect(&presser, &QTimer::timeout, &w, [&] {
            if (!tempo.waiting()) return;
            if (atFirstWait.isNull()) atFirstWait = describedPath(w);
            onePerPress = onePerPress && steps == presses + 1;
            if (presses == 20) {
                tempo.setPauseMs(Tempo::Fastest); // runs on by itself
                return;
            }
            ++presses;
            QTest::keyClick(&window, Qt::Key_F8);
        });
        presser.start();
        findButton(w, "startButton")->click();
        QVERIFY(!atSwitch.isEmpty());
        // The run waits at the next square it enters, after taking back what it had to: the
        // path up to that square is the path of the moment of the switch.
        const QStringList before = atSwitch.split(QStringLiteral(", "));
        const QStringList first = atFirstWait.split(QStringLiteral(", "));
        QVERIFY2(first.size() >= 2 && first.size() <= before.size() + 1,
                 qPrintable(atSwitch + QStringLiteral(" / ") + atFirstWait));
        QCOMPARE(first.mid(0, first.size() - 1), before.mid(0, first.size() - 1));
        QCOMPARE(presses, 20);
        QVERIFY(onePerPress);
        QCOMPARE(w.statusText(), fastestEnd);
        QVERIFY(!w.running());
    }
};

QTEST_MAIN(TestTempoSwitch)
#include "test_tempo_switch.moc"
