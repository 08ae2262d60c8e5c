// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls beside the lessons: the menus' letter keys and the fields, and the start
// button while "Lösen" or "Abspielen" plays.
#include "LessonFixture.h"

#include <QSignalSpy>
#include <QTimer>

class LessonControlsTest : public QObject {
    Q_OBJECT
private slots:
    void lettersTypedIntoFieldsStayThere_data();
    void lettersTypedIntoFieldsStayThere();
    void playsShowTheStopCaption_data();
    void playsShowTheStopCaption();
};

void LessonControlsTest::lettersTypedIntoFieldsStayThere_data() {
    QTest::addColumn<bool>("queens");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("action"); // the entry the letter is the key of
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text"); // the field's text afterwards
    // The number fields take any text typed (they say what is wrong with it), letters too.
    const struct {
        const char* row;
        bool queens;
        const char *field, *action, *typed, *text;
    } rows[] = {
        {"hint, start column", false, "startColumnEdit", "hintAction", "h", "h"},
        {"replay, start row", false, "startRowEdit", "replayPlayAction", "p", "p"},
        {"hint, width", false, "widthSpin", "hintAction", "h", "6h"},
        {"turn, size", true, "sizeSpin", "turnPlacementAction", "r", "6r"},
        {"mirror, size", true, "sizeSpin", "mirrorPlacementAction", "m", "6m"},
        {"classes, size", true, "sizeSpin", "classesAction", "w", "6w"},
        {"hint, size", true, "sizeSpin", "hintAction", "h", "6h"},
    };
    for (const auto& r : rows)
        QTest::newRow(r.row) << r.queens << QString::fromLatin1(r.field)
                             << QString::fromLatin1(r.action) << QString::fromLatin1(r.typed)
                             << QString::fromLatin1(r.text);
}

void LessonControlsTest::lettersTypedIntoFieldsStayThere() {
    QFETCH(bool, queens);
    QFETCH(QString, field);
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    Lesson f(queens ? ProgramMode::Queens : ProgramMode::KnightsTour);
    // Every entry able to act: a table listed, or a puzzle going on.
    if (queens) runQueens(f, 6);
    f.startPuzzle();
    QAction* entry = f.action(qPrintable(action));
    QVERIFY(entry->isEnabled());
    QSignalSpy fired(entry, &QAction::triggered);
    // Off the fields the letter is the entry's key, coming through the window system as a key
    // of the keyboard does.
    const auto press = [&] {
        QTest::keyClick(f.window->windowHandle(), typed[0].toLatin1());
        QCoreApplication::processEvents();
    };
    findBoardSurface(f.form(), "board")->setFocus();
    press();
    QCOMPARE(fired.count(), 1);
    auto* edit = f.form().findChild<QWidget*>(field);
    QVERIFY(edit);
    auto* line = qobject_cast<QLineEdit*>(edit);
    auto* number = qobject_cast<NumberField*>(edit);
    if (line) line->clear();
    if (number) number->setText(QStringLiteral("6"));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    press();
    QCOMPARE(fired.count(), 1);
    QCOMPARE(line ? line->text() : number->text(), text);
}

void LessonControlsTest::playsShowTheStopCaption_data() {
    QTest::addColumn<bool>("queens");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("idle");     // the start button's caption with nothing going on
    QTest::addColumn<QString>("finished"); // how the status line begins after a whole play
    QTest::newRow("queens, solve") << true << "solveAction"
                                   << "Simulation"
                                   << "Gelöst!";
    QTest::newRow("tour, solve") << false << "solveAction"
                                 << "Berechnung"
                                 << "Gelöst!";
    QTest::newRow("tour, replay") << false << "replayPlayAction"
                                  << "Berechnung"
                                  << "Zug 3 von 3";
}

void LessonControlsTest::playsShowTheStopCaption() {
    QFETCH(bool, queens);
    QFETCH(QString, action);
    QFETCH(QString, idle);
    QFETCH(QString, finished);
    Lesson f(queens ? ProgramMode::Queens : ProgramMode::KnightsTour);
    if (!queens) {
        findNumberField(f.form(), "widthSpin")->setText(QStringLiteral("5"));
        findNumberField(f.form(), "heightSpin")->setText(QStringLiteral("5"));
    }
    f.startPuzzle();
    if (!queens) // three moves to replay, or to go on from
        for (const Square& sq : {Square(1, 1), Square(3, 2), Square(5, 1)})
            f.click(sq, 5, 5);
    QVERIFY(f.trigger("tempo200"));
    QPushButton* start = findButton(f.form(), "startButton");
    QCOMPARE(start->text(), idle);
    // Under way, the button shows what a click on it does, and the click stops the play.
    QString during;
    QTimer::singleShot(300, start, [&] {
        during = start->text();
        start->click();
    });
    QVERIFY(f.trigger(qPrintable(action)));
    QCOMPARE(during, QStringLiteral("Abbruch"));
    QCOMPARE(start->text(), idle);
    QVERIFY2(!f.window->statusText().startsWith(finished), qPrintable(f.window->statusText()));
}

QTEST_MAIN(LessonControlsTest)
#include "test_lesson_controls.moc"
