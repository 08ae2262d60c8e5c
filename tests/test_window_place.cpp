// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: the first time on screens smaller than its designed size (a laptop with
// a panel, 200 % on 1920 x 1080 and on 1366 x 768), and from a remembered place that no longer
// fits or cannot be read. CTest runs this on offscreen screens side by side (whose free area is
// the whole screen): 1280 x 1024 (the first), 1366 x 700, and 1920 x 1080 and 1366 x 768 at
// 200 %.
#include "WindowFixture.h"
#include "window/FormSize.h"
#include "window/MainWindow.h"
#include "window/SettingsFile.h"

#include <QDir>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <sys/stat.h>

namespace {

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name) return screen;
    return nullptr;
}

int titleBar(const QWidget& w) {
    return w.style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

// The window with the title bar a window manager adds above it: the window's position is its
// frame's.
QRect withTitleBar(const QWidget& w) {
    return QRect(w.pos(), w.size() + QSize(0, titleBar(w)));
}

// Each program's settings in a folder of its own for one test.
struct SettingsFolder {
    QTemporaryDir dir;
    SettingsFolder() { qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit()); }
    ~SettingsFolder() { qunsetenv("XDG_CONFIG_HOME"); }
};

QRect inWindow(const QWidget& control, const QWidget& window) {
    return QRect(control.mapTo(&window, QPoint()), control.size());
}

} // namespace

class WindowPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(screenNamed("1280") && screenNamed("laptop") && screenNamed("200") &&
                     screenNamed("200 small"),
                 "run on the screens of window-place-screens.json (offscreen:configfile=...)");
        QCOMPARE(QGuiApplication::primaryScreen()->name(), QStringLiteral("1280"));
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // The window opens within the screen's free area, title bar included, as large as fits;
    // Tab reaches every setting inside the window, and the wheel over the settings scrolls to
    // the last of them where the column is lower than they are.
    void firstStartFitsTheScreen_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<QByteArray>("last");
        QTest::newRow("queens, 1366 x 700")
            << ProgramMode::Queens << "laptop" << false << QByteArray("placementList");
        QTest::newRow("tour, 1366 x 700")
            << ProgramMode::KnightsTour << "laptop" << false << QByteArray("description");
        QTest::newRow("queens, 960 x 540 at 200 %")
            << ProgramMode::Queens << "200" << false << QByteArray("placementList");
        QTest::newRow("tour, 960 x 540 at 200 %")
            << ProgramMode::KnightsTour << "200" << false << QByteArray("description");
        QTest::newRow("queens, 683 x 384 at 200 %")
            << ProgramMode::Queens << "200 small" << true << QByteArray("placementList");
        QTest::newRow("tour, 683 x 384 at 200 %")
            << ProgramMode::KnightsTour << "200 small" << true << QByteArray("description");
        QTest::newRow("tour, 1280 x 1024")
            << ProgramMode::KnightsTour << "1280" << false << QByteArray("description");
    }
    void firstStartFitsTheScreen() {
        QFETCH(ProgramMode, mode);
        QFETCH(QString, screen);
        QFETCH(bool, scrolls);
        QFETCH(QByteArray, last);
        const SettingsFolder folder;
        QScreen* target = screenNamed(screen);
        // As the program opens it: the form with the menu bar and the status line around it.
        MainWindow program(mode);
        GameForm& w = program.form();
        const QSize designed = program.size();
        program.setScreen(target);
        QVERIFY(!program.restorePlace());
        program.placeForFirstStart();
        program.show();
        QVERIFY(QTest::qWaitForWindowActive(&program));
        QCOMPARE(program.screen(), target);
        const QRect free = target->availableGeometry();
        QVERIFY2(free.contains(withTitleBar(program)), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                      .arg(program.x())
                                                                      .arg(program.y())
                                                                      .arg(program.width())
                                                                      .arg(program.height())));
        // As large as designed where that fits, else the whole free height.
        QCOMPARE(program.width(), std::min(designed.width(), free.width()));
        QCOMPARE(program.height(), std::min(designed.height(), free.height() - titleBar(program)));
        // The form between the bars, the board shrunk with it.
        QVERIFY(w.height() < program.height());
        QVERIFY(w.height() <= ClientHeight);

        // Every setting by Tab, from the first, each inside the window when it has the focus.
        const BoardSurface* box = findBoardSurface(w, "board");
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        int stops = 0;
        while (focused != box && stops < 30) {
            QVERIFY2(w.rect().contains(inWindow(*focused, w)), qPrintable(focused->objectName()));
            QTest::keyClick(focused, Qt::Key_Tab);
            focused = QApplication::focusWidget();
            ++stops;
        }
        QCOMPARE(focused, box);
        QVERIFY(stops >= (mode == ProgramMode::Queens ? 6 : 9)); // the empty table is passed by

        const auto* bar = w.findChild<QScrollBar*>(QStringLiteral("settingsScrollBar"));
        QVERIFY(bar);
        QCOMPARE(bar->isVisible(), scrolls);
        // The wheel over the column (as its controls pass it on) down to its end: the last
        // setting whole in view.
        QWidget* column = findPanel(w, "settingsColumn");
        for (int i = 0; i < 20; ++i) {
            QWheelEvent wheel(QPointF(10, 10), column->mapToGlobal(QPointF(10, 10)), QPoint(),
                              QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(column, &wheel);
        }
        const QRect lastPlace = inWindow(*findPanel(w, last.constData()), w);
        QVERIFY2(
            w.rect().contains(lastPlace) || (last == "placementList" && lastPlace.height() > 50 &&
                                             w.rect().contains(lastPlace.topLeft())),
            qPrintable(
                QStringLiteral("%1 at %2").arg(QString::fromLatin1(last)).arg(lastPlace.bottom())));
        // The board shown whole, centred in its box.
        QVERIFY(QRectF(box->rect()).contains(box->areaRect().adjusted(0.5, 0.5, -0.5, -0.5)));
        program.close();
    }

    // A remembered place that does not fit the screens attached now is not restored: the
    // window starts as the first time. A settings file that is no regular file is neither read
    // nor written (a pipe there would hang the start).
    void placeThatDoesNotFitIsNotRestored_data() {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QString>("file"); // what stands at the settings file's place
        QTest::newRow("larger than the screen") << QRect(0, 0, 2400, 1600) << "settings";
        QTest::newRow("100000 x 100000") << QRect(0, 0, 100000, 100000) << "settings";
        QTest::newRow("off every screen") << QRect(-50000, -40000, 1008, 729) << "settings";
        QTest::newRow("partly off the screen") << QRect(900, 600, 1008, 729) << "settings";
        QTest::newRow("a pipe") << QRect() << "pipe";
        QTest::newRow("a folder") << QRect() << "folder";
    }
    void placeThatDoesNotFitIsNotRestored() {
        QFETCH(QRect, stored);
        QFETCH(QString, file);
        const SettingsFolder folder;
        const QString name = settingsFileName();
        QVERIFY(name.startsWith(folder.dir.path()));
        QVERIFY(QDir().mkpath(QFileInfo(name).path()));
        if (file == "settings") {
            // Stored as the program stores it when its window closes there (not shown: a
            // window of 100000 x 100000 would need its pixels).
            MainWindow placed(ProgramMode::Queens);
            QVERIFY(!placed.restorePlace());
            placed.setGeometry(stored);
            QCOMPARE(placed.geometry(), stored);
            placed.close();
            const QSettings written(name, QSettings::IniFormat);
            const QStringList keys = written.allKeys();
            QVERIFY(std::any_of(keys.begin(), keys.end(), [&](const QString& key) {
                return written.value(key).toByteArray() == placed.saveGeometry();
            }));
        } else if (file == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        } else {
            QVERIFY(QDir().mkdir(name));
        }

        MainWindow w(ProgramMode::Queens);
        const QSize designed = w.size();
        QVERIFY(!w.restorePlace());
        w.placeForFirstStart();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(w.size(), designed);
        QCOMPARE(w.form().size(), QSize(ClientWidth, ClientHeight));
        QVERIFY(free.contains(withTitleBar(w)));
        w.close(); // stores its place where it can, and returns
        const QFileInfo after(name);
        if (file == "pipe") QVERIFY(!after.isFile() && after.exists() && !after.isDir());
        if (file == "folder") QVERIFY(after.isDir());
        if (file == "settings") {
            // The place stored at closing is the window's: the next start restores it.
            MainWindow again(ProgramMode::Queens);
            QVERIFY(again.restorePlace());
            QCOMPARE(again.geometry(), w.geometry());
        }
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "test_window_place.moc"
