// SPDX-License-Identifier: GPL-3.0-or-later
// The board on a screen with more device pixels than window pixels (CTest runs this with
// QT_SCALE_FACTOR=2 and 1.5): the surface has the screen's resolution, squares and grid lines
// lie on whole device pixels with lines of one width, texts are drawn at full resolution, and
// clicks and pictures keep to the window's coordinates.
#include "WindowFixture.h"
#include "board/BoardColours.h"
#include "board/BoardText.h"

#include <QClipboard>
#include <QPainter>
#include <cmath>

namespace {

// Where a grid line at window coordinate v starts in device pixels, and how wide lines are.
int devicePos(int v, qreal ratio) {
    return static_cast<int>(std::floor(v * ratio));
}
int lineWidth(qreal ratio) {
    return std::max(1, qRound(ratio));
}

// The empty n x n queens board drawn straight in device pixels: each square a box of its colour
// with a black outline shared with its neighbours.
QImage queensBoardModel(QSize deviceSize, const BoardOrigin& o, int n, qreal ratio) {
    QImage model(deviceSize, QImage::Format_RGB32);
    model.fill(Qt::white);
    QPainter p(&model);
    const int line = lineWidth(ratio);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) {
            const SquareBox b = squareRect(o, Square(c, r));
            const QRect box(QPoint(devicePos(b.left, ratio), devicePos(b.top, ratio)),
                            QPoint(devicePos(b.right - 1, ratio) + line - 1,
                                   devicePos(b.bottom - 1, ratio) + line - 1));
            p.fillRect(box, Qt::black);
            p.fillRect(box.adjusted(line, line, -line, -line),
                       QColor(squareIsLight(Square(c, r), n) ? qRgb(255, 255, 255) : Silver));
        }
    return model;
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT
    qreal m_ratio = 1;

private slots:
    void initTestCase() {
        m_ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        QVERIFY2(m_ratio > 1, "run with QT_SCALE_FACTOR above 1");
    }

    void surfaceHasTheScreensResolution() {
        WindowFixture f(0);
        PaintBox* box = findPaintBox(*f.form, "PB1");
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
        WindowFixture f(0);
        typeText(findSpinEdit(*f.form, "T1"), QString::number(n));
        QCoreApplication::processEvents();
        f.form->repaintBoard();
        const QImage surface = findPaintBox(*f.form, "PB1")->surface();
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
                         qPrintable(QStringLiteral("row %1, device pixel (%2, %3)")
                                        .arg(i).arg(x).arg(y)));
            const int x = devicePos(squareX(o, i) + SquareSize / 2, m_ratio);
            for (int y2 = top; y2 <= bottom; ++y2)
                QVERIFY2(surface.pixel(x, y2) == model.pixel(x, y2),
                         qPrintable(QStringLiteral("column %1, device pixel (%2, %3)")
                                        .arg(i).arg(x).arg(y2)));
        }
    }

    // The letters below the board are drawn at the device resolution, not enlarged from a
    // picture at ratio 1: some pixel of their area differs from its neighbour in the block of
    // device pixels that one window pixel covers.
    void labelsAtFullResolution() {
        WindowFixture f(0);
        const QImage surface = findPaintBox(*f.form, "PB1")->surface();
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
        WindowFixture f(0);
        findCheckBox(*f.form, "C1")->setChecked(true);
        QCoreApplication::processEvents();
        const BoardOrigin o = f.origin(8, 8);
        const Square sq(3, 5);
        f.clickBoard(WindowFixture::squareCentre(o, sq));
        QCoreApplication::processEvents();
        const QImage& surface = findPaintBox(*f.form, "PB1")->surface();
        // The ring token's middle is black, the square around it is not.
        const QPoint centre = WindowFixture::squareCentre(o, sq);
        QCOMPARE(surface.pixel(devicePos(centre.x(), m_ratio), devicePos(centre.y(), m_ratio)),
                 qRgb(0, 0, 0));
        const QPoint other = WindowFixture::squareCentre(o, Square(4, 5));
        QVERIFY(surface.pixel(devicePos(other.x(), m_ratio), devicePos(other.y(), m_ratio)) !=
                qRgb(0, 0, 0));
    }

    // Ctrl+C gives a picture of the board area's size in window pixels, as on every screen.
    void copiedPictureKeepsItsSize() {
        WindowFixture f(0);
        QGuiApplication::clipboard()->clear();
        f.form->copyPicture();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(BoardAreaWidth, BoardAreaHeight));
    }
};

QTEST_MAIN(HiDpiTest)
#include "test_hidpi.moc"
