// SPDX-License-Identifier: GPL-3.0-or-later
// The board when the window moves to a screen of another pixel ratio. CTest runs this on three
// offscreen screens side by side at 100 %, 200 % and 150 % (their logical dpi 96, 192 and 144):
// the window is moved as a person drags it, and the surface follows the screen it lands on.
#include "DevicePixels.h"
#include "WindowFixture.h"

#include <QWindow>

namespace {

QScreen* screenOfRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

void moveTo(QWidget& window, QScreen* screen) {
    window.move(screen->geometry().topLeft() + QPoint(20, 20));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class ScreenChangeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(screenOfRatio(1) && screenOfRatio(2) && screenOfRatio(1.5),
                 "run on screens of ratio 1, 2 and 1.5 (offscreen:configfile=...)");
    }

    // There the board is drawn anew at the new resolution: the squares on whole device pixels
    // with lines of one width, the token of the puzzle as the ring at that resolution; back on
    // the first screen every pixel is what it was.
    void boardFollowsTheScreensRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("200 %") << 2.0;
        QTest::newRow("150 %") << 1.5;
    }
    void boardFollowsTheScreensRatio() {
        QFETCH(qreal, ratio);
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        moveTo(w, screenOfRatio(1));
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        QCoreApplication::processEvents();
        const BoardOrigin o = f.origin(8, 8);
        const Square sq(3, 5);
        f.clickBoard(WindowFixture::squareCentre(o, sq));
        QCoreApplication::processEvents();
        BoardSurface* box = findBoardSurface(w, "board");
        const QImage atOne = box->surface().copy();
        QCOMPARE(atOne.devicePixelRatio(), 1.0);

        moveTo(w, screenOfRatio(ratio));
        QCOMPARE(w.windowHandle()->screen(), screenOfRatio(ratio));
        QCOMPARE(box->devicePixelRatioF(), ratio);
        const QImage surface = box->surface().copy();
        QCOMPARE(surface.devicePixelRatio(), ratio);
        QCOMPARE(surface.size(), (QSizeF(box->size()) * ratio).toSize());
        // Along the middle of every row of squares but the token's: the empty board's pixels.
        const QImage model = queensBoardModel(surface.size(), o, 8, ratio);
        for (int r = 0; r < 8; ++r) {
            if (r == sq.row - 1) continue;
            const int y = devicePos(squareY(o, r) + SquareSize / 2, ratio);
            for (int x = devicePos(o.boardLeft, ratio); x <= devicePos(squareX(o, 8), ratio); ++x)
                QVERIFY2(surface.pixel(x, y) == model.pixel(x, y),
                         qPrintable(QStringLiteral("device pixel (%1, %2)").arg(x).arg(y)));
        }
        const QRect token = tokenDeviceRect(
            WindowFixture::squareCorner(o, sq) + QPoint(TokenOffset, TokenOffset), ratio);
        const QRgb ground = squareIsLight(sq, 8) ? White : Silver;
        const QString difference = ringTokenDifference(surface, token, ground);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(hasBlendedPixels(surface, token, ground));

        moveTo(w, screenOfRatio(1));
        QCOMPARE(box->devicePixelRatioF(), 1.0);
        QCOMPARE(box->surface(), atOne);
    }
};

QTEST_MAIN(ScreenChangeTest)
#include "test_screen_change.moc"
