// SPDX-License-Identifier: GPL-3.0-or-later
// The windows from the keyboard: the Tab order, the board's cursor and keys, Return on the
// start button and in the start fields, and the message of a solved puzzle. Keys go where a
// keyboard sends them, to the widget with the focus.
#include "WindowFixture.h"
#include "window/BoardCursor.h"

#include <QApplication>

namespace {

QWidget* focus() {
    return QApplication::focusWidget();
}

QString focusName() {
    return focus() ? focus()->objectName() : QString();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QVERIFY(focus());
    QTest::keyClick(focus(), key, modifiers);
}

// Tab until the control of that name has the focus (at most once round the window).
void tabTo(const char* name) {
    for (int i = 0; i < 20 && focusName() != QLatin1String(name); ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focusName(), QLatin1String(name));
}

// The cursor starts on the top-left square; the arrows move it from where it is.
void moveCursor(Square& cursor, Square to) {
    for (; cursor.col < to.col; ++cursor.col)
        press(Qt::Key_Right);
    for (; cursor.col > to.col; --cursor.col)
        press(Qt::Key_Left);
    for (; cursor.row < to.row; ++cursor.row)
        press(Qt::Key_Down);
    for (; cursor.row > to.row; --cursor.row)
        press(Qt::Key_Up);
}

// The squares of a knight's tour of the 5 x 5 board, column and row from 1, in the order taken.
const Square FiveByFiveTour[] = {{1, 1}, {2, 3}, {1, 5}, {3, 4}, {5, 5}, {4, 3}, {5, 1},
                                 {3, 2}, {1, 3}, {2, 1}, {4, 2}, {5, 4}, {3, 5}, {1, 4},
                                 {2, 2}, {4, 1}, {5, 3}, {4, 5}, {2, 4}, {1, 2}, {3, 1},
                                 {5, 2}, {3, 3}, {2, 5}, {4, 4}};

const BoardCursor& cursorView(const GameForm& w) {
    return *findControl<BoardCursor>(w, "boardCursor");
}

QRect squareOnScreen(const BoardOrigin& o, Square sq) {
    const SquareBox box = squareRect(o, sq);
    return {QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1)};
}

QImage boardSurface(GameForm& w) {
    return findBoardSurface(w, "board")->surface().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    // Tab goes through the settings from top to bottom, then to the board, and round again;
    // Shift+Tab goes back the same way. No stop is a control that is hidden or shows no focus:
    // the table only once it lists placements, the description never.
    void tabOrderFollowsTheScreen_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<bool>("tableFilled");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("queens") << ProgramMode::Queens << false
                                << QStringList{"sizeSpin",       "startButton", "puzzleCheck",
                                               "animationCheck", "tableCheck",  "superQueensCheck",
                                               "board"};
        QTest::newRow("queens with a table")
            << ProgramMode::Queens << true
            << QStringList{"sizeSpin",   "startButton",      "puzzleCheck",   "animationCheck",
                           "tableCheck", "superQueensCheck", "placementList", "board"};
        QTest::newRow("knight") << ProgramMode::KnightsTour << false
                                << QStringList{"widthSpin",        "heightSpin",
                                               "startColumnEdit",  "startRowEdit",
                                               "startButton",      "puzzleCheck",
                                               "heuristicCheck",   "gapSearchCheck",
                                               "noAnimationCheck", "board"};
    }
    void tabOrderFollowsTheScreen() {
        QFETCH(ProgramMode, mode);
        QFETCH(bool, tableFilled);
        QFETCH(QStringList, names);
        WindowFixture f(mode);
        // The window opens with the focus on the first control.
        QCOMPARE(focusName(), names.first());
        if (tableFilled) {
            typeText(findNumberField(*f.window, "sizeSpin"), QStringLiteral("4"));
            QTest::mouseClick(findButton(*f.window, "startButton"), Qt::LeftButton);
            QCOMPARE(findList(*f.window, "placementList")->count(), 2);
            f.window->findChild<QWidget*>(names.first())->setFocus(); // the click moved it
        }
        QStringList forward;
        for (int i = 0; i < names.size(); ++i) {
            press(Qt::Key_Tab);
            forward << focusName();
        }
        QCOMPARE(forward, names.mid(1) + names.mid(0, 1));
        QStringList backward;
        for (int i = 0; i < names.size(); ++i) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            backward << focusName();
        }
        QStringList reversed(names.rbegin(), names.rend());
        QCOMPARE(backward, reversed);
    }

    // The placing puzzle from the first key to the solved board, and the placement then found
    // in the table of a run.
    void queensPuzzlePlayedWithKeysAlone() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        tabTo("puzzleCheck");
        press(Qt::Key_Space);
        QVERIFY(shownPuzzle(w).playing);
        tabTo("board");
        const QString placement = QStringLiteral("15863724");
        Square cursor(1, 1);
        for (int row = 1; row <= 8; ++row) {
            QCOMPARE(f.messages.size(), 1); // only the prompt so far
            moveCursor(cursor, Square(placement[row - 1].digitValue(), row));
            press(row % 2 ? Qt::Key_Space : Qt::Key_Return);
        }
        for (int row = 1; row <= 8; ++row)
            for (int col = 1; col <= 8; ++col)
                QCOMPARE(shownPuzzle(w).queenAt(Square(col, row)),
                         col == placement[row - 1].digitValue());
        QCOMPARE(f.messages,
                 (QStringList{"Positionieren Sie 8 Damen auf dem Spielfeld!",
                              "Gelöst! Keine der 8 Damen ist bedroht. In der Belegungstabelle "
                              "steht diese Stellung als 15863724."}));
        // Return on the start button runs the search, whose table lists the placement.
        tabTo("startButton");
        press(Qt::Key_Return);
        QVERIFY(!shownPuzzle(w).playing);
        QCOMPARE(findLabel(w, "placementCount")->text(), QStringLiteral("92"));
        PlacementList* table = findList(w, "placementList");
        QStringList listed;
        for (int i = 0; i < table->count(); ++i)
            listed << table->item(i);
        QVERIFY(listed.contains(placement));
    }

    // The path puzzle from the first key to a complete tour of the 5 x 5 board.
    void knightPuzzlePlayedWithKeysAlone() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        tabTo("widthSpin");
        typeText(focus(), QStringLiteral("5"));
        press(Qt::Key_Tab);
        typeText(focus(), QStringLiteral("5"));
        QCOMPARE(shownPuzzle(w).boardCols, 5);
        QCOMPARE(shownPuzzle(w).boardRows, 5);
        tabTo("puzzleCheck");
        press(Qt::Key_Space);
        QVERIFY(shownPuzzle(w).playing);
        tabTo("board");
        Square cursor(1, 1);
        int move = 0;
        for (const Square sq : FiveByFiveTour) {
            QCOMPARE(f.messages.size(), 1); // only the prompt so far
            moveCursor(cursor, sq);
            press(move % 2 ? Qt::Key_Return : Qt::Key_Space);
            QCOMPARE(shownPuzzle(w).moveAt(sq), ++move);
        }
        QCOMPARE(shownPuzzle(w).lastMove, 25);
        QCOMPARE(f.messages, (QStringList{"Markieren Sie einen vollständigen Springerzug!",
                                          "Gelöst! Ihr Springerzug ist vollständig: Er betritt "
                                          "alle 25 Felder genau einmal. Es ist ein offener "
                                          "Springerweg: Vom letzten Feld führt kein "
                                          "Springerzug zurück zum ersten."}));
        // Space on a taken square takes the path back, as a click does: no longer solved.
        press(Qt::Key_Space);
        QCOMPARE(shownPuzzle(w).lastMove, 24);
        press(Qt::Key_Space);
        QCOMPARE(shownPuzzle(w).lastMove, 25);
        QCOMPARE(f.messages.size(), 3);
        QCOMPARE(f.messages.last(), f.messages.at(1));
    }

    // N jumps to the next square the path may take, in reading order and round.
    void nJumpsToTheNextCandidate() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        findNumberField(w, "widthSpin")->setText(QStringLiteral("5"));
        findNumberField(w, "heightSpin")->setText(QStringLiteral("5"));
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        tabTo("board");
        const BoardOrigin o = f.origin(5, 5);
        QCOMPARE(cursorView(w).square(), squareOnScreen(o, Square(1, 1)));
        press(Qt::Key_Space); // takes 1,1: the candidates are 3,2 and 2,3
        for (const Square expected : {Square(3, 2), Square(2, 3), Square(3, 2)}) {
            press(Qt::Key_N);
            QCOMPARE(cursorView(w).square(), squareOnScreen(o, expected));
        }
        press(Qt::Key_Space);
        QCOMPARE(shownPuzzle(w).moveAt(Square(3, 2)), 2);
    }

    // The arrows stop at the edges; a smaller board puts the cursor on its top-left square.
    // The cursor shows on the square the board's painting puts there.
    void cursorStaysOnTheBoard() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        tabTo("board");
        press(Qt::Key_Up);
        press(Qt::Key_Left);
        QCOMPARE(cursorView(w).square(), squareOnScreen(f.origin(8, 8), Square(1, 1)));
        for (int i = 0; i < 10; ++i) {
            press(Qt::Key_Right);
            press(Qt::Key_Down);
        }
        QCOMPARE(cursorView(w).square(), squareOnScreen(f.origin(8, 8), Square(8, 8)));
        press(Qt::Key_N); // the placing puzzle has nothing to jump to
        QCOMPARE(cursorView(w).square(), squareOnScreen(f.origin(8, 8), Square(8, 8)));
        typeText(findNumberField(w, "sizeSpin"), QStringLiteral("5")); // ends the puzzle
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        findBoardSurface(w, "board")->setFocus();
        QCOMPARE(cursorView(w).square(), squareOnScreen(f.origin(5, 5), Square(1, 1)));
        press(Qt::Key_Space);
        QVERIFY(shownPuzzle(w).queenAt(Square(1, 1)));
        QVERIFY(!shownPuzzle(w).queenAt(Square(5, 5)));
    }

    // "Neues Spiel" and a board of another size start the cursor on the top-left square again,
    // wherever the keys had moved it, in both windows.
    void cursorStartsTopLeftOnANewGameOrBoard_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QString>("field"); // the size typed, or none for "Neues Spiel"
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::newRow("queens, new game") << ProgramMode::Queens << "" << 8 << 8;
        QTest::newRow("queens, larger board") << ProgramMode::Queens << "sizeSpin" << 10 << 10;
        QTest::newRow("queens, smaller board") << ProgramMode::Queens << "sizeSpin" << 6 << 6;
        QTest::newRow("knight, new game") << ProgramMode::KnightsTour << "" << 8 << 8;
        QTest::newRow("knight, wider board") << ProgramMode::KnightsTour << "widthSpin" << 11 << 8;
        QTest::newRow("knight, lower board") << ProgramMode::KnightsTour << "heightSpin" << 8 << 5;
    }
    void cursorStartsTopLeftOnANewGameOrBoard() {
        QFETCH(ProgramMode, mode);
        QFETCH(QString, field);
        QFETCH(int, cols);
        QFETCH(int, rows);
        WindowFixture f(mode);
        GameForm& w = *f.window;
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        tabTo("board");
        Square cursor(1, 1);
        moveCursor(cursor, Square(4, 3));
        QCOMPARE(cursorView(w).square(), squareOnScreen(f.origin(8, 8), Square(4, 3)));
        if (field.isEmpty()) {
            w.newGame();
        } else {
            // A size typed ends the puzzle; it is switched on again on the new board.
            typeText(w.findChild<NumberField*>(field),
                     QString::number(field == "heightSpin" ? rows : cols));
            QVERIFY(!shownPuzzle(w).playing);
            findCheckBox(w, "puzzleCheck")->setChecked(true);
            findBoardSurface(w, "board")->setFocus();
        }
        QVERIFY(shownPuzzle(w).playing);
        QCOMPARE(cursorView(w).square(), squareOnScreen(f.origin(cols, rows), Square(1, 1)));
        press(Qt::Key_Space);
        const WindowFixture::Shown shown = shownPuzzle(w);
        QVERIFY(mode == ProgramMode::Queens ? shown.queenAt(Square(1, 1))
                                            : shown.moveAt(Square(1, 1)) == 1);
        QVERIFY(!shown.queenAt(Square(4, 3)) && shown.moveAt(Square(4, 3)) == 0 &&
                !shown.candidateAt(Square(4, 3)));
        if (mode == ProgramMode::KnightsTour) QVERIFY(shown.candidateAt(Square(2, 3)));
    }

    // The focus frame and the cursor are on the screen only, never in the board's surface (so
    // neither in its pictures): the frame while the board has the focus, the cursor also only
    // while a puzzle is on. Without the focus the screen shows exactly the surface.
    void cursorIsOnTheScreenOnly() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        BoardSurface* board = findBoardSurface(w, "board");
        const QRect all = board->rect();
        const QColor highlight = cursorView(w).palette().color(QPalette::Highlight);
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        QCoreApplication::processEvents();
        const QImage surface = boardSurface(w);
        QCOMPARE(f.screen(all), surface);

        tabTo("board");
        QCoreApplication::processEvents();
        const QImage focused = f.screen(all);
        QCOMPARE(boardSurface(w), surface);
        const QRect cursor = squareOnScreen(f.origin(8, 8), Square(1, 1));
        QCOMPARE(focused.pixelColor(0, 0), highlight); // the frame
        QCOMPARE(focused.pixelColor(all.width() / 2, all.height() - 1), highlight);
        QCOMPARE(focused.pixelColor(cursor.left() + 3, cursor.center().y()), highlight);
        QCOMPARE(focused.pixelColor(cursor.left(), cursor.center().y()), QColor(Qt::black));
        QCOMPARE(focused.pixelColor(cursor.center()), surface.pixelColor(cursor.center()));

        // The puzzle off: the frame stays, the cursor goes.
        findCheckBox(w, "puzzleCheck")->setChecked(false);
        QCoreApplication::processEvents();
        const QImage framed = f.screen(all);
        QCOMPARE(framed.pixelColor(0, 0), highlight);
        QCOMPARE(framed.pixelColor(cursor.left() + 3, cursor.center().y()),
                 surface.pixelColor(cursor.left() + 3, cursor.center().y()));

        // The focus elsewhere: nothing but the surface.
        press(Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(f.screen(all), boardSurface(w));
        QCOMPARE(boardSurface(w), surface);
    }

    // Return on a start button starts its run; in a start field it writes back the square a run
    // would take (a whole number off the board becomes 1, other text stays for the run to
    // report); in a size field it shows the size the board has taken. No field starts a run.
    void returnStartsOnlyFromTheButton() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        const QImage before = boardSurface(w);
        const struct {
            const char* field;
            const char* typed;
            const char* applied;
        } rows[] = {{"startColumnEdit", "9", "1"}, {"startColumnEdit", "+3", "3"},
                    {"startRowEdit", "0", "1"},    {"startRowEdit", "abc", "abc"},
                    {"startRowEdit", "8", "8"},    {"widthSpin", "20", "18"},
                    {"heightSpin", "7.5", "4"}};
        for (const auto& row : rows) {
            QWidget* field = w.findChild<QWidget*>(QLatin1String(row.field));
            field->setFocus();
            typeText(field, QString::fromLatin1(row.typed));
            press(Qt::Key_Return);
            const QString shown = qobject_cast<QLineEdit*>(field)
                                      ? qobject_cast<QLineEdit*>(field)->text()
                                      : qobject_cast<NumberField*>(field)->text();
            QCOMPARE(shown, QLatin1String(row.applied));
            QCOMPARE(focusName(), QLatin1String(row.field));
        }
        QVERIFY(f.messages.isEmpty());
        QVERIFY(shownPuzzle(w).stopped && !w.running());
        QCOMPARE(shownPuzzle(w).boardCols, 18);
        QCOMPARE(shownPuzzle(w).boardRows, 4);
        QVERIFY(boardSurface(w) != before); // the new board, but no tour on it
        const QImage board18x4 = boardSurface(w);
        findLineEdit(w, "startRowEdit")->setText(QStringLiteral("2"));
        findButton(w, "startButton")->setFocus();
        press(Qt::Key_Return);
        QVERIFY(shownPuzzle(w).stopped && !w.running());
        QVERIFY(boardSurface(w) != board18x4); // the tour's move numbers
        QCOMPARE(findLineEdit(w, "startColumnEdit")->text(), QStringLiteral("3"));
    }

    // The message names the solved placement in the table's form; as "Superdamen" a knight's
    // move between two queens crosses them out, so that board is not solved.
    void solvedQueensNamedByTheirTableEntry_data() {
        QTest::addColumn<QString>("placement");
        QTest::addColumn<bool>("superQueens");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::newRow("4") << "2413" << false
                           << "Gelöst! Keine der 4 Damen ist bedroht. In der Belegungstabelle "
                              "steht diese Stellung als 2413.";
        QTest::newRow("8 as Superdamen") << "15863724" << true << "";
        QTest::newRow("10 as Superdamen")
            << "369147A258" << true
            << "Gelöst! Keine der 10 Superdamen ist bedroht. In der Belegungstabelle steht "
               "diese Stellung als 369147A258.";
    }
    void solvedQueensNamedByTheirTableEntry() {
        QFETCH(QString, placement);
        QFETCH(bool, superQueens);
        QFETCH(QString, message);
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        const int n = int(placement.size());
        typeText(findNumberField(w, "sizeSpin"), QString::number(n));
        findCheckBox(w, "superQueensCheck")->setChecked(superQueens);
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        const BoardOrigin o = f.origin(n, n);
        for (int row = 1; row <= n; ++row)
            f.clickBoard(WindowFixture::squareCentre(
                o, Square(QStringLiteral("123456789A").indexOf(placement[row - 1]) + 1, row)));
        QCOMPARE(f.messages.size(), message.isEmpty() ? 1 : 2);
        if (!message.isEmpty()) QCOMPARE(f.messages.last(), message);
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
