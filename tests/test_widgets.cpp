// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets: the board surface, the number field and the dialogs' seam as the handlers expect
// them, and the throttle of the yield points.
#include "util/Throttle.h"
#include "widgets/BoardSurface.h"
#include "widgets/Dialogs.h"
#include "widgets/NumberField.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QtTest>

class WidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void surfacePaintsOnFirstShowAndReportsMousePresses() {
        BoardSurface box;
        box.resize(40, 30);
        int paints = 0;
        QPoint pressed;
        Qt::MouseButton button = Qt::NoButton;
        QObject::connect(&box, &BoardSurface::surfaceNeeded, [&] {
            ++paints;
            box.canvas().setBrushColor(Qt::green);
            box.canvas().rectangle(0, 0, 10, 10);
        });
        QObject::connect(&box, &BoardSurface::pressed,
                         [&](QPoint pos, Qt::MouseButton b, Qt::KeyboardModifiers) {
                             button = b;
                             pressed = pos;
                         });
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTRY_COMPARE(paints, 1);
        QCOMPARE(box.surface().pixel(5, 5), qRgb(0, 255, 0));
        QTest::mouseClick(&box, Qt::RightButton, Qt::NoModifier, QPoint(7, 9));
        QCOMPARE(button, Qt::RightButton);
        QCOMPARE(pressed, QPoint(7, 9));
        box.repaint();
        QCOMPARE(paints, 1); // later repaints show the surface as it stands
    }

    // Drawing that goes on without the event loop is shown about once per frame, but not while
    // a hold gathers one picture; present() shows that at once.
    void surfacePresentsLongDrawingsUnlessHeld() {
        BoardSurface box;
        box.resize(40, 30);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCoreApplication::processEvents();
        auto draw = [&] {
            for (int i = 0; i < 64; ++i)
                box.canvas().rectangle(0, 0, 10, 10);
        };
        const uint64_t start = box.presentations();
        {
            const BoardSurface::PresentationHold hold(box);
            QTest::qSleep(20);
            draw();
            QCOMPARE(box.presentations(), start);
        }
        box.present();
        QCOMPARE(box.presentations(), start + 1);
        QTest::qSleep(20);
        draw();
        QCOMPARE(box.presentations(), start + 2);
    }

    void numberFieldHandlerSeesEveryTypedText() {
        NumberField spin;
        spin.setRange(4, 16);
        spin.setValue(8);
        QStringList seen;
        QObject::connect(&spin, &NumberField::editTextChanged, [&] { seen << spin.text(); });
        for (const char* typed : {"3", "20", "abc", "7.5", "7,5", ""})
            spin.setText(QString::fromLatin1(typed));
        QCOMPARE(seen, (QStringList{"3", "20", "abc", "7.5", "7,5", ""}));
        spin.setText(QStringLiteral("abc"));
        QCOMPARE(spin.typedNumber(), 4); // not a whole number: the minimum
        spin.setText(QStringLiteral("7,5"));
        QCOMPARE(spin.typedNumber(), 4);
        spin.setText(QStringLiteral("20"));
        QCOMPARE(spin.typedNumber(), 20); // limits are the handlers' business
    }

    void numberFieldArrowsStepFromTheShownNumber() {
        NumberField spin;
        spin.setRange(4, 16);
        spin.setText(QStringLiteral("20"));
        spin.stepBy(-1);
        QCOMPARE(spin.text(), QStringLiteral("15"));
        spin.setText(QStringLiteral("16"));
        spin.stepBy(1);
        QCOMPARE(spin.text(), QStringLiteral("16"));
    }

    // The handler sees the values set from outside (the arrows, the wheel, the accessible value
    // interface), each as the text it shows, but none the program sets or clamps itself.
    void numberFieldReportsValuesFromOutsideOnly() {
        NumberField spin;
        spin.setRange(4, 16);
        spin.setValue(8);
        spin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spin));
        QStringList seen;
        QObject::connect(&spin, &NumberField::editTextChanged, [&] { seen << spin.text(); });
        spin.setValue(12);
        spin.setRange(4, 10); // clamps the value to 10
        spin.setRange(4, 16);
        spin.setValue(10);
        QCOMPARE(seen, QStringList());
        QCOMPARE(spin.text(), QStringLiteral("10"));

        QAccessibleValueInterface* value =
            QAccessible::queryAccessibleInterface(&spin)->valueInterface();
        QVERIFY(value);
        value->setCurrentValue(13);
        value->setCurrentValue(30); // shown within the limits
        value->setCurrentValue(16); // already shown: nothing new
        QWheelEvent wheel(QPointF(5, 5), spin.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&spin, &wheel);
        QTest::keyClick(&spin, Qt::Key_Up);
        QCOMPARE(seen, (QStringList{"13", "16", "15", "16"}));
        QCOMPARE(value->currentValue().toInt(), 16);

        // Disabled, it takes no value, as it takes no keys.
        spin.setEnabled(false);
        value->setCurrentValue(5);
        QCOMPARE(spin.text(), QStringLiteral("16"));
        QCOMPARE(seen.size(), 4);
    }

    void roundAndClamp_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("inside") << 9.0 << 9;
        QTest::newRow("below") << 3.0 << 4;
        QTest::newRow("above") << 20.0 << 16;
        QTest::newRow("negative") << -5.0 << 4;
    }
    void roundAndClamp() {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(::roundAndClamp(value, 4, 16), expected);
    }

    void messageSinkReplacesTheModalBox() {
        QStringList shown;
        const MessageSink previous = setMessageSink([&](const QString& text) { shown << text; });
        showMessage(QStringLiteral("Hallo"));
        setMessageSink(previous);
        QCOMPARE(shown, QStringList{QStringLiteral("Hallo")});
    }

    void everyYieldPointProcessesEventsWithoutInterval() {
        setEventInterval(0);
        for (int i = 0; i < 3; ++i) {
            bool ran = false;
            QMetaObject::invokeMethod(
                this, [&] { ran = true; }, Qt::QueuedConnection);
            QVERIFY(eventsDue());
            QCoreApplication::processEvents();
            QVERIFY(ran);
        }
    }

    // A throttle reads the clock only every few calls, and then asks for its interval.
    void throttleChecksTheClockEveryFewCalls() {
        Throttle throttle(4, 0, 0);
        QCOMPARE((QList<bool>{throttle.due(), throttle.due(), throttle.due(), throttle.due()}),
                 (QList<bool>{false, false, false, true}));
        Throttle slow(1, 60 * 1000);
        QVERIFY(!slow.due());
        slow.setRate(1, 0);
        QVERIFY(slow.due());
    }
};

QTEST_MAIN(WidgetsTest)
#include "test_widgets.moc"
