// SPDX-License-Identifier: GPL-3.0-or-later
// The board area at every window size, below, at and above the designed one, on screens of
// ratio 1, 1.5 and 2: it shows the default size's picture scaled to fit. CTest runs this on
// three offscreen screens side by side (logical dpi 96, 144 and 192), so one process meets every
// ratio the way a person does, by moving the window there.
#include "WindowFixture.h"
#include "board/BoardText.h"
#include "window/BoardCursor.h"
#include "window/FormSize.h"

#include <QClipboard>
#include <QHash>
#include <QWindow>
#include <cmath>

namespace {

enum class Shown {
    EmptyQueens,  // the queens board as it opens
    Placement,    // an animated search, then a listed placement chosen
    CrossedQueen, // the placing puzzle, two queens set by clicks and one by the keys
    GapTour,      // an animated exhaustive 5 x 5 tour with its numbers and statistics line
    QuickTour     // an 8 x 8 tour by the rule, without animation
};

ProgramMode modeOf(Shown shown) {
    return shown == Shown::GapTour || shown == Shown::QuickTour ? ProgramMode::KnightsTour
                                                                : ProgramMode::Queens;
}

QScreen* screenOfRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

BoardSurface& board(const GameForm& w) {
    return *findBoardSurface(w, "board");
}

// The window on the screen of that ratio at that size, as a person drags and resizes it.
void place(GameForm& w, qreal ratio, QSize size) {
    w.move(screenOfRatio(ratio)->geometry().topLeft() + QPoint(20, 20));
    QCoreApplication::processEvents();
    w.resize(size);
    QTRY_COMPARE(w.size(), size);
    QTRY_COMPARE(board(w).devicePixelRatioF(), ratio);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The centre of square sq where the box shows it, in the box's coordinates.
QPoint centreOnBox(const GameForm& w, int n, Square sq) {
    const QSize area = board(w).areaSize();
    const BoardOrigin o = boardOriginFor(area.width(), area.height(), n, n);
    const QPointF centre(squareLeft(o, sq) + SquareSize / 2.0, squareTop(o, sq) + SquareSize / 2.0);
    return board(w).fromArea(QRectF(centre, QSizeF())).topLeft().toPoint();
}

// The queens the puzzle case sets, the last one by the keyboard's cursor.
constexpr Square FirstQueen(1, 1), SecondQueen(3, 2), KeyedQueen(3, 3);

void setUp(WindowFixture& f, Shown shown) {
    GameForm& w = *f.window;
    switch (shown) {
    case Shown::EmptyQueens:
        break;
    case Shown::Placement: {
        findNumberField(w, "sizeSpin")->setText(QStringLiteral("6"));
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QVERIFY(!w.running());
        PlacementList* list = findList(w, "placementList");
        QVERIFY(list->count() > 1);
        list->setItemIndex(1);
        emit list->itemChosen();
        break;
    }
    case Shown::CrossedQueen: {
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        w.activateWindow(); // the cursor shows while the board has the focus
        QVERIFY(QTest::qWaitForWindowActive(&w));
        board(w).setFocus();
        f.clickBoard(centreOnBox(w, 8, FirstQueen));
        f.clickBoard(centreOnBox(w, 8, SecondQueen));
        QTest::keyClick(&board(w), Qt::Key_Down);
        QTest::keyClick(&board(w), Qt::Key_Space);
        const WindowFixture::Shown shown = shownPuzzle(w);
        for (const Square sq : {FirstQueen, SecondQueen, KeyedQueen})
            QVERIFY(shown.queenAt(sq));
        QVERIFY(!shown.queenAt(Square(3, 4)));
        break;
    }
    case Shown::GapTour:
        findNumberField(w, "widthSpin")->setText(QStringLiteral("5"));
        findNumberField(w, "heightSpin")->setText(QStringLiteral("5"));
        findCheckBox(w, "gapSearchCheck")->setChecked(true);
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QVERIFY(!w.running());
        break;
    case Shown::QuickTour:
        findCheckBox(w, "noAnimationCheck")->setChecked(true);
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QVERIFY(!w.running());
        break;
    }
    QCoreApplication::processEvents();
}

// The statistics line's time differs from run to run: its place is left white in both pictures
// (the steps and the depth beside it stay).
QImage withoutTime(const QImage& image, Shown shown, qreal devicePerArea) {
    QImage copy = image.copy();
    copy.setDevicePixelRatio(1);
    if (shown == Shown::GapTour)
        QPainter(&copy).fillRect(QRectF(0, 0, 200 * devicePerArea, 40 * devicePerArea), Qt::white);
    return copy;
}

// The board area at the default size as Ctrl+C copies it: the picture every other size shows
// scaled. Made once per case.
QImage defaultPicture(Shown shown) {
    static QHash<int, QImage> made;
    const int key = int(shown);
    if (!made.contains(key)) {
        WindowFixture f(modeOf(shown));
        place(*f.window, QGuiApplication::primaryScreen()->devicePixelRatio(),
              QSize(ClientWidth, ClientHeight));
        setUp(f, shown);
        // As Ctrl+C copies it: at the designed size on every screen.
        f.window->copyPicture();
        made.insert(key,
                    QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32));
    }
    return made.value(key);
}

// The smallest rectangle holding every dark pixel.
QRect darkBox(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(row[x]) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Both pictures reduced to a grid of 10 x 10 designed pixels a cell; a cell may match its
// neighbour (a line rounded into the next cell). The largest difference of a colour channel,
// and the cell where it is.
constexpr QSize CoarseGrid(BoardAreaWidth / 10, BoardAreaHeight / 10);
int channelDifference(QRgb p, QRgb q) {
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                     std::abs(qBlue(p) - qBlue(q))});
}
int oneWayDifference(const QImage& a, const QImage& b, QPoint* where) {
    int worst = 0;
    for (int y = 0; y < CoarseGrid.height(); ++y)
        for (int x = 0; x < CoarseGrid.width(); ++x) {
            int best = 255;
            for (int ny = std::max(0, y - 1); ny <= std::min(CoarseGrid.height() - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(CoarseGrid.width() - 1, x + 1);
                     ++nx)
                    best = std::min(best, channelDifference(a.pixel(x, y), b.pixel(nx, ny)));
            if (best > worst) {
                worst = best;
                *where = QPoint(x, y);
            }
        }
    return worst;
}
int coarseDifference(const QImage& a, const QImage& b, QPoint* where) {
    const auto reduced = [](const QImage& image) {
        return image.scaled(CoarseGrid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage ca = reduced(a), cb = reduced(b);
    QPoint other;
    const int there = oneWayDifference(ca, cb, where), back = oneWayDifference(cb, ca, &other);
    if (back > there) *where = other;
    return std::max(there, back);
}

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// How image differs from the designed picture scaled to its size, empty where it does not: the
// bounding box of the dark pixels within two pixels, then the cells of the coarse grid.
QString scaledDifference(const QImage& image, const QImage& designed) {
    const QRect designedDark = darkBox(designed);
    const qreal fx = qreal(image.width()) / BoardAreaWidth,
                fy = qreal(image.height()) / BoardAreaHeight;
    const QRect expectedDark(QPoint(int(designedDark.left() * fx), int(designedDark.top() * fy)),
                             QPoint(int((designedDark.right() + 1) * fx) - 1,
                                    int((designedDark.bottom() + 1) * fy) - 1));
    const QRect dark = darkBox(image);
    constexpr int slack = 2;
    if (std::abs(dark.left() - expectedDark.left()) > slack ||
        std::abs(dark.top() - expectedDark.top()) > slack ||
        std::abs(dark.right() - expectedDark.right()) > slack ||
        std::abs(dark.bottom() - expectedDark.bottom()) > slack)
        return QStringLiteral("dark pixels in %1 instead of %2")
            .arg(rectText(dark), rectText(expectedDark));
    const QImage expected =
        designed.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    QPoint where;
    const int coarse = coarseDifference(image, expected, &where);
    if (coarse > 56)
        return QStringLiteral("%1 apart in cell %2, %3").arg(coarse).arg(where.x()).arg(where.y());
    return {};
}

// The board area as the screen shows it, in device pixels. The offscreen screens of other
// ratios grab no device pixels: there it is the box as it paints itself.
QImage shownOnScreen(const GameForm& w, BoardSurface& box) {
    const QRect area = box.areaRect().toRect();
    QPixmap shown;
    if (QGuiApplication::platformName() == QLatin1String("offscreen") &&
        box.devicePixelRatioF() != 1.0) {
        shown = box.grab(area);
    } else {
        const QRect inWindow(box.mapTo(&w, area.topLeft()), area.size());
        shown = w.screen()->grabWindow(w.winId(), inWindow.x(), inWindow.y(), inWindow.width(),
                                       inWindow.height());
    }
    return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class EverySizeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // On a real display (scripts/check-screens.sh) only its screen's ratio is checked.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QVERIFY2(screenOfRatio(1) && screenOfRatio(2) && screenOfRatio(1.5),
                     "run on screens of ratio 1, 2 and 1.5 (offscreen:configfile=...)");
    }

    void boardAreaIsTheDefaultPictureScaled_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<Shown>("shown");
        const QList<QSize> sizes{{600, 600},  {800, 620},  {900, 680},
                                 {1008, 650}, {1008, 729}, {1400, 1000}};
        const QList<std::pair<const char*, Shown>> shows{{"empty queens", Shown::EmptyQueens},
                                                         {"placement", Shown::Placement},
                                                         {"crossed queen", Shown::CrossedQueen},
                                                         {"gap tour", Shown::GapTour},
                                                         {"quick tour", Shown::QuickTour}};
        for (const QSize size : sizes)
            for (const qreal ratio : {1.0, 1.5, 2.0})
                for (const auto& [name, shown] : shows)
                    QTest::addRow("%dx%d at %g, %s", size.width(), size.height(), ratio, name)
                        << size << ratio << shown;
    }
    void boardAreaIsTheDefaultPictureScaled() {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(Shown, shown);
        if (!screenOfRatio(ratio)) QSKIP("no screen of that ratio");
        const QImage reference = defaultPicture(shown);
        QCOMPARE(reference.size(), QSize(BoardAreaWidth, BoardAreaHeight));

        WindowFixture f(modeOf(shown));
        GameForm& w = *f.window;
        place(w, ratio, size);
        setUp(f, shown);

        // As large as fits, centred in the box.
        BoardSurface& box = board(w);
        const qreal scale =
            std::min(qreal(box.width()) / BoardAreaWidth, qreal(box.height()) / BoardAreaHeight);
        const QRectF area = box.areaRect();
        QVERIFY(std::abs(area.width() - BoardAreaWidth * scale) < 1);
        QVERIFY(std::abs(area.center().x() - box.width() / 2.0) < 1);
        QVERIFY(std::abs(area.center().y() - box.height() / 2.0) < 1);

        const QImage surface = withoutTime(box.surface(), shown, scale * ratio);
        QCOMPARE(surface.size(), (area.size() * ratio).toSize());
        const QImage designed = withoutTime(reference, shown, 1);
        const QString onSurface = scaledDifference(surface, designed);
        QVERIFY2(onSurface.isEmpty(), qPrintable(onSurface));
        if (shown == Shown::CrossedQueen) {
            // Both strokes of the red cross over the keyed queen, and the cursor frame on it.
            const QSize a = box.areaSize();
            const BoardOrigin o = boardOriginFor(a.width(), a.height(), 8, 8);
            const qreal device = scale * ratio;
            const auto redNear = [&](int dx, int dy) {
                const QPoint at(int((squareLeft(o, KeyedQueen) + dx + 0.5) * device),
                                int((squareTop(o, KeyedQueen) + dy + 0.5) * device));
                for (int y = at.y() - 1; y <= at.y() + 1; ++y)
                    for (int x = at.x() - 1; x <= at.x() + 1; ++x)
                        if (surface.pixel(x, y) == RedRgb) return true;
                return false;
            };
            QVERIFY(redNear(10, 10)); // from the top left
            QVERIFY(redNear(30, 10)); // from the top right
            QVERIFY(redNear(10, 30));
            QVERIFY(redNear(30, 30));
            QVERIFY(!redNear(20, 10)); // between the strokes
            const auto* cursor = w.findChild<BoardCursor*>(QStringLiteral("boardCursor"));
            const SquareBox b = squareRect(o, KeyedQueen);
            const QRect expectedSquare =
                box.fromArea(QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom))).toRect();
            QVERIFY2((cursor->square().topLeft() - expectedSquare.topLeft()).manhattanLength() <=
                             2 &&
                         std::abs(cursor->square().width() - (SquareSize + 1) * scale) < 2,
                     qPrintable(rectText(cursor->square())));
        }

        // What the screen shows there, without the keyboard's frame (which is not the board's).
        box.clearFocus();
        QCoreApplication::processEvents();
        const QImage screen = withoutTime(shownOnScreen(w, box), shown, scale * ratio);
        const QString onScreen = scaledDifference(screen, designed);
        QVERIFY2(onScreen.isEmpty(), qPrintable(QStringLiteral("on screen: ") + onScreen));

        // Back at the default size on a screen of ratio 1: the default picture, every pixel.
        if (!screenOfRatio(1)) return;
        place(w, 1, QSize(ClientWidth, ClientHeight));
        const QImage back = withoutTime(box.surface(), shown, 1);
        const QString difference =
            firstDifference(back, withoutTime(reference, shown, 1), back.rect());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(EverySizeTest)
#include "test_every_size.moc"
