// SPDX-License-Identifier: GPL-3.0-or-later
// A knight's path as a path: whether it is a closed tour, and how it is drawn over the knight
// board, at ratio 1 and 2 and as a vector picture.
#include "PathPixels.h"
#include "WhiteImage.h"
#include "board/BoardPicture.h"
#include "board/BoardView.h"
#include "board/Geometry.h"
#include "board/KnightPath.h"
#include "board/TourDisplay.h"
#include "knight/TourPath.h"
#include "knight/TourSearch.h"

#include <QBuffer>
#include <QSvgGenerator>
#include <QTest>

#include <algorithm>
#include <memory>

using pathpixels::Place;

Q_DECLARE_METATYPE(std::vector<Place>)

namespace {

knight::TourPath toSquares(const std::vector<Place>& places) {
    knight::TourPath path;
    for (const Place p : places)
        path.push_back(Square(p.col, p.row));
    return path;
}

// The open tour the gap search finds on the 6 x 6 board from A6, and one of the 5 x 5 board
// (whose squares are odd in number, so no tour of it can be closed).
const QString OpenTour6 = QStringLiteral(
    "A6 C5 E4 F2 D1 B2 A4 C3 E2 C1 A2 B4 C2 A1 B3 A5 C6 E5 F3 E1 D3 F4 E6 D4 B5 A3 B1 D2 F1 E3 "
    "F5 D6 C4 B6 D5 F6");
const QString Tour5 =
    QStringLiteral("A5 C4 E3 D1 B2 A4 C3 D5 B4 A2 C1 E2 D4 B5 A3 B1 D2 E4 C5 B3 A1 C2 E1 D3 E5");

// The board after a run that has found path as its tour, its numbers drawn as the window does.
std::unique_ptr<knight::TourRun> runWith(const knight::TourPath& path, int cols, int rows) {
    auto run = std::make_unique<knight::TourRun>();
    knight::prepareRun(*run, cols, rows, path.front(), 0);
    for (const Square sq : path)
        knight::visitSquare(*run, sq);
    run->found = true;
    return run;
}

// The knight board of cols x rows with the path, at ratio; numbers: the run's move numbers
// under it.
QImage paintedPath(const knight::TourPath& path, int cols, int rows, double ratio, bool numbers,
                   bool withPath = true) {
    const BoardImages images = loadBoardImages();
    QImage image = whiteImage(int(BoardAreaWidth * ratio), int(BoardAreaHeight * ratio));
    image.setDevicePixelRatio(ratio);
    {
        Canvas canvas(&image);
        const BoardView view = makeBoardView(cols, rows, images);
        paintKnightArea(canvas, BoardAreaWidth, BoardAreaHeight, view);
        const BoardOrigin origin = boardOriginFor(BoardAreaWidth, BoardAreaHeight, cols, rows);
        if (numbers) {
            prepareTourCanvas(canvas);
            TourDisplay display(canvas, origin, cols, images.texture, 0);
            display.drawTourResult(*runWith(path, cols, rows));
        }
        if (withPath) drawKnightPath(canvas, origin, cols, rows, path);
    }
    return image;
}

QPoint cornerOf(int cols, int rows) {
    const BoardOrigin o = boardOriginFor(BoardAreaWidth, BoardAreaHeight, cols, rows);
    return {o.boardLeft, o.boardTop};
}

} // namespace

class KnightPathTest : public QObject {
    Q_OBJECT
private slots:
    // A closed tour goes round: every square once, by knight's moves, the last a knight's move
    // from the first. The test's own check and the program's agree on every row.
    void closedTours_data() {
        QTest::addColumn<QString>("squares");
        QTest::addColumn<QSize>("board");
        QTest::addColumn<bool>("closed");
        QTest::newRow("closed 6 x 6") << pathpixels::ClosedTour6 << QSize(6, 6) << true;
        QTest::newRow("open 6 x 6, the last square not a knight's move from the first")
            << OpenTour6 << QSize(6, 6) << false;
        QTest::newRow("a part whose end is a knight's move from its start")
            << "B4 A2 C1 E2 F4 E6 D4 F5 D6 B5 A3 B1 C3 D1 F2 E4 F6 D5" << QSize(6, 6) << false;
        QTest::newRow("the closed tour on a larger board")
            << pathpixels::ClosedTour6 << QSize(6, 7) << false;
        QTest::newRow("a square twice") << "A6 B4 A6 B4" << QSize(6, 6) << false;
        QTest::newRow("a step that is no knight's move") << "A1 B1" << QSize(2, 1) << false;
        QTest::newRow("one square") << "A1" << QSize(1, 1) << false;
    }
    void closedTours() {
        QFETCH(QString, squares);
        QFETCH(QSize, board);
        QFETCH(bool, closed);
        const int cols = board.width(), rows = board.height();
        std::vector<Place> places = pathpixels::squaresOf(squares, rows);
        QCOMPARE(pathpixels::closedTour(places, cols, rows), closed);
        QCOMPARE(knight::isClosedTour(toSquares(places), cols, rows), closed);
        std::reverse(places.begin(), places.end());
        QCOMPARE(knight::isClosedTour(toSquares(places), cols, rows), closed);
        // Going round, any square may be the first.
        std::rotate(places.begin(), places.begin() + qsizetype(places.size()) / 2, places.end());
        QCOMPARE(knight::isClosedTour(toSquares(places), cols, rows),
                 pathpixels::closedTour(places, cols, rows));
    }

    // A run's path: its squares by move number, up to the first number missing.
    void pathOfMoveNumbers() {
        const knight::TourPath tour = toSquares(pathpixels::squaresOf(pathpixels::ClosedTour6, 6));
        QCOMPARE(knight::runPath(*runWith(tour, 6, 6)), tour);
        const knight::TourPath part(tour.begin(), tour.begin() + 7);
        QCOMPARE(knight::pathFromNumbers(6, 6,
                                         [&](Square sq) {
                                             const auto at =
                                                 std::find(tour.begin(), tour.end(), sq);
                                             const int number = int(at - tour.begin()) + 1;
                                             return number == 8 ? 0 : number; // 8 missing
                                         }),
                 part);
    }

    // Over the board as drawn today, with or without numbers, at ratio 1 and 2: the line's colour
    // at the middle of every move, the knight on the last square, and the closing move dashed
    // only for a closed tour. Without the path none of the middles shows the line's colour.
    void pathOverTheBoard_data() {
        QTest::addColumn<QString>("squares");
        QTest::addColumn<QSize>("board");
        QTest::addColumn<bool>("numbers"); // the run's move numbers under the path
        QTest::newRow("closed tour over its numbers")
            << pathpixels::ClosedTour6 << QSize(6, 6) << true;
        QTest::newRow("closed tour, the board without numbers")
            << pathpixels::ClosedTour6 << QSize(6, 6) << false;
        QTest::newRow("open tour over its numbers") << OpenTour6 << QSize(6, 6) << true;
        QTest::newRow("part of a tour, its end a knight's move from its start")
            << "B4 A2 C1 E2 F4 E6 D4 F5 D6 B5 A3 B1 C3 D1 F2 E4 F6 D5" << QSize(6, 6) << false;
        QTest::newRow("5 x 5") << Tour5 << QSize(5, 5) << false;
    }
    void pathOverTheBoard() {
        QFETCH(QString, squares);
        QFETCH(QSize, board);
        QFETCH(bool, numbers);
        const int cols = board.width(), rows = board.height();
        const std::vector<Place> places = pathpixels::squaresOf(squares, rows);
        const bool closed = pathpixels::closedTour(places, cols, rows);
        const QPoint corner = cornerOf(cols, rows);
        // The image's device pixels per pixel of the board area.
        for (const double ratio : {1.0, 2.0}) {
            const QImage drawn = paintedPath(toSquares(places), cols, rows, ratio, numbers);
            const QImage plain = paintedPath(toSquares(places), cols, rows, ratio, numbers, false);
            for (size_t i = 1; i < places.size(); ++i) {
                const QPointF middle = (pathpixels::centre(corner, places[i - 1]) +
                                        pathpixels::centre(corner, places[i])) /
                                       2;
                QCOMPARE(pathpixels::pixelAt(drawn, middle, ratio), pathpixels::LineColour);
                QVERIFY(pathpixels::pixelAt(plain, middle, ratio) != pathpixels::LineColour);
            }
            // The knight: its black head over the centre, the white disc beside it, the rim on
            // the circle; the dot on the first square.
            const QPointF last = pathpixels::centre(corner, places.back());
            QCOMPARE(pathpixels::pixelAt(drawn, last, ratio), qRgb(0, 0, 0));
            QCOMPARE(pathpixels::pixelAt(drawn, last + QPointF(-9, 9), ratio), qRgb(255, 255, 255));
            QCOMPARE(pathpixels::pixelAt(drawn, last + QPointF(pathpixels::TokenRadius, 0), ratio),
                     pathpixels::LineColour);
            QCOMPARE(pathpixels::pixelAt(drawn, pathpixels::centre(corner, places.front()), ratio),
                     pathpixels::LineColour);
            const pathpixels::ClosingLine closing =
                pathpixels::closingLine(drawn, ratio, corner, places);
            if (closed)
                QVERIFY2(closing.coloured > 0 && closing.other > 0 && closing.changes >= 4,
                         qPrintable(QStringLiteral("%1 %2 %3")
                                        .arg(closing.coloured)
                                        .arg(closing.other)
                                        .arg(closing.changes)));
            else
                QCOMPARE(closing.coloured, 0);
        }
    }

    // Nothing for an empty path; a path of one square is the knight alone.
    void emptyAndSingleSquare() {
        const QImage board = paintedPath({}, 6, 6, 1.0, false, false);
        QCOMPARE(paintedPath({}, 6, 6, 1.0, false), board);
        const QImage one = paintedPath({Square(2, 3)}, 6, 6, 1.0, false);
        const QPointF centre = pathpixels::centre(cornerOf(6, 6), {2, 3});
        QCOMPARE(pathpixels::pixelAt(one, centre, 1.0), qRgb(0, 0, 0));
        QCOMPARE(pathpixels::pixelAt(one, centre + QPointF(-9, 9), 1.0), qRgb(255, 255, 255));
    }

    // As a vector picture the path stays lines of the path's colour, the closing move a dashed
    // one.
    void vectorPicture() {
        const knight::TourPath tour = toSquares(pathpixels::squaresOf(pathpixels::ClosedTour6, 6));
        QByteArray svg;
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(BoardAreaWidth, BoardAreaHeight));
        {
            Canvas canvas(&generator);
            drawKnightPath(canvas, boardOriginFor(BoardAreaWidth, BoardAreaHeight, 6, 6), 6, 6,
                           tour);
        }
        QVERIFY(svg.contains("<path"));
        QVERIFY(svg.contains("stroke=\"#005ac8\""));
        QVERIFY(svg.contains("stroke-dasharray"));
        QVERIFY(!svg.contains("<image"));
    }
};

QTEST_MAIN(KnightPathTest)
#include "test_knight_path.moc"
