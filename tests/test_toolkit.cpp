// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit: the drawing rules the board painting relies on, and the controls' event
// behaviour the handlers expect.
#include "WhiteImage.h"
#include "painting/Canvas.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PaintBox.h"
#include "toolkit/SpinEdit.h"
#include "toolkit/Throttle.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

// Draws on small images through Canvas and reads single pixels back, then drives the controls and
// helpers from code and looks at the signals, texts and counts that result. The drawing tests
// start from a white image, so an untouched pixel can be told from a painted one. Signal handlers
// are lambdas that write to locals of the slot, which the checks then read. The message sink and
// the event interval are set through free functions, outside the objects a slot creates.
class ToolkitTest : public QObject {
    Q_OBJECT
private slots:
    void rectangleOutlineLiesInsideTheExclusiveBox() {
        QImage image = whiteImage(20, 20);
        {
            // The inner scope ends the canvas before the image is read. The text test below keeps
            // its canvas alive and calls flush() instead.
            Canvas canvas(&image);
            canvas.setBrushColor(QColor(192, 192, 192));
            canvas.rectangle(2, 3, 12, 9); // outline on x 2 and 11, y 3 and 8
        }
        QCOMPARE(image.pixel(2, 3), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(11, 8), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(12, 8), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(11, 9), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(3, 4), qRgb(192, 192, 192));
        QCOMPARE(image.pixel(10, 7), qRgb(192, 192, 192));
    }

    // The painter path (picture brush) and the direct path (plain colour) must draw alike.
    void pictureBrushTilesFromTheCanvasOrigin() {
        QImage pattern(4, 4, QImage::Format_RGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                pattern.setPixel(x, y, qRgb(x * 10, y * 10, 0));
        // Each pattern pixel carries its own position as colour, red = 10 * x and green = 10 * y,
        // so a pixel read back tells which part of the pattern landed there.
        QImage image = whiteImage(20, 20);
        {
            Canvas canvas(&image);
            canvas.setBrushPicture(pattern);
            canvas.rectangle(5, 5, 15, 15);
        }
        QCOMPARE(image.pixel(5, 5), qRgb(0, 0, 0));   // outline
        QCOMPARE(image.pixel(14, 14), qRgb(0, 0, 0)); // outline, last pixel inside the box
        QCOMPARE(image.pixel(15, 15), qRgb(255, 255, 255));
        // Inside, the pattern continues as if it started at (0, 0) of the canvas.
        QCOMPARE(image.pixel(6, 7), qRgb(20, 30, 0));
        // 9 mod 4 = 1 and 13 mod 4 = 1, so pattern pixel (1, 1) shows. Tiling from the rectangle's
        // corner (5, 5) would give pixel (0, 0) here.
        QCOMPARE(image.pixel(9, 13), qRgb(10, 10, 0));
    }

    void ellipseStaysInsideItsBox() {
        QImage image = whiteImage(50, 50);
        {
            Canvas canvas(&image);
            canvas.setBrushColor(Qt::red);
            // The box covers 4 to 36 in both directions, 33 pixels, so column 20 is its exact
            // middle and meets the rim at the topmost row.
            canvas.ellipse(4, 4, 37, 37);
        }
        QCOMPARE(image.pixel(20, 20), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(20, 4), qRgb(0, 0, 0));        // rim at the top
        QCOMPARE(image.pixel(20, 37), qRgb(255, 255, 255)); // bottom edge exclusive
        QCOMPARE(image.pixel(5, 5), qRgb(255, 255, 255));   // corners stay outside
    }

    void drawCopiesOpaquelyAndClips() {
        QImage token(3, 2, QImage::Format_RGB32);
        token.fill(qRgb(1, 2, 3));
        token.setPixel(2, 1, qRgb(9, 9, 9));
        QImage image = whiteImage(10, 10);
        {
            Canvas canvas(&image);
            // Only the token's left two columns fit, at x 8 and 9. Its odd pixel (2, 1) would fall
            // on (10, 9), outside the image, so (9, 9) shows the plain colour.
            canvas.drawImage(8, 8, token); // partly outside
            canvas.drawImage(0, 0, token);
        }
        QCOMPARE(image.pixel(0, 0), qRgb(1, 2, 3));
        QCOMPARE(image.pixel(2, 1), qRgb(9, 9, 9));
        QCOMPARE(image.pixel(9, 9), qRgb(1, 2, 3));
        QCOMPARE(image.pixel(3, 0), qRgb(255, 255, 255));
    }

    void textOnSolidBrushFillsItsCellAndClearBrushDoesNot() {
        QImage image = whiteImage(100, 40);
        Canvas canvas(&image);
        canvas.setBrushColor(QColor(0, 0, 255));
        canvas.drawText(2, 2, QStringLiteral("Hg"));
        // The cell is measured rather than written as numbers because its size depends on the font
        // in use.
        const int w = canvas.textWidth(QStringLiteral("Hg"));
        const int h = canvas.textHeight(QStringLiteral("Hg"));
        canvas.setBrushStyle(Canvas::BrushStyle::Clear);
        canvas.drawText(60, 2, QStringLiteral("Hg"));
        canvas.flush();
        QVERIFY(w > 5 && h > 5);
        QCOMPARE(image.pixel(2, 2), qRgb(0, 0, 255)); // top-left corner of the cell
        QCOMPARE(image.pixel(2 + w - 1, 2 + h - 1), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(2 + w + 1, 2), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(60, 2), qRgb(255, 255, 255));
        // Where the glyphs put their ink also depends on the font, so the whole cell is searched
        // for a pixel that is not white.
        bool inked = false;
        for (int y = 2; y < 2 + h; ++y)
            for (int x = 60; x < 60 + w; ++x)
                inked |= image.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY(inked);
    }

    void paintBoxPaintsOnFirstShowAndReportsMousePresses() {
        PaintBox box;
        box.resize(40, 30);
        int paints = 0;
        QPoint pressed;
        Qt::MouseButton button = Qt::NoButton;
        // The box asks for its picture by this signal, and the handler draws it into the box's own
        // canvas. The counter shows how often it was asked.
        QObject::connect(&box, &PaintBox::surfaceNeeded, [&] {
            ++paints;
            box.canvas().setBrushColor(Qt::green);
            box.canvas().rectangle(0, 0, 10, 10);
        });
        QObject::connect(&box, &PaintBox::pressed,
                         [&](QPoint pos, Qt::MouseButton b, Qt::KeyboardModifiers) {
                             button = b;
                             pressed = pos;
                         });
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The paint may come after the window counts as exposed, so this waits for the count
        // instead of reading it once.
        QTRY_COMPARE(paints, 1);
        QCOMPARE(box.surface().pixel(5, 5), qRgb(0, 255, 0));
        QTest::mouseClick(&box, Qt::RightButton, Qt::NoModifier, QPoint(7, 9));
        QCOMPARE(button, Qt::RightButton);
        QCOMPARE(pressed, QPoint(7, 9));
        // repaint() paints before it returns, so the count can be checked without running the
        // event loop.
        box.repaint();
        QCOMPARE(paints, 1); // later repaints show the surface as it stands
    }

    // Drawing that goes on without the event loop is shown about once per frame, but not while
    // a hold gathers one picture; present() shows that at once.
    void paintBoxPresentsLongDrawingsUnlessHeld() {
        PaintBox box;
        box.resize(40, 30);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Events left over from showing the window are handled first, so that they do not add to
        // the count taken as the start.
        QCoreApplication::processEvents();
        auto draw = [&] {
            for (int i = 0; i < 64; ++i)
                box.canvas().rectangle(0, 0, 10, 10);
        };
        const uint64_t start = box.presentations();
        {
            // The same pause and the same drawing present once without a hold, as the end of this
            // test shows, so an unchanged count here is due to the hold.
            const PaintBox::PresentationHold hold(box);
            QTest::qSleep(20);
            draw();
            QCOMPARE(box.presentations(), start);
        }
        box.present();
        // One more in all: ending the hold and calling present() together count as a single
        // presentation.
        QCOMPARE(box.presentations(), start + 1);
        QTest::qSleep(20);
        draw();
        QCOMPARE(box.presentations(), start + 2);
    }

    void spinEditHandlerSeesEveryTypedText() {
        SpinEdit spin;
        spin.setRange(4, 16);
        spin.setValue(8);
        QStringList seen;
        QObject::connect(&spin, &SpinEdit::editTextChanged, [&] { seen << spin.text(); });
        // Each text differs from the one before it, so six changes are expected. Numbers outside 4
        // to 16, letters, fractions and the empty text all reach the handler unaltered.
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

    void spinEditArrowsStepFromTheShownNumber() {
        SpinEdit spin;
        spin.setRange(4, 16);
        spin.setText(QStringLiteral("20"));
        spin.stepBy(-1);
        // The shown 20 is first brought into the range, to 16, and then stepped down to 15.
        // Stepping first would give 19 and end at 16.
        QCOMPARE(spin.text(), QStringLiteral("15"));
        spin.setText(QStringLiteral("16"));
        spin.stepBy(1);
        // At the maximum a step up stays there and does not wrap round to 4.
        QCOMPARE(spin.text(), QStringLiteral("16"));
    }

    void roundAndClamp_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("inside") << 9.0 << 9;
        QTest::newRow("below") << 3.0 << 4;
        QTest::newRow("above") << 20.0 << 16;
        QTest::newRow("half to even up") << 7.5 << 8;
        QTest::newRow("half to even down") << 8.5 << 8;
        QTest::newRow("negative") << -5.0 << 4;
        // 1e300 fits no int, so the value has to be limited before it is converted.
        QTest::newRow("huge") << 1e300 << 16;
    }
    void roundAndClamp() {
        QFETCH(double, value);
        QFETCH(int, expected);
        // The leading :: reaches the free function; inside the class the plain name means this
        // slot.
        QCOMPARE(::roundAndClamp(value, 4, 16), expected);
    }

    // The handlers rely on it: setting a box from code runs its click handler, but only when
    // the state really changes.
    void checkBoxSetFromCodeFiresOnlyOnChange() {
        QCheckBox box;
        int clicks = 0;
        QObject::connect(&box, &QCheckBox::toggled, [&] { ++clicks; });
        // A new box is unchecked, so this call changes nothing and must stay silent.
        box.setChecked(false);
        QCOMPARE(clicks, 0);
        box.setChecked(true);
        box.setChecked(true);
        QCOMPARE(clicks, 1);
    }

    void messageSinkReplacesTheModalBox() {
        QStringList shown;
        const MessageSink previous = setMessageSink([&](const QString& text) { shown << text; });
        showMessage(QStringLiteral("Hallo"));
        // The sink refers to the local list, so it must be gone before the slot ends. It is put
        // back ahead of the comparison because a failing QCOMPARE leaves the slot at once.
        setMessageSink(previous);
        QCOMPARE(shown, QStringList{QStringLiteral("Hallo")});
    }

    void everyYieldPointProcessesEventsWithoutInterval() {
        setEventInterval(0);
        for (int i = 0; i < 3; ++i) {
            bool ran = false;
            // A queued call waits for the event loop, so the flag turns true only if
            // processEvents() really delivers events.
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
        // Values in a braced list are evaluated from left to right, so the list shows the four
        // calls in order. With an interval of 0 the fourth is due as soon as the clock is read.
        QCOMPARE((QList<bool>{throttle.due(), throttle.due(), throttle.due(), throttle.due()}),
                 (QList<bool>{false, false, false, true}));
        // This one reads the clock at each call, but a minute has not passed. Setting the interval
        // to 0 makes the next call due.
        Throttle slow(1, 60 * 1000);
        QVERIFY(!slow.due());
        slow.setRate(1, 0);
        QVERIFY(slow.due());
    }
};

// Widgets need a QApplication, which this macro creates before the slots run.
QTEST_MAIN(ToolkitTest)
#include "test_toolkit.moc"
