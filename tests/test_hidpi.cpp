// SPDX-License-Identifier: GPL-3.0-or-later
// The board on a screen with more device pixels than window pixels (CTest runs this with
// QT_SCALE_FACTOR=2 and 1.5): the surface has the screen's resolution, squares and grid lines
// lie on whole device pixels with lines of one width, texts are drawn at full resolution, and
// clicks and pictures keep to the window's coordinates. The tokens and the paper texture are
// drawn at any ratio (1.5, 2, 2.6 on a canvas of its own) from their resolution-free forms.
#include "DevicePixels.h"
#include "WindowFixture.h"
#include "board/BoardColours.h"
#include "board/BoardText.h"
#include "board/BoardView.h"
#include "resources/Pictures.h"

#include <QClipboard>
#include <QPainter>
#include <QSet>
#include <cmath>

class HiDpiTest : public QObject {
    Q_OBJECT
    qreal m_ratio = 1;

private slots:
    void initTestCase() {
        m_ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        QVERIFY2(m_ratio > 1, "run with QT_SCALE_FACTOR above 1");
    }

    void surfaceHasTheScreensResolution() {
        WindowFixture f(ProgramMode::Queens);
        BoardSurface* box = findBoardSurface(*f.window, "board");
        QCOMPARE(box->devicePixelRatioF(), m_ratio);
        const QImage& surface = box->surface();
        QCOMPARE(surface.devicePixelRatio(), m_ratio);
        QCOMPARE(surface.size(), (QSizeF(BoardAreaWidth, BoardAreaHeight) * m_ratio).toSize());
    }

    // Every device pixel along the middle of each row and each column of the board, grid
    // lines and squares, against the model.
    void gridLinesOfOneWidth_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("8") << 8;
        QTest::newRow("13") << 13;
        QTest::newRow("16") << 16;
    }
    void gridLinesOfOneWidth() {
        QFETCH(int, n);
        WindowFixture f(ProgramMode::Queens);
        typeText(findNumberField(*f.window, "sizeSpin"), QString::number(n));
        QCoreApplication::processEvents();
        f.window->repaintBoard();
        const QImage surface = findBoardSurface(*f.window, "board")->surface();
        const BoardOrigin o = f.origin(n, n);
        const QImage model = queensBoardModel(surface.size(), o, n, m_ratio);
        const int left = devicePos(o.boardLeft, m_ratio) - 2;
        const int right = devicePos(squareX(o, n), m_ratio) + lineWidth(m_ratio) + 2;
        const int top = devicePos(o.boardTop, m_ratio) - 2;
        const int bottom = devicePos(squareY(o, n), m_ratio) + lineWidth(m_ratio) + 2;
        for (int i = 0; i < n; ++i) {
            const int y = devicePos(squareY(o, i) + SquareSize / 2, m_ratio);
            for (int x = left; x <= right; ++x)
                QVERIFY2(surface.pixel(x, y) == model.pixel(x, y),
                         qPrintable(
                             QStringLiteral("row %1, device pixel (%2, %3)").arg(i).arg(x).arg(y)));
            const int x = devicePos(squareX(o, i) + SquareSize / 2, m_ratio);
            for (int y2 = top; y2 <= bottom; ++y2)
                QVERIFY2(
                    surface.pixel(x, y2) == model.pixel(x, y2),
                    qPrintable(
                        QStringLiteral("column %1, device pixel (%2, %3)").arg(i).arg(x).arg(y2)));
        }
    }

    // The letters below the board are drawn at the device resolution, not enlarged from a
    // picture at ratio 1: some pixel of their area differs from its neighbour in the block of
    // device pixels that one window pixel covers.
    void labelsAtFullResolution() {
        WindowFixture f(ProgramMode::Queens);
        const QImage surface = findBoardSurface(*f.window, "board")->surface();
        const BoardOrigin o = f.origin(8, 8);
        const QRect letters(squareX(o, 0), squareY(o, 8) + LettersBelow, SquareSize * 8, 14);
        bool finer = false, ink = false;
        for (int y = letters.top(); y <= letters.bottom(); ++y)
            for (int x = letters.left(); x <= letters.right(); ++x) {
                const QRect block(devicePos(x, m_ratio), devicePos(y, m_ratio),
                                  devicePos(x + 1, m_ratio) - devicePos(x, m_ratio),
                                  devicePos(y + 1, m_ratio) - devicePos(y, m_ratio));
                const QRgb first = surface.pixel(block.topLeft());
                for (int by = block.top(); by <= block.bottom(); ++by)
                    for (int bx = block.left(); bx <= block.right(); ++bx) {
                        ink = ink || surface.pixel(bx, by) != qRgb(255, 255, 255);
                        finer = finer || surface.pixel(bx, by) != first;
                    }
            }
        QVERIFY(ink);
        QVERIFY(finer);
    }

    // A click in window coordinates sets the token on the square under it, and what reaches
    // the screen is the surface at full resolution.
    void clickFollowsTheWindowsCoordinates() {
        WindowFixture f(ProgramMode::Queens);
        findCheckBox(*f.window, "puzzleCheck")->setChecked(true);
        QCoreApplication::processEvents();
        const BoardOrigin o = f.origin(8, 8);
        const Square sq(3, 5);
        f.clickBoard(WindowFixture::squareCentre(o, sq));
        QCoreApplication::processEvents();
        const QImage& surface = findBoardSurface(*f.window, "board")->surface();
        // The ring token's middle is black, the square around it is not.
        const QPoint centre = WindowFixture::squareCentre(o, sq);
        QCOMPARE(surface.pixel(devicePos(centre.x(), m_ratio), devicePos(centre.y(), m_ratio)),
                 qRgb(0, 0, 0));
        const QPoint other = WindowFixture::squareCentre(o, Square(4, 5));
        QVERIFY(surface.pixel(devicePos(other.x(), m_ratio), devicePos(other.y(), m_ratio)) !=
                qRgb(0, 0, 0));
    }

    // A token at any ratio: exactly the device pixels the 25 x 25 bitmap covers (whatever the
    // fraction its corner falls on), the rings of the model there, drawn at that resolution; at
    // ratio 1 the bitmap itself.
    void tokenAtAnyRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
        QTest::newRow("2.6") << 2.6;
    }
    void tokenAtAnyRatio() {
        QFETCH(qreal, ratio);
        const BoardImages images = loadBoardImages();
        constexpr QRgb marker = qRgb(1, 2, 3);
        for (const bool light : {false, true}) {
            const ScalablePicture& token = light ? images.tokenWhite : images.tokenSilver;
            const QRgb ground = light ? White : Silver;
            for (const QPoint corner :
                 {QPoint(8, 8), QPoint(9, 10), QPoint(10, 11), QPoint(11, 9)}) {
                const QString where = QStringLiteral("%1 token at (%2, %3)")
                                          .arg(light ? "white" : "silver")
                                          .arg(corner.x())
                                          .arg(corner.y());
                QImage image((QSizeF(48, 48) * ratio).toSize(), QImage::Format_RGB32);
                image.setDevicePixelRatio(ratio);
                image.fill(marker);
                {
                    Canvas canvas(&image);
                    canvas.drawPicture(corner.x(), corner.y(), token);
                }
                const QRect covered = tokenDeviceRect(corner, ratio);
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        QVERIFY2(
                            (image.pixel(x, y) == marker) != covered.contains(x, y),
                            qPrintable(where +
                                       QStringLiteral(": device pixel (%1, %2)").arg(x).arg(y)));
                if (ratio == 1.0) {
                    QCOMPARE(image.copy(covered), token.bitmap());
                    continue;
                }
                int black = 0, white = 0;
                const QString difference =
                    ringTokenDifference(image, covered, ground, &black, &white);
                QVERIFY2(difference.isEmpty(),
                         qPrintable(where + QStringLiteral(": ") + difference));
                QVERIFY(black > 0 && white > 0);
                QVERIFY2(hasBlendedPixels(image, covered, ground), qPrintable(where));
                if (ratio == 2.0) QVERIFY(image.copy(covered) != token.bitmap().scaled(50, 50));
            }
        }
    }

    // The paper texture at ratio 1 is the tile repeated from the canvas's corner; at any other
    // ratio it is the tile enlarged smoothly (more tones than the tile's, all within its range),
    // repeating every round(135 * ratio) device pixels without a seam.
    void textureAtAnyRatio_data() { tokenAtAnyRatio_data(); }
    void textureAtAnyRatio() {
        QFETCH(qreal, ratio);
        const QImage tile = texturePicture();
        QImage image((QSizeF(300, 150) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        {
            Canvas canvas(&image);
            canvas.setBrushPicture(tile);
            canvas.setPenColor(Qt::black);
            canvas.rectangle(-1, -1, 301, 151); // the outline outside the image
        }
        if (ratio == 1.0) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    QCOMPARE(image.pixel(x, y), tile.pixel(x % 135, y % 135));
            return;
        }
        int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
        QSet<QRgb> tileTones;
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x) {
                const QRgb c = tile.pixel(x, y);
                tileTones.insert(c);
                const int channels[3] = {qRed(c), qGreen(c), qBlue(c)};
                for (int i = 0; i < 3; ++i) {
                    low[i] = std::min(low[i], channels[i]);
                    high[i] = std::max(high[i], channels[i]);
                }
            }
        const int period = qRound(135 * ratio);
        QSet<QRgb> tones;
        int largestStep = 0, seamStep = 0;
        const auto step = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b));
        };
        for (int y = 0; y < period; ++y)
            for (int x = 0; x < period; ++x) {
                const QRgb c = image.pixel(x, y);
                tones.insert(c);
                const int channels[3] = {qRed(c), qGreen(c), qBlue(c)};
                for (int i = 0; i < 3; ++i)
                    QVERIFY(channels[i] >= low[i] && channels[i] <= high[i]);
                QCOMPARE(image.pixel(x + period, y), c);
                const int s = step(c, image.pixel(x + 1, y));
                (x == period - 1 ? seamStep : largestStep) =
                    std::max(x == period - 1 ? seamStep : largestStep, s);
            }
        QVERIFY(tones.size() > tileTones.size());
        QVERIFY2(seamStep <= largestStep,
                 qPrintable(QStringLiteral("seam %1, inside %2").arg(seamStep).arg(largestStep)));
    }

    // The window's tokens at the screen's ratio, after a queens run and in the puzzle: one per
    // row, each the ring model at the device resolution, and the square around it exactly the
    // empty board's (no gap and no overlap with its outline).
    void windowTokensAtTheScreensResolution() {
        WindowFixture f(ProgramMode::Queens);
        findNumberField(*f.window, "sizeSpin")->setText(QStringLiteral("8"));
        QTest::mouseClick(findButton(*f.window, "startButton"), Qt::LeftButton);
        QVERIFY(shownPuzzle(*f.window).stopped);
        const QImage surface = findBoardSurface(*f.window, "board")->surface().copy();
        const BoardOrigin o = f.origin(8, 8);
        const QImage empty = queensBoardModel(surface.size(), o, 8, m_ratio);
        int tokens = 0;
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) {
                const Square sq(c, r);
                const QRect token = tokenDeviceRect(
                    WindowFixture::squareCorner(o, sq) + QPoint(TokenOffset, TokenOffset), m_ratio);
                if (surface.pixel(token.center()) != Black) continue;
                ++tokens;
                const QRgb ground = squareIsLight(sq, 8) ? White : Silver;
                const QString where = QStringLiteral("square (%1, %2): ").arg(c).arg(r);
                const QString difference = ringTokenDifference(surface, token, ground);
                QVERIFY2(difference.isEmpty(), qPrintable(where + difference));
                QVERIFY2(hasBlendedPixels(surface, token, ground), qPrintable(where));
                const SquareBox b = squareRect(o, sq);
                const QRect square(
                    QPoint(devicePos(b.left, m_ratio), devicePos(b.top, m_ratio)),
                    QPoint(devicePos(b.right, m_ratio), devicePos(b.bottom, m_ratio)));
                for (int y = square.top(); y <= square.bottom(); ++y)
                    for (int x = square.left(); x <= square.right(); ++x)
                        if (!token.contains(x, y))
                            QVERIFY2(
                                surface.pixel(x, y) == empty.pixel(x, y),
                                qPrintable(where +
                                           QStringLiteral("device pixel (%1, %2)").arg(x).arg(y)));
            }
        QCOMPARE(tokens, 8);

        // A token set by a click in the puzzle.
        findCheckBox(*f.window, "puzzleCheck")->setChecked(true);
        QCoreApplication::processEvents();
        const Square sq(2, 7);
        f.clickBoard(WindowFixture::squareCentre(o, sq));
        QCoreApplication::processEvents();
        const QRect token = tokenDeviceRect(
            WindowFixture::squareCorner(o, sq) + QPoint(TokenOffset, TokenOffset), m_ratio);
        const QRgb ground = squareIsLight(sq, 8) ? White : Silver;
        const QImage& played = findBoardSurface(*f.window, "board")->surface();
        const QString difference = ringTokenDifference(played, token, ground);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(hasBlendedPixels(played, token, ground));
    }

    // Ctrl+C gives a picture of the board area's size in window pixels, as on every screen.
    void copiedPictureKeepsItsSize() {
        WindowFixture f(ProgramMode::Queens);
        QGuiApplication::clipboard()->clear();
        f.window->copyPicture();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(BoardAreaWidth, BoardAreaHeight));
    }
};

QTEST_MAIN(HiDpiTest)
#include "test_hidpi.moc"
