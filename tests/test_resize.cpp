// SPDX-License-Identifier: GPL-3.0-or-later
// The window at other sizes than its designed one: the board grows and shrinks with it, clicks
// and runs follow, the pictures keep their size, the settings fit, the place is remembered.
#include "WindowFixture.h"
#include "board/Geometry.h"
#include "window/BoardCursor.h"
#include "window/FormSize.h"

#include <QClipboard>
#include <QSettings>
#include <QTemporaryDir>

namespace {

constexpr QSize Large(1400, 1000);

void resizeTo(GameForm& w, QSize size) {
    w.resize(size);
    QTRY_COMPARE(w.size(), size);
    QCoreApplication::processEvents();
}

BoardSurface& board(const GameForm& w) {
    return *findBoardSurface(w, "board");
}

// Sets the board's size in the mode's fields.
void setBoardSize(GameForm& w, ProgramMode mode, int cols, int rows) {
    if (mode == ProgramMode::Queens) {
        findNumberField(w, "sizeSpin")->setText(QString::number(cols));
    } else {
        findNumberField(w, "widthSpin")->setText(QString::number(cols));
        findNumberField(w, "heightSpin")->setText(QString::number(rows));
    }
    QCoreApplication::processEvents();
}

QPushButton* startButton(const GameForm& w) {
    return findButton(w, "startButton");
}

QCheckBox* puzzleCheck(const GameForm& w) {
    return findCheckBox(w, "puzzleCheck");
}

// The centre of square sq as the box shows it, in the box's coordinates.
QPoint squareCentreOnBox(const GameForm& w, int cols, int rows, Square sq) {
    const QSize area = board(w).areaSize();
    const BoardOrigin o = boardOriginFor(area.width(), area.height(), cols, rows);
    const QPointF centre(squareLeft(o, sq) + SquareSize / 2.0, squareTop(o, sq) + SquareSize / 2.0);
    return board(w).fromArea(QRectF(centre, QSizeF())).topLeft().toPoint();
}

// The x of every dark run in the surface's row y (a grid line may be more than one pixel wide
// at a fractional scale; each counts once).
QList<int> darkRuns(const QImage& surface, int y) {
    QList<int> runs;
    bool inRun = false;
    for (int x = 0; x < surface.width(); ++x) {
        const bool dark = qGray(surface.pixel(x, y)) < 64;
        if (dark && !inRun) runs << x;
        inRun = dark;
    }
    return runs;
}

} // namespace

class ResizeTest : public QObject {
    Q_OBJECT
private slots:
    // The settings column keeps its width at the right, the board box takes the rest, and the
    // board area lies centred in it as large as fits.
    void frameFollowsTheWindow_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QSize>("size");
        QTest::newRow("queens, smallest")
            << ProgramMode::Queens << QSize(MinimumWidth, MinimumHeight);
        QTest::newRow("queens, large") << ProgramMode::Queens << Large;
        QTest::newRow("tour, low and wide") << ProgramMode::KnightsTour << QSize(1300, 620);
        QTest::newRow("tour, large") << ProgramMode::KnightsTour << Large;
    }
    void frameFollowsTheWindow() {
        QFETCH(ProgramMode, mode);
        QFETCH(QSize, size);
        WindowFixture f(mode);
        resizeTo(*f.window, size);
        const QWidget* column = findPanel(*f.window, "settingsColumn");
        QCOMPARE(column->geometry(),
                 QRect(size.width() - ColumnWidth, 0, ColumnWidth, size.height()));
        QCOMPARE(board(*f.window).size(), QSize(size.width() - ColumnWidth, size.height()));
        const QRectF area = board(*f.window).areaRect();
        const qreal scale = std::min(qreal(size.width() - ColumnWidth) / BoardAreaWidth,
                                     qreal(size.height()) / BoardAreaHeight);
        QVERIFY(qAbs(area.width() - BoardAreaWidth * scale) < 1);
        QVERIFY(qAbs(area.height() - BoardAreaHeight * scale) < 1);
        QVERIFY(qAbs(area.center().x() - board(*f.window).width() / 2.0) < 1);
        QVERIFY(qAbs(area.center().y() - board(*f.window).height() / 2.0) < 1);
        // Drawn at full resolution: the surface has a pixel for each of the screen's.
        QCOMPARE(board(*f.window).surface().size(), area.size().toSize());
    }

    // The largest boards fill a large window: the squares measured on the painted surface.
    void boardGrowsWithTheWindow_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<int>("side");
        QTest::newRow("queens 16 x 16") << ProgramMode::Queens << 16;
        QTest::newRow("tour 18 x 18") << ProgramMode::KnightsTour << 18;
    }
    void boardGrowsWithTheWindow() {
        QFETCH(ProgramMode, mode);
        QFETCH(int, side);
        WindowFixture f(mode);
        setBoardSize(*f.window, mode, side, side);
        resizeTo(*f.window, Large);
        const QImage surface = board(*f.window).surface();
        const qreal scale = board(*f.window).scale();
        QVERIFY(scale > 1.3);
        // Along the middle of the first row: a grid line left of every square and at the right.
        const QSize area = board(*f.window).areaSize();
        const BoardOrigin o = boardOriginFor(area.width(), area.height(), side, side);
        const int y = int((squareTop(o, {1, 1}) + SquareSize / 2) * scale);
        const QList<int> lines = darkRuns(surface, y);
        QVERIFY2(lines.size() >= side + 1, qPrintable(QString::number(lines.size())));
        const QList<int> grid = lines.mid(lines.size() - side - 1);
        const double square = double(grid.last() - grid.first()) / side;
        QVERIFY2(qAbs(square - SquareSize * scale) < 0.5, qPrintable(QString::number(square)));
        // The board takes most of the window's height.
        QVERIFY(square * side > 0.85 * Large.height());
    }

    // A click at a square where the larger or smaller board shows it takes that square, and the
    // keyboard's cursor frames it there.
    void clickHitsTheSquareShown_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Square>("square");
        QTest::newRow("queens large") << ProgramMode::Queens << Large << Square(8, 8);
        QTest::newRow("queens small")
            << ProgramMode::Queens << QSize(MinimumWidth, MinimumHeight) << Square(8, 1);
        QTest::newRow("path large") << ProgramMode::KnightsTour << Large << Square(1, 8);
        QTest::newRow("path small")
            << ProgramMode::KnightsTour << QSize(MinimumWidth, MinimumHeight) << Square(7, 2);
    }
    void clickHitsTheSquareShown() {
        QFETCH(ProgramMode, mode);
        QFETCH(QSize, size);
        QFETCH(Square, square);
        WindowFixture f(mode);
        resizeTo(*f.window, size);
        puzzleCheck(*f.window)->setChecked(true);
        board(*f.window).setFocus();
        const QPoint at = squareCentreOnBox(*f.window, 8, 8, square);
        f.clickBoard(at);
        const WindowFixture::Shown state = shownPuzzle(*f.window);
        QVERIFY(mode == ProgramMode::Queens ? state.queenAt(square) : state.moveAt(square) == 1);
        const auto* cursor = f.window->findChild<BoardCursor*>(QStringLiteral("boardCursor"));
        QVERIFY(cursor->square().contains(at));
        // The cursor is the square's size on screen.
        QVERIFY(qAbs(cursor->square().width() - (SquareSize + 1) * board(*f.window).scale()) < 2);
    }

    // A window resized during an animated run ends with the board an unresized run leaves,
    // drawn at the new size; and a board resized after the run keeps what the run drew. (The
    // exhaustive tour search is the one that lets events in; its statistics line shows the
    // time, so that line is left out of the comparison.)
    void runResizedMidwayEndsAlike_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<int>("side");
        QTest::addColumn<QSize>("size");
        QTest::newRow("queens 8") << ProgramMode::Queens << 8 << Large;
        QTest::newRow("exhaustive tour 5 x 5") << ProgramMode::KnightsTour << 5 << Large;
        QTest::newRow("queens 8, smaller") << ProgramMode::Queens << 8 << QSize(800, 620);
        QTest::newRow("exhaustive tour 5 x 5, smaller")
            << ProgramMode::KnightsTour << 5 << QSize(800, 620);
    }
    void runResizedMidwayEndsAlike() {
        QFETCH(ProgramMode, mode);
        QFETCH(int, side);
        QFETCH(QSize, size);
        const auto withoutTime = [mode](const QImage& surface) {
            QImage image = surface.copy();
            if (mode == ProgramMode::KnightsTour)
                QPainter(&image).fillRect(QRectF(0, 0, BoardAreaWidth, 40), Qt::white);
            return image;
        };
        WindowFixture unresized(mode);
        setBoardSize(*unresized.window, mode, side, side);
        if (mode == ProgramMode::KnightsTour)
            findCheckBox(*unresized.window, "gapSearchCheck")->setChecked(true);
        QTest::mouseClick(startButton(*unresized.window), Qt::LeftButton);
        QVERIFY(!unresized.window->running());
        const QImage atDefaultSize = withoutTime(board(*unresized.window).surface());
        if (mode == ProgramMode::KnightsTour)
            QVERIFY(atDefaultSize != board(*unresized.window).surface()); // the line
        resizeTo(*unresized.window, size);
        const QImage expected = withoutTime(board(*unresized.window).surface());

        WindowFixture resized(mode);
        setBoardSize(*resized.window, mode, side, side);
        if (mode == ProgramMode::KnightsTour)
            findCheckBox(*resized.window, "gapSearchCheck")->setChecked(true);
        bool resizedDuringRun = false;
        QTimer::singleShot(0, resized.window.get(), [&] {
            resizedDuringRun = resized.window->running();
            resized.window->resize(size);
        });
        QTest::mouseClick(startButton(*resized.window), Qt::LeftButton);
        QVERIFY(resizedDuringRun);
        QCOMPARE(resized.window->size(), size);
        QCOMPARE(withoutTime(board(*resized.window).surface()), expected);
        // The run's last picture is there on the default size board too, painted whole.
        resizeTo(*resized.window, QSize(ClientWidth, ClientHeight));
        QCOMPARE(withoutTime(board(*resized.window).surface()), atDefaultSize);
        QVERIFY(atDefaultSize != whiteImage(BoardAreaWidth, BoardAreaHeight));
    }

    // Ctrl+C copies the board area at its designed size whatever the window's size, the same
    // picture as at the default size: after a run, with a listed placement shown.
    void copiedPictureKeepsItsSize_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QSize>("size");
        QTest::newRow("queens large") << ProgramMode::Queens << Large;
        QTest::newRow("queens small") << ProgramMode::Queens << QSize(MinimumWidth, MinimumHeight);
        QTest::newRow("tour large") << ProgramMode::KnightsTour << Large;
        QTest::newRow("tour small")
            << ProgramMode::KnightsTour << QSize(MinimumWidth, MinimumHeight);
    }
    void copiedPictureKeepsItsSize() {
        QFETCH(ProgramMode, mode);
        QFETCH(QSize, size);
        WindowFixture f(mode);
        setBoardSize(*f.window, mode, 6, 6);
        QTest::mouseClick(startButton(*f.window), Qt::LeftButton);
        if (mode == ProgramMode::Queens) {
            PlacementList* list = findList(*f.window, "placementList");
            QVERIFY(list->count() > 1);
            list->setItemIndex(1);
            emit list->itemChosen();
        }
        f.window->copyPicture();
        const QImage atDefaultSize = QGuiApplication::clipboard()->image();
        QCOMPARE(atDefaultSize.size(), QSize(BoardAreaWidth, BoardAreaHeight));
        resizeTo(*f.window, size);
        f.window->copyPicture();
        const QImage resized =
            QGuiApplication::clipboard()->image().convertToFormat(atDefaultSize.format());
        QCOMPARE(resized.size(), QSize(BoardAreaWidth, BoardAreaHeight));
        QCOMPARE(resized, atDefaultSize);
    }

    // At the smallest size every setting is still in the window, below the column's header.
    void settingsFitTheSmallestWindow_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("last");
        QTest::newRow("queens") << ProgramMode::Queens << QByteArray("sizeLabel")
                                << QByteArray("placementList");
        QTest::newRow("tour") << ProgramMode::KnightsTour << QByteArray("widthSpin")
                              << QByteArray("description");
    }
    void settingsFitTheSmallestWindow() {
        QFETCH(ProgramMode, mode);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, last);
        WindowFixture f(mode);
        resizeTo(*f.window, f.window->minimumSize());
        const auto place = [&](const QByteArray& name) {
            const QWidget* w = findPanel(*f.window, name.constData());
            return QRect(w->mapTo(f.window.get(), QPoint()), w->size());
        };
        QVERIFY(place(first).top() >= HeaderHeight);
        QVERIFY(f.window->rect().contains(place(last)));
        QVERIFY(place(last).height() > 50); // the table still shows lines, the text its words
    }

    // Each program finds its window where and as large as it was closed; without a stored
    // place it opens at its designed size.
    void placeIsRemembered_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::newRow("queens") << ProgramMode::Queens;
        QTest::newRow("tour") << ProgramMode::KnightsTour;
    }
    void placeIsRemembered() {
        QFETCH(ProgramMode, mode);
        const QTemporaryDir settingsDir;
        qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());
        const QRect placed(QPoint(30, 40), QSize(1200, 850));
        {
            WindowFixture f(mode);
            QVERIFY(!f.window->restorePlace());
            resizeTo(*f.window, placed.size());
            f.window->move(placed.topLeft());
            QTRY_COMPARE(f.window->pos(), placed.topLeft());
            f.window->close();
        }
        GameForm again(mode);
        QVERIFY(again.restorePlace());
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.size(), placed.size());
        QCOMPARE(again.pos(), placed.topLeft());
        GameForm other(mode == ProgramMode::Queens ? ProgramMode::KnightsTour
                                                   : ProgramMode::Queens);
        QVERIFY(!other.restorePlace());
        QCOMPARE(other.size(), QSize(ClientWidth, ClientHeight));
        again.close();
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_MAIN(ResizeTest)
#include "test_resize.moc"
