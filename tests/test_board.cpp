// SPDX-License-Identifier: GPL-3.0-or-later
// The painted boards, read back from the board surface's pixels, and from the screen when the
// path puzzle tells how its path ended.
#include "WindowFixture.h"
#include "board/Geometry.h"
#include "resources/Pictures.h"
#include "widgets/NumberField.h"

#include <QCheckBox>
#include <QPainter>
#include <QScopeGuard>

namespace {
// A pixel inside square sq, away from outline and token.
QPoint inside(const BoardOrigin& o, Square sq) {
    return WindowFixture::squareCorner(o, sq) + QPoint(3, 3);
}

// The pixel at (x, y) within square sq.
QPoint at(const BoardOrigin& o, Square sq, int x, int y) {
    return WindowFixture::squareCorner(o, sq) + QPoint(x, y);
}

// The inside of square sq, without the lines around it (2 pixels wide at the board's edge).
QRect squareInside(const BoardOrigin& o, Square sq) {
    return QRect(at(o, sq, 2, 2), QSize(SquareSize - 3, SquareSize - 3));
}

// The path puzzle's move number on square sq of a board of cols columns, drawn here with
// QPainter from the designed values alone: the square white when light, else the texture tiled
// from the area's corner, and the number in black, Verdana (DejaVu Sans where it is missing)
// bold at 11 point = 15 pixels, centred by its measured width and height.
QImage expectedNumberSquare(QSize area, const BoardOrigin& o, Square sq, int cols, int number) {
    QImage image = whiteImage(area.width(), area.height());
    QPainter painter(&image);
    const QRect square(WindowFixture::squareCorner(o, sq), QSize(SquareSize, SquareSize));
    const bool light = (sq.col + sq.row + cols) % 2 != 0;
    painter.fillRect(square, light ? QBrush(Qt::white) : QBrush(texturePicture()));
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    const QString text = QString::number(number);
    const int left = square.left() + 20 - metrics.horizontalAdvance(text) / 2;
    const int top = square.top() + 20 - metrics.height() / 2;
    painter.drawText(left, top + metrics.ascent(), text);
    return image;
}

// Where the board's picture differs from the expected number inside square sq ("x, y"); empty
// where they are the same.
QString numberDifference(const QImage& board, const BoardOrigin& o, Square sq, int cols,
                         int number) {
    const QImage expected = expectedNumberSquare(board.size(), o, sq, cols, number);
    const QString where =
        firstDifference(board.convertToFormat(QImage::Format_RGB32), expected, squareInside(o, sq));
    if (where.isEmpty()) return where;
    return QStringLiteral("%1 on square %2,%3 differs at %4")
        .arg(number)
        .arg(sq.col)
        .arg(sq.row)
        .arg(where);
}

// The squares of a path as "c,r c,r ...", row 1 at the top.
QList<Square> squaresOf(const QString& path) {
    QList<Square> squares;
    for (const QString& s : path.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        squares << Square(s.section(QLatin1Char(','), 0, 0).toInt(),
                          s.section(QLatin1Char(','), 1, 1).toInt());
    return squares;
}

// A tour of the 5 x 5 board by knight's moves, each square once.
const QString FullTour5 = "1,1 2,3 1,5 3,4 5,5 4,3 5,1 3,2 1,3 2,1 4,2 5,4 3,5 1,4 2,2 4,1 5,3 "
                          "4,5 2,4 1,2 3,1 5,2 3,3 2,5 4,4";
} // namespace

class BoardTest : public QObject {
    Q_OBJECT
private slots:
    void queensBoardGeometryAndColours_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("4") << 4 << 339 << 284;
        QTest::newRow("7") << 7 << 279 << 224;
        QTest::newRow("8") << 8 << 259 << 204;
        QTest::newRow("16") << 16 << 99 << 44;
    }
    void queensBoardGeometryAndColours() {
        QFETCH(int, n);
        QFETCH(int, left);
        QFETCH(int, top);
        WindowFixture f(ProgramMode::Queens);
        findNumberField(*f.window, "sizeSpin")->setText(QString::number(n));
        const BoardOrigin o = f.origin(n, n);
        QCOMPARE(o.boardLeft, left);
        QCOMPARE(o.boardTop, top);
        const QRect board = f.boardArea(n, n);
        for (int col = 1; col <= n; ++col)
            for (int row = 1; row <= n; ++row) {
                const QPoint p = inside(o, Square(col, row));
                QCOMPARE(f.pixel(p.x(), p.y()), (col + row + n) % 2 ? White : SilverRgb);
            }
        // The bottom-left square (A1) is always white, whatever the parity of n.
        const QPoint a1 = inside(o, Square(1, n));
        QCOMPARE(f.pixel(a1.x(), a1.y()), White);
        // One-pixel black grid: the shared line and the outer lines, nothing beyond.
        QCOMPARE(f.pixel(squareX(o, 1), top + 20), Black);
        QCOMPARE(f.pixel(squareX(o, 1) + 1, top + 20), f.pixel(squareX(o, 1) + 20, top + 20));
        QCOMPARE(f.pixel(board.right(), top + 20), Black);
        QCOMPARE(f.pixel(board.right() + 1, top + 20), White);
        QCOMPARE(f.pixel(left + 20, board.bottom()), Black);
        // Labels: letters below the board, numbers left of it (ink somewhere in their cells).
        auto inked = [&](int x0, int y0, int w, int h) {
            for (int y = y0; y < y0 + h; ++y)
                for (int x = x0; x < x0 + w; ++x)
                    if (f.pixel(x, y) != White) return true;
            return false;
        };
        QVERIFY(inked(left + 15, board.bottom() + 5, 12, 14));
        QVERIFY(inked(left - 20, top + 12, 18, 14));
        QVERIFY(!inked(left + 30, board.bottom() + 5, 10, 14)); // between two letters
    }

    void puzzleTokensMatchTheirSquare() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        WindowFixture::placeQueen(w, Square(1, 1)); // silver square (0 + 0 + 8 even)
        // A white square, and in conflict with the first: both crossed.
        WindowFixture::placeQueen(w, Square(2, 1));
        WindowFixture::placeQueen(w, Square(5, 2)); // attacks neither
        w.repaintBoard();
        const BoardOrigin o = f.origin(8, 8);
        QCOMPARE(f.pixel(at(o, {1, 1}, 20, 20)), SilverRgb); // not playing: no queens
        WindowFixture::setPlaying(w, true);
        w.repaintBoard();
        const QImage& surface = findBoardSurface(w, "board")->surface();
        QCOMPARE(surface.pixel(at(o, {1, 1}, 8 + 3, 8)), SilverRgb);
        // A queen in no conflict: exactly the token of its (white) square.
        QCOMPARE(surface.copy(QRect(at(o, {5, 2}, 8, 8), QSize(25, 25))),
                 w.boardImages().tokenWhite.bitmap());
        QCOMPARE(surface.pixel(at(o, {2, 1}, 8 + 3, 8)), White);
        QCOMPARE(surface.pixel(at(o, {1, 1}, 20, 20)), RedRgb); // cross centre
        QCOMPARE(surface.pixel(at(o, {2, 1}, 20, 20)), RedRgb);
        // Both strokes of the cross, away from where they meet.
        for (const Square sq : {Square(1, 1), Square(2, 1)}) {
            QCOMPARE(surface.pixel(at(o, sq, 10, 10)), RedRgb); // from the top left
            QCOMPARE(surface.pixel(at(o, sq, 30, 30)), RedRgb);
            QCOMPARE(surface.pixel(at(o, sq, 30, 10)), RedRgb); // from the top right
            QCOMPARE(surface.pixel(at(o, sq, 10, 30)), RedRgb);
            QVERIFY(surface.pixel(at(o, sq, 20, 10)) != RedRgb);
        }
        const QPoint empty = inside(o, Square(4, 4));
        QCOMPARE(f.pixel(empty.x() + 17, empty.y() + 17), SilverRgb);
        // A token pixel that is not covered by the cross: the black rim of the token.
        QCOMPARE(surface.pixel(at(o, {1, 1}, 8 + 12, 8)), Black);
    }

    void knightBoardLightSquaresAndTexture_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("topLeftLight");
        QTest::newRow("8x8") << 8 << 8 << false;
        QTest::newRow("5x4") << 5 << 4 << true;
        QTest::newRow("18x18") << 18 << 18 << false;
    }
    void knightBoardLightSquaresAndTexture() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(bool, topLeftLight);
        WindowFixture f(ProgramMode::KnightsTour);
        findNumberField(*f.window, "widthSpin")->setText(QString::number(cols));
        findNumberField(*f.window, "heightSpin")->setText(QString::number(rows));
        const BoardOrigin o = f.origin(cols, rows);
        const QImage texture = texturePicture();
        for (int col = 1; col <= cols; ++col)
            for (int row = 1; row <= rows; ++row) {
                const QPoint p = inside(o, Square(col, row)) + QPoint(10, 10);
                const bool light = (col + row + cols) % 2 != 0;
                if (col == 1 && row == 1) QCOMPARE(light, topLeftLight);
                // Texture squares show the picture tiled from the board surface's corner.
                const QRgb expected = light ? White : texture.pixel(p.x() % 135, p.y() % 135);
                QCOMPARE(f.pixel(p.x(), p.y()), expected);
            }
        if (rows == 18) QCOMPARE(o.boardTop, 4);
        QCOMPARE(f.pixel(o.boardLeft + 20, o.boardTop), Black);
    }

    void knightPuzzleShowsDisksAndOnwardCounts() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        QCOMPARE(f.messages, QStringList{"Markieren Sie einen vollständigen Springerzug!"});
        const BoardOrigin o = f.origin(8, 8);
        // Every square a red disk with a thin black rim.
        for (int col : {1, 5, 8})
            for (int row : {1, 4, 8}) {
                QCOMPARE(f.pixel(at(o, {col, row}, 10, 10)), RedRgb);
                QCOMPARE(f.pixel(at(o, {col, row}, 20, 4)), Black);
            }
        // "Heuristik" repaints with the counts in yellow on the disks.
        findCheckBox(w, "heuristicCheck")->setChecked(true);
        bool yellow = false;
        for (int y = 8; y < 33; ++y)
            for (int x = 8; x < 33; ++x)
                yellow |= f.pixel(at(o, {1, 1}, x, y)) == qRgb(255, 255, 0);
        QVERIFY(yellow);
    }

    // The move numbers stand in black, bold at their designed size and centred, on light and
    // textured squares, with one, two and three digits, also after yellow onward counts.
    void knightPuzzleNumbersAreBold_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("clicks"); // the path, taken by clicks
        QTest::addColumn<QString>("given");  // squares given numbers of their own: "c,r,number"
        QTest::addColumn<bool>("heuristic");
        const QString path12 = FullTour5.section(QLatin1Char(' '), 0, 11);
        QTest::newRow("a path of 12 on 5 x 5") << 5 << 5 << path12 << "" << false;
        QTest::newRow("with the onward counts") << 5 << 5 << path12 << "" << true;
        QTest::newRow("three digits on 18 x 18") << 18 << 18 << "1,1 3,2"
                                                 << "18,18,324 9,10,100 10,10,217" << false;
    }
    void knightPuzzleNumbersAreBold() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QString, clicks);
        QFETCH(QString, given);
        QFETCH(bool, heuristic);
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        findNumberField(w, "widthSpin")->setText(QString::number(cols));
        findNumberField(w, "heightSpin")->setText(QString::number(rows));
        findCheckBox(w, "heuristicCheck")->setChecked(heuristic);
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        const BoardOrigin o = f.origin(cols, rows);
        QList<std::pair<Square, int>> numbers;
        for (const Square sq : squaresOf(clicks)) {
            f.clickBoard(WindowFixture::squareCentre(o, sq));
            numbers.append({sq, static_cast<int>(numbers.size()) + 1});
        }
        QCOMPARE(shownPuzzle(w).lastMove, numbers.size());
        for (const QString& entry : given.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = entry.split(QLatin1Char(','));
            const Square sq(parts[0].toInt(), parts[1].toInt());
            WindowFixture::setMove(w, sq, parts[2].toInt());
            numbers.append({sq, parts[2].toInt()});
        }
        w.repaintBoard();
        const QImage& board = findBoardSurface(w, "board")->surface();
        for (const auto& [sq, number] : numbers) {
            const QString difference = numberDifference(board, o, sq, cols, number);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

    // By the time the path puzzle tells how the path ended, the board shows the move that
    // ended it, on the surface and on the screen: the solved message's box opens over the
    // tour's last number, and the dead end's status text comes with the move into it.
    void theLastMoveIsShownWhenTheEndIsTold_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("byMessage"); // told in a message box, else in the status text
        QTest::addColumn<QString>("told");   // how the text starts
        QTest::newRow("solved") << FullTour5 << true << "Gelöst!";
        QTest::newRow("dead end") << "2,3 4,4 3,2 1,1" << false << "Sackgasse:";
    }
    void theLastMoveIsShownWhenTheEndIsTold() {
        QFETCH(QString, path);
        QFETCH(bool, byMessage);
        QFETCH(QString, told);
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        findNumberField(w, "widthSpin")->setText(QStringLiteral("5"));
        findNumberField(w, "heightSpin")->setText(QStringLiteral("5"));
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        BoardSurface* board = findBoardSurface(w, "board");
        const QRect area(QPoint(), board->areaSize());
        QStringList texts;
        QImage surfaceThen, screenThen;
        const auto look = [&](const QString& text) {
            if (!text.startsWith(told)) return;
            texts << text;
            surfaceThen = board->surface().copy();
            screenThen = f.screen(area);
        };
        const MessageSink previous = byMessage ? setMessageSink(look) : MessageSink();
        const auto restore = qScopeGuard([&] {
            if (byMessage) setMessageSink(previous);
        });
        if (!byMessage) QObject::connect(&w, &GameForm::statusChanged, &w, look);
        const BoardOrigin o = f.origin(5, 5);
        const QList<Square> squares = squaresOf(path);
        for (const Square sq : squares) {
            QVERIFY(texts.isEmpty()); // told only at the end
            f.clickBoard(WindowFixture::squareCentre(o, sq));
        }
        QCOMPARE(shownPuzzle(w).lastMove, squares.size());
        QCOMPARE(texts.size(), 1);
        for (const QImage& shown : {surfaceThen, screenThen})
            for (int move = 1; move <= squares.size(); ++move) {
                const QString difference = numberDifference(shown, o, squares[move - 1], 5, move);
                QVERIFY2(difference.isEmpty(), qPrintable(difference));
            }
    }
};

QTEST_MAIN(BoardTest)
#include "test_board.moc"
