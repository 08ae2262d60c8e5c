// SPDX-License-Identifier: GPL-3.0-or-later
// The painted boards, read back from the paint box's pixels.
#include "WindowFixture.h"
#include "board/Geometry.h"
#include "resources/Pictures.h"
#include "widgets/NumberField.h"

#include <QCheckBox>

namespace {
// A pixel inside square sq, away from outline and token.
QPoint inside(const BoardOrigin& o, Square sq) {
    return WindowFixture::squareCorner(o, sq) + QPoint(3, 3);
}

// The pixel at (x, y) within square sq.
QPoint at(const BoardOrigin& o, Square sq, int x, int y) {
    return WindowFixture::squareCorner(o, sq) + QPoint(x, y);
}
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
        MainWindow& w = *f.window;
        WindowFixture::setCell(w, Square(1, 1), 1); // silver square (0 + 0 + 8 even)
        // A white square, and in conflict with the first: both crossed.
        WindowFixture::setCell(w, Square(2, 1), 1);
        WindowFixture::setCell(w, Square(5, 2), 1); // attacks neither
        WindowFixture::setCell(w, Square(4, 4), 5); // other values show nothing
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
                // Texture squares show the picture tiled from the paint box's corner.
                const QRgb expected = light ? White : texture.pixel(p.x() % 135, p.y() % 135);
                QCOMPARE(f.pixel(p.x(), p.y()), expected);
            }
        if (rows == 18) QCOMPARE(o.boardTop, 4);
        QCOMPARE(f.pixel(o.boardLeft + 20, o.boardTop), Black);
    }

    void knightPuzzleShowsDisksAndOnwardCounts() {
        WindowFixture f(ProgramMode::KnightsTour);
        MainWindow& w = *f.window;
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
};

QTEST_MAIN(BoardTest)
#include "test_board.moc"
