// SPDX-License-Identifier: GPL-3.0-or-later
// The board-size fields set as assistive technology sets them: through the value interface that
// screen readers, switch access and voice control use. Such a value is a typed one: the board
// follows, the run uses it, it stops a queens run, and it is remembered. The program's own
// values (restored options, a text put back within the limits) are not typed ones.
#include "WindowFixture.h"
#include "window/MainWindow.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTemporaryDir>

namespace {

// As assistive technology sets a field.
void setFromOutside(NumberField* field, int value) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
    QVERIFY(face && face->valueInterface());
    face->valueInterface()->setCurrentValue(value);
}

// The board of cols x rows stands in the board area of w: queens, its top-left and bottom-right
// grid corners are black and the pixels beside them outside white; knight, its two-pixel frame
// ends right of and below it.
void checkBoardDrawn(const GameForm& w, ProgramMode mode, int cols, int rows) {
    BoardSurface* box = findBoardSurface(w, "board");
    const QImage& surface = box->surface();
    const BoardOrigin o =
        boardOriginFor(box->areaSize().width(), box->areaSize().height(), cols, rows);
    const int right = o.boardLeft + SquareSize * cols, bottom = o.boardTop + SquareSize * rows;
    if (mode == ProgramMode::Queens) {
        QCOMPARE(surface.pixel(o.boardLeft, o.boardTop), Black);
        QCOMPARE(surface.pixel(o.boardLeft - 1, o.boardTop + 1), White);
        QCOMPARE(surface.pixel(right, bottom), Black);
        QCOMPARE(surface.pixel(right + 1, bottom - 1), White);
        return;
    }
    QCOMPARE(surface.pixel(right + 1, o.boardTop + 20), Black);
    QCOMPARE(surface.pixel(right + 2, o.boardTop + 20), White);
    QCOMPARE(surface.pixel(o.boardLeft + 20, bottom + 1), Black);
    QCOMPARE(surface.pixel(o.boardLeft + 20, bottom + 2), White);
}

// A program window that remembers its options in a configuration of the test's own.
struct RememberingWindow {
    std::unique_ptr<MainWindow> window;
    explicit RememberingWindow(ProgramMode mode) {
        setEventInterval(0);
        QApplication::setQuitOnLastWindowClosed(false);
        window = std::make_unique<MainWindow>(mode);
        window->restorePlace();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
    }
    GameForm& form() const { return window->form(); }
};

} // namespace

class SizeFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_settings = std::make_unique<QTemporaryDir>(); }
    void cleanup() {
        qunsetenv("XDG_CONFIG_HOME");
        m_settings.reset();
    }

    // A value set from outside shows in the field within its limits, the board takes it, a run
    // searches that board, and the window opens with it the next time.
    void valueFromOutsideActsAsTyped_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("count"); // of the queens run: the published number
        QTest::newRow("queens 10") << ProgramMode::Queens << "sizeSpin" << 10 << 10 << 10 << "724";
        QTest::newRow("queens 6") << ProgramMode::Queens << "sizeSpin" << 6 << 6 << 6 << "4";
        QTest::newRow("queens below") << ProgramMode::Queens << "sizeSpin" << 3 << 4 << 4 << "2";
        QTest::newRow("width 10") << ProgramMode::KnightsTour << "widthSpin" << 10 << 10 << 8 << "";
        QTest::newRow("height 5") << ProgramMode::KnightsTour << "heightSpin" << 5 << 8 << 5 << "";
        QTest::newRow("width above")
            << ProgramMode::KnightsTour << "widthSpin" << 25 << 18 << 8 << "";
    }
    void valueFromOutsideActsAsTyped() {
        QFETCH(ProgramMode, mode);
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QString, count);
        qputenv("XDG_CONFIG_HOME", m_settings->path().toLocal8Bit());
        const int shown = field == QLatin1String("heightSpin") ? rows : cols;
        {
            RememberingWindow program(mode);
            GameForm& w = program.form();
            auto* spin = w.findChild<NumberField*>(field);
            setFromOutside(spin, value);
            QCOMPARE(spin->text(), QString::number(shown));
            QCOMPARE(shownPuzzle(w).boardCols, cols);
            QCOMPARE(shownPuzzle(w).boardRows, mode == ProgramMode::Queens ? cols : rows);
            checkBoardDrawn(w, mode, cols, rows);
            if (mode == ProgramMode::Queens) findCheckBox(w, "animationCheck")->setChecked(false);
            QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
            QTRY_VERIFY(!w.running());
            if (mode == ProgramMode::Queens) {
                QCOMPARE(findLabel(w, "placementCount")->text(), count);
            } else {
                QCOMPARE(shownPuzzle(w).tourCols, cols);
                QCOMPARE(shownPuzzle(w).tourRows, rows);
            }
            program.window->close();
        }
        RememberingWindow again(mode);
        QCOMPARE(again.form().findChild<NumberField*>(field)->text(), QString::number(shown));
        QCOMPARE(shownPuzzle(again.form()).boardCols, cols);
        QCOMPARE(shownPuzzle(again.form()).boardRows, mode == ProgramMode::Queens ? cols : rows);
        checkBoardDrawn(again.form(), mode, cols, rows);
    }

    // Like a typed size, a queens size set from outside during a run stops it and shows the
    // empty board of that size.
    void queensSizeFromOutsideStopsARun() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        typeText(findNumberField(w, "sizeSpin"), QStringLiteral("12"));
        duringRun(
            w, [&] { return findLabel(w, "placementCount")->text() == QLatin1String("2000"); },
            [&] { setFromOutside(findNumberField(w, "sizeSpin"), 6); });
        findButton(w, "startButton")->click();
        QTRY_VERIFY(!w.running());
        QCOMPARE(findLabel(w, "placementCount")->text().toInt() % 1000, 0);
        QVERIFY(findLabel(w, "placementCount")->text() != QLatin1String("14200"));
        QCOMPARE(shownPuzzle(w).boardCols, 6);
        checkBoardDrawn(w, ProgramMode::Queens, 6, 6);
    }

    // The knight's size fields are locked under a tour run: a value from outside changes nothing.
    void lockedFieldTakesNoValue() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        findCheckBox(w, "gapSearchCheck")->setChecked(true);
        bool tried = false;
        duringRun(
            w, [&] { return w.running(); },
            [&] {
                setFromOutside(findNumberField(w, "widthSpin"), 5);
                tried = true;
                QCOMPARE(findNumberField(w, "widthSpin")->text(), QStringLiteral("8"));
                QCOMPARE(shownPuzzle(w).boardCols, 8);
                findButton(w, "startButton")->click();
            });
        findButton(w, "startButton")->click();
        QTRY_VERIFY(!w.running());
        QVERIFY(tried);
        QCOMPARE(shownPuzzle(w).boardCols, 8);
        QCOMPARE(shownPuzzle(w).tourCols, 8);
    }

    // Options restored when the window opens are shown in the fields and drawn on the board.
    void restoredSizesAreShownAndDrawn_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::newRow("queens") << ProgramMode::Queens;
        QTest::newRow("knight's tour") << ProgramMode::KnightsTour;
    }
    void restoredSizesAreShownAndDrawn() {
        QFETCH(ProgramMode, mode);
        qputenv("XDG_CONFIG_HOME", m_settings->path().toLocal8Bit());
        {
            RememberingWindow first(mode);
            if (mode == ProgramMode::Queens) {
                typeText(findNumberField(first.form(), "sizeSpin"), QStringLiteral("11"));
            } else {
                typeText(findNumberField(first.form(), "widthSpin"), QStringLiteral("11"));
                typeText(findNumberField(first.form(), "heightSpin"), QStringLiteral("6"));
            }
            first.window->close();
        }
        RememberingWindow again(mode);
        const int rows = mode == ProgramMode::Queens ? 11 : 6;
        QCOMPARE(shownPuzzle(again.form()).boardCols, 11);
        QCOMPARE(shownPuzzle(again.form()).boardRows, rows);
        checkBoardDrawn(again.form(), mode, 11, rows);
    }

    // Return in a size field puts its text back within the limits, as the board has taken it:
    // the program's own value, which does not stop the run going on.
    void textPutBackIsNoTypedValue() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        NumberField* spin = findNumberField(w, "sizeSpin");
        typeText(spin, QStringLiteral("012"));
        QCOMPARE(shownPuzzle(w).boardCols, 12);
        bool pressed = false;
        duringRun(
            w, [&] { return findLabel(w, "placementCount")->text() == QLatin1String("2000"); },
            [&] {
                QTest::keyClick(spin, Qt::Key_Return);
                QCOMPARE(spin->text(), QStringLiteral("12"));
                pressed = true;
            });
        spin->setFocus();
        findButton(w, "startButton")->click();
        QTRY_VERIFY(!w.running());
        QVERIFY(pressed);
        QCOMPARE(findLabel(w, "placementCount")->text(), QStringLiteral("14200"));
        QCOMPARE(shownPuzzle(w).boardCols, 12);
    }

private:
    std::unique_ptr<QTemporaryDir> m_settings;
};

QTEST_MAIN(SizeFieldsTest)
#include "test_size_fields.moc"
