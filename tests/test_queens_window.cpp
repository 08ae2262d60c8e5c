// SPDX-License-Identifier: GPL-3.0-or-later
// The queens mode as a person uses it: runs, stops, the table and its replay, the placing puzzle.
#include "WindowFixture.h"
#include "board/Geometry.h"
#include "queens/PlacementText.h"
#include "widgets/NumberField.h"

#include "widgets/PlacementList.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace {

QStringList listItems(const PlacementList* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i);
    return items;
}

// The 1-based column of the token drawn in each row (0: none), read from the ring's black
// outer pixel in the token's top row, which no square shows.
QList<int> tokenColumns(WindowFixture& f, int n) {
    const BoardOrigin o = f.origin(n, n);
    QList<int> columns;
    for (int row = 1; row <= n; ++row) {
        int found = 0;
        for (int col = 1; col <= n; ++col)
            if (f.pixel(WindowFixture::squareCorner(o, {col, row}) + QPoint(8 + 12, 8)) == Black)
                found = found ? -1 : col;
        columns << found;
    }
    return columns;
}

void startRun(GameForm& w, int n, bool superQueens = false) {
    findNumberField(w, "sizeSpin")->setText(QString::number(n));
    findCheckBox(w, "superQueensCheck")->setChecked(superQueens);
    QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
}

} // namespace

class QueensWindowTest : public QObject {
    Q_OBJECT
private slots:
    void completeRunCountsListsAndEndsIdle() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        startRun(w, 8);
        QVERIFY(shownPuzzle(w).stopped);
        QVERIFY(!w.running());
        QCOMPARE(findButton(w, "startButton")->text(), QStringLiteral("Simulation"));
        QCOMPARE(findLabel(w, "placementCount")->text(), QStringLiteral("92"));
        QCOMPARE(findLabel(w, "timeLabel")->text(),
                 QStringLiteral("0,00 s")); // fewer than 2000: left as it was
        QCOMPARE(findList(w, "placementList")->count(), 92);
        QCOMPARE(findList(w, "placementList")->item(0), QStringLiteral("15863724"));
        QCOMPARE(findList(w, "placementList")->item(91), QStringLiteral("84136275"));
        QVERIFY(findList(w, "placementList")->itemIndex() == -1);
        // The animation leaves one token per row: the last placement recorded, which is
        // also the search's last with its first queen in column 4.
        const QList<int> columns = tokenColumns(f, 8);
        QCOMPARE(columns.size(), 8);
        QCOMPARE(columns.first(), 4);
        QVERIFY(!columns.contains(0) && !columns.contains(-1));
    }

    void runsOfSeveralSizes_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("superQueens");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("table");
        QTest::newRow("4") << 4 << false << "2" << QStringList{"2413", "3142"};
        QTest::newRow("5 super") << 5 << true << "0" << QStringList{};
        QTest::newRow("10 super") << 10 << true << "4"
                                  << QStringList{"369147A258", "4815926A37", "73A6295184",
                                                 "852A741963"};
    }
    void runsOfSeveralSizes() {
        QFETCH(int, n);
        QFETCH(bool, superQueens);
        QFETCH(QString, count);
        QFETCH(QStringList, table);
        WindowFixture f(ProgramMode::Queens);
        startRun(*f.window, n, superQueens);
        QCOMPARE(findLabel(*f.window, "placementCount")->text(), count);
        QCOMPARE(listItems(findList(*f.window, "placementList")), table);
    }

    void progressLabelsAtTwoThousand() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        startRun(w, 4); // a table that the next run must empty
        findCheckBox(w, "animationCheck")->setChecked(false);
        findCheckBox(w, "tableCheck")->setChecked(false);
        startRun(w, 11);
        QCOMPARE(findLabel(w, "placementCount")->text(), QStringLiteral("2680"));
        // Seconds with at most one decimal, a full stop and no trailing zero ("0.8 s", "3 s").
        QVERIFY2(QRegularExpression(QStringLiteral("^(0|[1-9]\\d*)(\\.\\d)? s$"))
                     .match(findLabel(w, "timeLabel")->text())
                     .hasMatch(),
                 qPrintable(findLabel(w, "timeLabel")->text()));
        QVERIFY(!findLabel(w, "timeLabel")->text().endsWith(QStringLiteral(".0 s")));
        QCOMPARE(findList(w, "placementList")->count(), 0); // no table without "Belegungstabelle"
        // Without animation the board stays as the start repainted it.
        QVERIFY(tokenColumns(f, 11).count(0) == 11);
    }

    // Whenever other handlers can look, the animation shows the placement found last. The search
    // meets the placements in ascending order of their texts, so at the count of 2000 that is
    // the table's 1000th entry (the mirrored texts all sort after it). Switching "Animation" and
    // "Belegungstabelle" off there freezes both from the next placement on.
    void animationShowsTheLatestPlacementAndBothSwitchesAreFollowed() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        QList<int> shown;
        duringRun(
            w, [&] { return findLabel(w, "placementCount")->text() == QLatin1String("2000"); },
            [&] {
                shown = tokenColumns(f, 11);
                findCheckBox(w, "animationCheck")->setChecked(false);
                findCheckBox(w, "tableCheck")->setChecked(false);
            });
        startRun(w, 11);
        QCOMPARE(findLabel(w, "placementCount")->text(), QStringLiteral("2680"));
        QCOMPARE(findList(w, "placementList")->count(), 2000);
        QList<int> expected;
        for (QChar ch : findList(w, "placementList")->item(999))
            expected << columnOfChar(ch.toLatin1());
        QCOMPARE(shown, expected);
        QCOMPARE(tokenColumns(f, 11), expected);
    }

    // A second click stops the run at its next yield; a third one while it unwinds is ignored.
    void stopClickEndsTheRunAtAMultipleOfAThousand() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        bool puzzleLocked = false;
        duringRun(
            w, [&] { return findLabel(w, "placementCount")->text() == QLatin1String("2000"); },
            [&] {
                puzzleLocked = !findCheckBox(w, "puzzleCheck")->isEnabled();
                QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
                QCOMPARE(findButton(w, "startButton")->text(), QStringLiteral("Simulation"));
                QTest::mouseClick(findButton(w, "startButton"),
                                  Qt::LeftButton); // must not start a run inside the run
            });
        startRun(w, 12);
        QVERIFY(puzzleLocked);
        QVERIFY(shownPuzzle(w).stopped);
        QVERIFY(findCheckBox(w, "puzzleCheck")->isEnabled());
        QCOMPARE(findLabel(w, "placementCount")->text(), QStringLiteral("2000"));
        const QStringList items = listItems(findList(w, "placementList"));
        QCOMPARE(items.size(), 2000);
        QStringList sorted = items;
        sorted.sort();
        QCOMPARE(items, sorted);
    }

    void sizeChangeStopsTheRunWhichKeepsItsOwnBoard() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        duringRun(
            w, [&] { return findLabel(w, "placementCount")->text() == QLatin1String("2000"); },
            [&] { findNumberField(w, "sizeSpin")->setText(QStringLiteral("6")); });
        startRun(w, 12);
        QCOMPARE(shownPuzzle(w).boardCols, 6);
        QCOMPARE(findLabel(w, "placementCount")->text().toInt() % 1000, 0);
        QCOMPARE(findList(w, "placementList")->item(0).size(), 12);
        // After the stop nothing more is drawn: the 6 x 6 board stands empty.
        QCOMPARE(tokenColumns(f, 6), QList<int>(6, 0));
    }

    // Closing asks the run to stop; the program ends, with status 0, only after the run's end
    // steps have filled the table and the count.
    void closeDuringARunStopsItAndFinishesItsEndSteps() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        QApplication::setQuitOnLastWindowClosed(true);
        duringRun(
            w, [&] { return findLabel(w, "placementCount")->text() == QLatin1String("4000"); },
            [&] { w.close(); });
        QTimer::singleShot(0, &w, [&] { startRun(w, 12); });
        const int status = QApplication::exec();
        QApplication::setQuitOnLastWindowClosed(false);
        QCOMPARE(status, 0);
        QVERIFY(!w.isVisible());
        QVERIFY(shownPuzzle(w).stopped);
        QCOMPARE(findLabel(w, "placementCount")->text(), QStringLiteral("4000"));
        QCOMPARE(findList(w, "placementList")->count(), 4000);
    }

    void replayDrawsTheEntryOnTheCurrentBoard() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        startRun(w, 8);
        findNumberField(w, "sizeSpin")->setText(QStringLiteral("10")); // the table stays
        QCOMPARE(findList(w, "placementList")->count(), 92);
        QTest::mouseClick(findList(w, "placementList")->viewport(), Qt::LeftButton, {},
                          findList(w, "placementList")->itemRect(0).center());
        QCOMPARE(tokenColumns(f, 10), (QList<int>{1, 5, 8, 6, 3, 7, 2, 4, 0, 0}));

        // Back on a smaller board, columns beyond it draw nothing.
        startRun(w, 10, true);
        findNumberField(w, "sizeSpin")->setText(QStringLiteral("8"));
        findList(w, "placementList")->setItemIndex(0); // 369147A258
        emit findList(w, "placementList")->itemChosen();
        QCOMPARE(tokenColumns(f, 8), (QList<int>{3, 6, 0, 1, 4, 7, 0, 2}));

        // Nothing selected: the board is only repainted.
        findList(w, "placementList")->setItemIndex(-1);
        emit findList(w, "placementList")->itemChosen();
        QCOMPARE(tokenColumns(f, 8), QList<int>(8, 0));
    }

    // A listed placement is drawn as the tokens of its text, "1".."9" and "A".."G" for columns
    // 1 to 16, on the board of the current size; a column beyond it draws nothing, and nothing
    // else changes: the repainted board with one token per drawn row, matching its square.
    void replayDecodesEveryColumn_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("columns"); // per row, 0: none
        QTest::newRow("digits") << 8 << "15863724" << QList<int>{1, 5, 8, 6, 3, 7, 2, 4};
        QTest::newRow("10: A") << 10 << "369147A258" << QList<int>{3, 6, 9, 1, 4, 7, 10, 2, 5, 8};
        QTest::newRow("16: A to G")
            << 16 << "1352D9ECF6G74B8A"
            << QList<int>{1, 3, 5, 2, 13, 9, 14, 12, 15, 6, 16, 7, 4, 11, 8, 10};
        QTest::newRow("9 and A beyond 8")
            << 8 << "369147A258" << QList<int>{3, 6, 0, 1, 4, 7, 0, 2};
        QTest::newRow("D, E, F, G beyond 12, C the last column")
            << 12 << "1352D9ECF6G74B8A" << QList<int>{1, 3, 5, 2, 0, 9, 0, 12, 0, 6, 0, 7};
        QTest::newRow("shorter than the board")
            << 10 << "15863724" << QList<int>{1, 5, 8, 6, 3, 7, 2, 4, 0, 0};
    }
    void replayDecodesEveryColumn() {
        QFETCH(int, n);
        QFETCH(QString, text);
        QFETCH(QList<int>, columns);
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        findNumberField(w, "sizeSpin")->setText(QString::number(n));
        findList(w, "placementList")
            ->setItems({queens::readPlacement(text.toStdString(), int(text.size())).placement});
        QCOMPARE(findList(w, "placementList")->item(0), text);
        QImage expected = findBoardSurface(w, "board")->surface().copy();
        QTest::mouseClick(findList(w, "placementList")->viewport(), Qt::LeftButton, {},
                          findList(w, "placementList")->itemRect(0).center());
        QCOMPARE(tokenColumns(f, n), columns);
        const BoardOrigin o = f.origin(n, n);
        QPainter painter(&expected);
        for (int r = 0; r < n; ++r) {
            if (columns[r] == 0) continue;
            const QPoint corner = WindowFixture::squareCorner(o, Square(columns[r], r + 1));
            const bool white = expected.pixel(corner + QPoint(3, 3)) == White;
            painter.drawImage(
                corner + QPoint(TokenOffset, TokenOffset),
                (white ? w.boardImages().tokenWhite : w.boardImages().tokenSilver).bitmap());
        }
        painter.end();
        const QString difference =
            firstDifference(findBoardSurface(w, "board")->surface(), expected, expected.rect());
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("unexpected pixel at ") + difference));
    }

    void placingPuzzleAsksForQueensAndEmptiesTheTable() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        startRun(w, 4);
        WindowFixture::placeQueen(w, Square(1, 1));
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        QVERIFY(shownPuzzle(w).playing);
        QCOMPARE(findList(w, "placementList")->count(), 0);
        QVERIFY(!shownPuzzle(w).queenAt(Square(1, 1)));
        findCheckBox(w, "puzzleCheck")->setChecked(false);
        findCheckBox(w, "superQueensCheck")->setChecked(true);
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        QCOMPARE(f.messages, (QStringList{"Positionieren Sie 4 Damen auf dem Spielfeld!",
                                          "Positionieren Sie 4 Superdamen auf dem Spielfeld!"}));
        findCheckBox(w, "puzzleCheck")->setChecked(false);
        QVERIFY(!shownPuzzle(w).playing);
    }

    // A click belongs to the square right of (below) a border line; the last line is outside.
    void boardClicksMapToSquares_data() {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("column"); // 0: ignored
        QTest::addColumn<int>("row");
        QTest::newRow("first pixel") << 0 << 0 << 1 << 1;
        QTest::newRow("border line goes right") << 40 << 39 << 2 << 1;
        QTest::newRow("border line goes down") << 39 << 40 << 1 << 2;
        QTest::newRow("last square") << 319 << 319 << 8 << 8;
        QTest::newRow("last line") << 320 << 5 << 0 << 0;
        QTest::newRow("left of board") << -1 << 5 << 0 << 0;
        QTest::newRow("far left") << -45 << 5 << 0 << 0;
        QTest::newRow("above") << 5 << -1 << 0 << 0;
    }
    void boardClicksMapToSquares() {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, column);
        QFETCH(int, row);
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        const queens::QueenSet before = shownPuzzle(w).squares.queens;
        const BoardOrigin o = f.origin(8, 8);
        f.clickBoard(o.boardLeft + dx, o.boardTop + dy, Qt::RightButton);
        queens::QueenSet expected = before;
        if (column) expected.place(Square(column, row));
        QVERIFY(shownPuzzle(w).squares.queens == expected);
        if (column) {
            f.clickBoard(o.boardLeft + dx, o.boardTop + dy); // a second click takes the queen away
            QVERIFY(shownPuzzle(w).squares.queens == before);
        }
    }

    void conflictsAreCrossedKnightContactsOnlyForSuperQueens() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        const BoardOrigin o = f.origin(8, 8);
        auto click = [&](Square sq) { f.clickBoard(WindowFixture::squareCentre(o, sq)); };
        auto crossed = [&](Square sq) {
            return f.pixel(WindowFixture::squareCorner(o, sq) + QPoint(6, 6)) == RedRgb;
        };
        click({1, 1});
        click({3, 2}); // a knight's move away, no common line
        QVERIFY(!crossed({1, 1}) && !crossed({3, 2}));
        findCheckBox(w, "superQueensCheck")->setChecked(true); // repaints nothing by itself
        QVERIFY(!crossed({1, 1}));
        click({8, 8}); // same diagonal as (1, 1); the next repaint also applies "Superdamen"
        QVERIFY(crossed({1, 1}) && crossed({3, 2}) && crossed({8, 8}));
        findCheckBox(w, "superQueensCheck")->setChecked(false);
        click({8, 8});
        QVERIFY(!crossed({1, 1}) && !crossed({3, 2}));
        // Clearing "Spielmodus" leaves the picture until the next repaint.
        click({1, 3});
        QVERIFY(crossed({1, 1}) && crossed({1, 3}));
        findCheckBox(w, "puzzleCheck")->setChecked(false);
        QVERIFY(crossed({1, 1}));
        f.clickBoard(WindowFixture::squareCentre(o, {6, 6})); // ignored: no puzzle
        QVERIFY(crossed({1, 1}));
    }

    void startingARunEndsThePuzzle() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        startRun(w, 4);
        QVERIFY(!findCheckBox(w, "puzzleCheck")->isChecked());
        QVERIFY(!shownPuzzle(w).playing);
        QCOMPARE(findLabel(w, "placementCount")->text(), QStringLiteral("2"));
    }
};

QTEST_MAIN(QueensWindowTest)
#include "test_queens_window.moc"
