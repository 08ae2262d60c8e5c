// SPDX-License-Identifier: GPL-3.0-or-later
// The knight's tour mode as a person uses it: runs, stops, the start square, the path puzzle.
#include "LiteralTourSearch.h"
#include "WindowFixture.h"
#include "board/Geometry.h"
#include "widgets/NumberField.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>

namespace {

void setBoard(GameForm& w, int cols, int rows, const char* startCol = "1",
              const char* startRow = "1") {
    findNumberField(w, "widthSpin")->setText(QString::number(cols));
    findNumberField(w, "heightSpin")->setText(QString::number(rows));
    findLineEdit(w, "startColumnEdit")->setText(QString::fromLatin1(startCol));
    findLineEdit(w, "startRowEdit")->setText(QString::fromLatin1(startRow));
}

// Something other than the background is drawn in the middle of the square (col, row), 1-based:
// a move number, "-X-" or a disk.
bool inked(WindowFixture& f, int cols, int rows, int col, int row) {
    const QPoint corner = WindowFixture::squareCorner(f.origin(cols, rows), {col, row});
    const QRgb background = f.pixel(corner + QPoint(3, 3));
    if (background != White) {
        // Texture squares: look for dark pixels only.
        for (int y = 12; y < 29; ++y)
            for (int x = 8; x < 33; ++x)
                if (qGray(f.pixel(corner + QPoint(x, y))) < 120) return true;
        return false;
    }
    for (int y = 12; y < 29; ++y)
        for (int x = 8; x < 33; ++x)
            if (f.pixel(corner + QPoint(x, y)) != White) return true;
    return false;
}

int inkedSquares(WindowFixture& f, int cols, int rows) {
    int count = 0;
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r <= rows; ++r)
            count += inked(f, cols, rows, c, r);
    return count;
}

// The box of dark pixels inside the square (col, row), 1-based, row 1 at the top.
QRect inkBox(WindowFixture& f, int cols, int rows, int col, int row) {
    const QPoint corner = WindowFixture::squareCorner(f.origin(cols, rows), {col, row});
    QRect box;
    for (int y = 2; y < SquareSize - 1; ++y)
        for (int x = 2; x < SquareSize - 1; ++x) {
            const QPoint p = corner + QPoint(x, y);
            if (qGray(f.pixel(p)) < 120) box |= QRect(p, QSize(1, 1));
        }
    return box;
}

// Milliseconds as the statistics line gives them: seconds rounded half up to hundredths, without
// trailing zeros or a trailing full stop.
QString secondsText(qint64 ms) {
    const qint64 hundredths = (ms + 5) / 10;
    QString text = QStringLiteral("%1.%2")
                       .arg(hundredths / 100)
                       .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

bool statsLineShown(WindowFixture& f) {
    for (int y = 10; y < 26; ++y)
        for (int x = 10; x < 500; ++x)
            if (f.pixel(x, y) != White) return true;
    return false;
}

} // namespace

class TourWindowTest : public QObject {
    Q_OBJECT
private slots:
    void heuristicRunShowsATourWithoutStatistics() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        setBoard(w, 5, 5);
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QVERIFY(shownPuzzle(w).stopped);
        QVERIFY(!w.running());
        QCOMPARE(findButton(w, "startButton")->text(), QStringLiteral("Berechnung"));
        QCOMPARE(shownPuzzle(w).tourCols, 5);
        QCOMPARE(shownPuzzle(w).tourRows, 5);
        QCOMPARE(shownPuzzle(w).lastMove, 0);
        QCOMPARE(inkedSquares(f, 5, 5), 25);
        QVERIFY(!statsLineShown(f));
    }

    // A heuristic search processes no messages until it ends, so the board repainted for it is
    // shown at once: while it searches the screen shows the plain board, not the numbers of the
    // run before.
    void heuristicSearchRunsInFrontOfThePlainBoard() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        setBoard(w, 5, 5);
        QCoreApplication::processEvents();
        const QRect board = f.boardArea(5, 5);
        const QImage plain = f.screen(board);
        QCOMPARE(plain, findBoardSurface(w, "board")->surface().copy(board));
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QVERIFY(f.screen(board) != plain); // the tour's numbers
        // The run writes the start square back as "1" right before its search begins.
        QImage shownAtStart;
        typeText(findLineEdit(w, "startRowEdit"), QStringLiteral("+1"));
        const QMetaObject::Connection watch =
            QObject::connect(findLineEdit(w, "startRowEdit"), &QLineEdit::textChanged,
                             [&] { shownAtStart = f.screen(board); });
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QObject::disconnect(watch);
        QVERIFY(!shownAtStart.isNull());
        QVERIFY2(shownAtStart == plain,
                 qPrintable(QStringLiteral("the screen differs from the plain board at %1")
                                .arg(firstDifference(shownAtStart, plain, plain.rect()))));
    }

    // Every move number stands centred on its own square: on a board that is wider than high,
    // two-digit numbers exactly where the tour has them.
    void resultNumbersStandCentredOnTheirSquares() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        setBoard(w, 6, 5);
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        const int tour[5][6] = {{1, 10, 19, 26, 7, 12},
                                {20, 27, 8, 11, 18, 25},
                                {9, 2, 17, 24, 13, 6},
                                {28, 21, 4, 15, 30, 23},
                                {3, 16, 29, 22, 5, 14}};
        const BoardOrigin o = f.origin(6, 5);
        for (int row = 1; row <= 5; ++row)
            for (int col = 1; col <= 6; ++col) {
                const QRect box = inkBox(f, 6, 5, col, row);
                const QPoint centre = WindowFixture::squareCentre(o, {col, row});
                const QString where = QStringLiteral("square %1, %2").arg(col).arg(row);
                QVERIFY2(!box.isEmpty(), qPrintable(where));
                QVERIFY2(qAbs(box.center().x() - centre.x()) <= 2, qPrintable(where));
                QVERIFY2(qAbs(box.center().y() - centre.y()) <= 2, qPrintable(where));
                const bool twoDigits = tour[row - 1][col - 1] >= 10;
                QVERIFY2((box.width() > 12) == twoDigits, qPrintable(where));
            }
    }

    void exhaustiveRunEndsWithItsStatisticsLine() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        setBoard(w, 4, 4);
        findCheckBox(w, "gapSearchCheck")->setChecked(true);
        findCheckBox(w, "noAnimationCheck")->setChecked(true);
        QTest::mouseClick(findButton(w, "startButton"),
                          Qt::LeftButton); // no tour: "-X-" everywhere
        QVERIFY(shownPuzzle(w).stopped);
        QCOMPARE(inkedSquares(f, 4, 4), 16);
        QVERIFY(statsLineShown(f));
    }

    // After an exhaustive run the statistics line stands at the top: "Zeit: <seconds> s" at
    // (10, 10), "Schritte: <moves taken back>" at (210, 10) and "Tiefe: <squares on the path>" at
    // (410, 10), each on a white cell in the font of the numbers, Verdana bold 11 pt, also where
    // it reaches onto the board. Beside the board nothing else is drawn there. A heuristic run
    // leaves no line.
    void statisticsLineAfterTheRun_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("exhaustive");
        QTest::addColumn<bool>("animated");
        QTest::newRow("4 x 4, no tour") << 4 << 4 << true << false;
        QTest::newRow("5 x 5, animated") << 5 << 5 << true << true;
        QTest::newRow("6 x 18: the line reaches onto the board") << 6 << 18 << true << false;
        QTest::newRow("5 x 5, heuristic: no line") << 5 << 5 << false << false;
    }
    void statisticsLineAfterTheRun() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(bool, exhaustive);
        QFETCH(bool, animated);
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        setBoard(w, cols, rows);
        findCheckBox(w, "gapSearchCheck")->setChecked(exhaustive);
        findCheckBox(w, "noAnimationCheck")->setChecked(!animated);
        const QImage plain = findBoardSurface(w, "board")->surface().copy();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        const qint64 ms = clock.elapsed();
        const QImage shown = findBoardSurface(w, "board")->surface().copy();

        // The texts drawn by themselves, each compared on its cell.
        QImage alone = whiteImage(plain.width(), plain.height());
        Canvas canvas(&alone);
        canvas.setFontName(QStringLiteral("Verdana"));
        canvas.setFontSize(11);
        canvas.setFontBold(true);
        auto drawnAlike = [&](int x, const QString& text) -> std::optional<QRect> {
            canvas.drawText(x, 10, text);
            canvas.flush();
            const QRect cell(x, 10, canvas.textWidth(text), canvas.textHeight(text));
            if (shown.copy(cell) != alone.copy(cell)) return std::nullopt;
            return cell;
        };
        QList<QRect> cells;
        if (exhaustive) {
            LiteralTourSearch literal(cols, rows);
            literal.run(1, 1);
            for (const auto& [x, text] :
                 {std::pair{210, QStringLiteral("Schritte: %1").arg(literal.steps)},
                  std::pair{410, QStringLiteral("Tiefe: %1").arg(literal.depth)}}) {
                const std::optional<QRect> cell = drawnAlike(x, text);
                QVERIFY2(cell, qPrintable(QStringLiteral("\"%1\" not as drawn alone").arg(text)));
                cells << *cell;
            }
            // The time is known only to lie between 0 and the time the click took.
            std::optional<QRect> timeCell;
            for (qint64 t = 0; t <= ms + 1 && !timeCell; ++t)
                timeCell = drawnAlike(10, QStringLiteral("Zeit: %1 s").arg(secondsText(t)));
            QVERIFY2(timeCell, qPrintable(QStringLiteral("no \"Zeit: 0 s\" to \"Zeit: %1 s\" as "
                                                         "drawn alone")
                                              .arg(secondsText(ms + 1))));
            cells << *timeCell;
        }
        // Beside the texts (and glyphs that reach a little beyond their cells) and the board,
        // the line's band shows the plain board.
        const QRect band(0, 10, shown.width(), canvas.textHeight(QString()));
        const QRect board = f.boardArea(cols, rows);
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x) {
                const QPoint p(x, y);
                if (board.contains(p) || std::any_of(cells.begin(), cells.end(), [&](QRect c) {
                        return c.adjusted(-2, 0, 2, 0).contains(p);
                    }))
                    continue;
                QVERIFY2(shown.pixel(p) == plain.pixel(p),
                         qPrintable(QStringLiteral("drawn at %1, %2").arg(x).arg(y)));
            }
    }

    // Start numbers outside the board become 1; both fields are written back as the run used
    // them. The run ends and leaves the window idle.
    void startSquareIsClampedAndWrittenBack_data() {
        QTest::addColumn<QString>("typedCol");
        QTest::addColumn<QString>("typedRow");
        QTest::addColumn<QString>("col");
        QTest::addColumn<QString>("row");
        struct Row {
            const char *name, *typedCol, *typedRow, *col, *row;
        };
        const Row rows[] = {
            {"inside, leading zero", "07", "3", "7", "3"},
            {"zero", "0", "8", "1", "8"},
            {"negative", "-3", "9", "1", "1"},
            {"beyond", "265", " 2", "1", "2"},
            {"last square", "8", "8", "8", "8"},
            {"plus sign, leading blanks", "+4", "  06", "4", "6"},
            {"minus zero", "-0", "5", "1", "5"},
            {"32-bit extremes", "2147483647", "-2147483648", "1", "1"},
        };
        for (const Row& r : rows)
            QTest::newRow(r.name) << r.typedCol << r.typedRow << r.col << r.row;
    }
    void startSquareIsClampedAndWrittenBack() {
        QFETCH(QString, typedCol);
        QFETCH(QString, typedRow);
        QFETCH(QString, col);
        QFETCH(QString, row);
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        typeText(findLineEdit(w, "startColumnEdit"), typedCol);
        typeText(findLineEdit(w, "startRowEdit"), typedRow);
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QCOMPARE(findLineEdit(w, "startColumnEdit")->text(), col);
        QCOMPARE(findLineEdit(w, "startRowEdit")->text(), row);
        QVERIFY(f.messages.isEmpty());
        QVERIFY(shownPuzzle(w).stopped);
        QVERIFY(!w.running());
        QCOMPARE(findButton(w, "startButton")->text(), QStringLiteral("Berechnung"));
        QCOMPARE(inkedSquares(f, 8, 8), 64); // the tour's numbers
    }

    // A start text that is not a whole number shows the conversion error naming it (the column's
    // first) and leaves the window idle, so that the next click starts a run (and does not
    // merely stop a run that has gone).
    void conversionErrorLeavesTheWindowIdle_data() {
        QTest::addColumn<QString>("typedCol");
        QTest::addColumn<QString>("typedRow");
        QTest::addColumn<QString>("named");
        struct Row {
            const char *name, *typedCol, *typedRow, *named;
        };
        const Row rows[] = {
            {"letters", "abc", "1", "abc"},
            {"empty column", "", "1", ""},
            {"empty row", "1", "", ""},
            {"minus alone", "-", "1", "-"},
            {"plus alone", "1", "+", "+"},
            {"trailing blank", "7 ", "1", "7 "},
            {"decimal fraction", "7.5", "1", "7.5"},
            {"decimal comma", "1", "10,4", "10,4"},
            {"exponent", "1e3", "1", "1e3"},
            {"hexadecimal", "0x10", "1", "0x10"},
            {"beyond 32 bits", "99999999999", "1", "99999999999"},
            {"just beyond 32 bits", "1", "2147483648", "2147483648"},
            {"just below 32 bits", "-2147483649", "1", "-2147483649"},
            {"Arabic-Indic digit", "٣", "1", "٣"},
            {"full-width digit", "1", "８", "８"},
            {"both, the column named", "abc", "xyz", "abc"},
        };
        for (const Row& r : rows)
            QTest::newRow(r.name) << QString::fromUtf8(r.typedCol) << QString::fromUtf8(r.typedRow)
                                  << QString::fromUtf8(r.named);
    }
    void conversionErrorLeavesTheWindowIdle() {
        QFETCH(QString, typedCol);
        QFETCH(QString, typedRow);
        QFETCH(QString, named);
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        setBoard(w, 5, 5);
        typeText(findLineEdit(w, "startColumnEdit"), typedCol);
        typeText(findLineEdit(w, "startRowEdit"), typedRow);
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QCOMPARE(f.messages,
                 QStringList{QStringLiteral("'%1' ist keine gültige ganze Zahl.").arg(named)});
        QVERIFY(shownPuzzle(w).stopped);
        QVERIFY(!w.running());
        QVERIFY(findNumberField(w, "widthSpin")->isEnabled() &&
                findCheckBox(w, "puzzleCheck")->isEnabled());
        QCOMPARE(findButton(w, "startButton")->text(), QStringLiteral("Berechnung"));
        QCOMPARE(findLineEdit(w, "startColumnEdit")->text(), typedCol);
        QCOMPARE(findLineEdit(w, "startRowEdit")->text(), typedRow);
        typeText(findLineEdit(w, "startColumnEdit"), QStringLiteral("02"));
        typeText(findLineEdit(w, "startRowEdit"), QStringLiteral("1"));
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QCOMPARE(findLineEdit(w, "startColumnEdit")->text(),
                 QStringLiteral("2")); // a run has started and ended
        QCOMPARE(f.messages.size(), 1);
    }

    void animationDrawsThePathAsTheSearchGoes() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        setBoard(w, 5, 5);
        findCheckBox(w, "gapSearchCheck")->setChecked(true);
        int drawnAtFirstYield = -1;
        // The first yield follows the first dead end, at a depth of 9: squares 1 to 9 numbered.
        duringRun(
            w, [] { return true; }, [&] { drawnAtFirstYield = inkedSquares(f, 5, 5); });
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QCOMPARE(drawnAtFirstYield, 9);

        findCheckBox(w, "noAnimationCheck")->setChecked(true); // "ohne Animation"
        duringRun(
            w, [] { return true; }, [&] { drawnAtFirstYield = inkedSquares(f, 5, 5); });
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QCOMPARE(drawnAtFirstYield, 0);
    }

    // "ohne Animation" checked in the middle of a run freezes the drawn path from the next
    // square on; unchecking it lets the animation follow the search again.
    void animationSwitchFollowedDuringTheRun() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        setBoard(w, 5, 5);
        findCheckBox(w, "gapSearchCheck")->setChecked(true);
        int yields = 0;
        QImage paused, later, resumed;
        const QRect board = f.boardArea(5, 5);
        duringRun(
            w,
            [&] {
                ++yields;
                if (yields == 1) {
                    findCheckBox(w, "noAnimationCheck")->setChecked(true);
                    paused = findBoardSurface(w, "board")->surface().copy(board);
                }
                if (yields == 20) {
                    later = findBoardSurface(w, "board")->surface().copy(board);
                    findCheckBox(w, "noAnimationCheck")->setChecked(false);
                }
                return yields == 40;
            },
            [&] { resumed = findBoardSurface(w, "board")->surface().copy(board); });
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QCOMPARE(yields, 40);
        QVERIFY(later == paused);
        QVERIFY(resumed != paused);
    }

    void stopClickEndsTheExhaustiveSearch() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        setBoard(w, 8, 8);
        findCheckBox(w, "gapSearchCheck")->setChecked(true);
        bool locked = false;
        int clicks = 0;
        duringRun(
            w,
            [&] {
                return findButton(w, "startButton")->text() == QLatin1String("Abbruch") &&
                       ++clicks > 50;
            },
            [&] {
                locked = !findNumberField(w, "widthSpin")->isEnabled() &&
                         !findNumberField(w, "heightSpin")->isEnabled() &&
                         !findCheckBox(w, "puzzleCheck")->isEnabled();
                QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
                QVERIFY(shownPuzzle(w).stopped);
                QCOMPARE(findButton(w, "startButton")->text(), QStringLiteral("Berechnung"));
                QTest::mouseClick(findButton(w, "startButton"),
                                  Qt::LeftButton); // while unwinding: ignored
            });
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QVERIFY(locked);
        QVERIFY(shownPuzzle(w).stopped);
        QVERIFY(!w.running());
        QVERIFY(findNumberField(w, "widthSpin")->isEnabled());
        QCOMPARE(inkedSquares(f, 8, 8), 64); // "-X-" on every square
        QVERIFY(statsLineShown(f));
    }

    void closeDuringTheSearchEndsIt() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        setBoard(w, 8, 8);
        findCheckBox(w, "gapSearchCheck")->setChecked(true);
        duringRun(
            w, [&] { return findButton(w, "startButton")->text() == QLatin1String("Abbruch"); },
            [&] { w.close(); });
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(shownPuzzle(w).stopped);
        QVERIFY(!w.running());
    }

    void pathPuzzleByClicks() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        setBoard(w, 5, 5);
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        QVERIFY(shownPuzzle(w).playing);
        QCOMPARE(shownPuzzle(w).lastMove, 0);
        QCOMPARE(inkedSquares(f, 5, 5), 25); // a disk on every square
        const BoardOrigin o = f.origin(5, 5);
        auto click = [&](int col, int row) {
            f.clickBoard(WindowFixture::squareCentre(o, {col, row}), Qt::RightButton);
        };
        auto candidates = [&] {
            QList<QPoint> list;
            for (int r = 1; r <= 5; ++r)
                for (int c = 1; c <= 5; ++c)
                    if (shownPuzzle(w).candidateAt(Square(c, r))) list << QPoint(c, r);
            return list;
        };
        click(1, 1);
        QCOMPARE(shownPuzzle(w).moveAt(Square(1, 1)), 1);
        QCOMPARE(candidates(), (QList<QPoint>{{3, 2}, {2, 3}}));
        click(4, 4); // empty, not a candidate: nothing changes
        QCOMPARE(shownPuzzle(w).lastMove, 1);
        click(3, 2);
        click(5, 3);
        QCOMPARE(shownPuzzle(w).lastMove, 3);
        QCOMPARE(shownPuzzle(w).moveAt(Square(5, 3)), 3);
        click(3, 2); // take back to just before move 2
        QCOMPARE(shownPuzzle(w).lastMove, 1);
        QCOMPARE(shownPuzzle(w).moveAt(Square(5, 3)), 0);
        QVERIFY(!shownPuzzle(w).candidateAt(Square(5, 3)));
        QCOMPARE(candidates(), (QList<QPoint>{{3, 2}, {2, 3}}));
        click(1, 1); // the whole path
        QCOMPARE(shownPuzzle(w).lastMove, 0);
        QCOMPARE(candidates().size(), 25);

        // A size change ends the puzzle.
        findNumberField(w, "heightSpin")->setText(QStringLiteral("6"));
        QVERIFY(!shownPuzzle(w).playing);
        QVERIFY(!findCheckBox(w, "puzzleCheck")->isChecked());
        QCOMPARE(f.messages.size(), 1);

        // On a board higher than wide, clicks still find their square: the bottom-right corner,
        // at its last pixel inside the grid.
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        const BoardOrigin tall = f.origin(5, 6);
        f.clickBoard(WindowFixture::squareCorner(tall, {5, 6}) +
                     QPoint(SquareSize - 1, SquareSize - 1));
        QCOMPARE(shownPuzzle(w).lastMove, 1);
        QCOMPARE(shownPuzzle(w).moveAt(Square(5, 6)), 1);
        QList<QPoint> tallCandidates;
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 5; ++c)
                if (shownPuzzle(w).candidateAt(Square(c, r))) tallCandidates << QPoint(c, r);
        QCOMPARE(tallCandidates, (QList<QPoint>{{4, 4}, {3, 5}}));
    }

    void startingARunEndsThePuzzle() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        setBoard(w, 5, 5);
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QVERIFY(!shownPuzzle(w).playing);
        QVERIFY(!findCheckBox(w, "puzzleCheck")->isChecked());
        QVERIFY(w.mode() == ProgramMode::KnightsTour);
    }
};

QTEST_MAIN(TourWindowTest)
#include "test_tour_window.moc"
