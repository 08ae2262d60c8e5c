// SPDX-License-Identifier: GPL-3.0-or-later
// A window's remembered place, stored as a window closes and restored only where it still fits
// one of the screens: CTest runs this on the offscreen screens of test_window_place, side by
// side: 1280 x 1024 from (0, 0), then 1366 x 700 from (1280, 0), then two at 200 %.
#include "window/WindowPlace.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Key = QStringLiteral("program/window");
const QRect Designed(0, 0, 500, 400);

// A window as a program starts it, before it restores a place.
std::unique_ptr<QWidget> newWindow() {
    auto w = std::make_unique<QWidget>();
    w->setGeometry(Designed);
    return w;
}

} // namespace

class StoredPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 4); }

    // Where it was closed, on whichever screen it was, as large as it was and maximized if it
    // was; a place across two screens, partly off them or off every one is not restored.
    void placeIsRestoredWhereItFits_data() {
        QTest::addColumn<QRect>("closedAt");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("restored");
        QTest::newRow("first screen") << QRect(100, 120, 600, 400) << false << true;
        QTest::newRow("second screen") << QRect(1400, 50, 700, 500) << false << true;
        QTest::newRow("maximized") << QRect(100, 120, 600, 400) << true << true;
        QTest::newRow("across two screens") << QRect(1200, 100, 400, 300) << false << false;
        QTest::newRow("below the second screen") << QRect(1400, 400, 700, 500) << false << false;
        QTest::newRow("off every screen") << QRect(-5000, -4000, 600, 400) << false << false;
    }
    void placeIsRestoredWhereItFits() {
        QFETCH(QRect, closedAt);
        QFETCH(bool, maximized);
        QFETCH(bool, restored);
        const QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("place.conf")), QSettings::IniFormat);
        {
            QWidget closing;
            closing.setGeometry(closedAt);
            if (maximized) closing.setWindowState(Qt::WindowMaximized);
            QCOMPARE(closing.normalGeometry(), closedAt);
            storeWindowPlace(settings, Key, closing);
        }
        const std::unique_ptr<QWidget> w = newWindow();
        QCOMPARE(restoreWindowPlace(settings, Key, *w), restored);
        QCOMPARE(w->normalGeometry(), restored ? closedAt : Designed);
        QCOMPARE(w->isMaximized(), maximized && restored);
    }

    // A stored place that cannot be read leaves the window as it starts the first time.
    void unreadablePlaceIsNotRestored_data() {
        QTest::addColumn<int>("damage");
        QTest::newRow("nothing stored") << int(Nothing);
        QTest::newRow("damaged") << int(Damaged);
        QTest::newRow("only what saveGeometry gives") << int(OnlyGeometry);
        QTest::newRow("a text where a rectangle belongs") << int(TextForRectangle);
    }
    void unreadablePlaceIsNotRestored() {
        QFETCH(int, damage);
        const QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("place.conf")), QSettings::IniFormat);
        // The place of a window that fits, then damaged as the row says.
        {
            QWidget closing;
            closing.setGeometry(100, 120, 600, 400);
            storeWindowPlace(settings, Key, closing);
        }
        const QStringList keys = settings.allKeys();
        QVERIFY(keys.contains(Key));
        for (const QString& key : keys) {
            const bool geometry = key == Key;
            if (damage == Nothing || (damage == OnlyGeometry && !geometry)) settings.remove(key);
            if (damage == Damaged && geometry)
                settings.setValue(key, QByteArray("\x01\xd9\xd0\xcb not a place", 16));
            if (damage == TextForRectangle && !geometry)
                settings.setValue(key, QStringLiteral("x"));
        }
        const std::unique_ptr<QWidget> w = newWindow();
        QVERIFY(!restoreWindowPlace(settings, Key, *w));
        QCOMPARE(w->geometry(), Designed);
        QCOMPARE(w->windowState(), Qt::WindowNoState);
    }

private:
    enum Damage { Nothing, Damaged, OnlyGeometry, TextForRectangle };
};

QTEST_MAIN(StoredPlaceTest)
#include "test_stored_place.moc"
