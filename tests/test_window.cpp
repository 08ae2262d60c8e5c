// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its layout, its start state, the size control and the run/stop protocol.
#include "WindowFixture.h"
#include "board/Geometry.h"
#include "widgets/NumberField.h"

#include "widgets/PlacementList.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <span>

namespace {

// A control's designed look and setting, held here as the design gives it.
struct Designed {
    const char* name;
    const char* caption = "";     // buttons, check boxes, labels, edit boxes, the description
    bool boldNavy = false;        // the window's font in bold, navy
    bool white = false;           // a white background
    bool checked = false;         // check boxes
    int minimum = 0, maximum = 0; // number fields, which start at 8
};

const Designed Frame[] = {
    {.name = "background", .white = true},
    {.name = "settingsColumn", .white = true},
    {.name = "settingsHeader", .caption = "   Einstellungen", .boldNavy = true, .white = true},
    {.name = "boardBackground", .white = true},
    {.name = "board"},
};

const Designed QueensPanel[] = {
    {.name = "queensPanel", .white = true},
    {.name = "settingsBox", .white = true},
    {.name = "listMargin", .white = true},
    {.name = "sizeLabel", .caption = "Feldgröße"},
    {.name = "timeLabel", .caption = "0,00 s"},
    {.name = "placementsCaption", .caption = "Belegungen", .boldNavy = true},
    {.name = "placementCount"},
    {.name = "startButton", .caption = "Simulation"},
    {.name = "puzzleCheck", .caption = "Spielmodus"},
    {.name = "animationCheck", .caption = "Animation", .checked = true},
    {.name = "tableCheck", .caption = "Belegungstabelle", .checked = true},
    {.name = "sizeSpin", .minimum = 4, .maximum = 16},
    {.name = "superQueensCheck", .caption = "Superdamen"},
    {.name = "placementList", .white = true},
};

const Designed TourPanel[] = {
    {.name = "tourPanel", .white = true},
    {.name = "widthLabel", .caption = "Breite"},
    {.name = "heightLabel", .caption = "Höhe"},
    {.name = "startLabel", .caption = "Startfeld"},
    {.name = "startColumnLabel", .caption = "X ="},
    {.name = "startRowLabel", .caption = "Y ="},
    {.name = "startButton", .caption = "Berechnung"},
    {.name = "puzzleCheck", .caption = "Spielmodus"},
    {.name = "heuristicCheck", .caption = "Heuristik"},
    {.name = "gapSearchCheck", .caption = "Lückensuche"},
    {.name = "startColumnEdit", .caption = "1"},
    {.name = "startRowEdit", .caption = "1"},
    {.name = "description",
     .caption = "Ein Springer ist so zu \nziehen, dass er auf \ndem Weg jedes \nmögliche Feld des "
                "\nSchachbretts genau \neinmal berührt.",
     .white = true},
    {.name = "noAnimationCheck", .caption = "ohne Animation"},
    {.name = "widthSpin", .minimum = 4, .maximum = 18},
    {.name = "heightSpin", .minimum = 4, .maximum = 18},
};

QString shownText(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
    return {};
}

// Every control of the list with its designed caption, font, colour and setting.
void checkLooks(const QWidget& window, std::span<const Designed> designed) {
    for (const Designed& c : designed) {
        auto* w = window.findChild<QWidget*>(QLatin1String(c.name));
        QVERIFY2(w, c.name);
        QCOMPARE(shownText(w), QString::fromUtf8(c.caption));
        QCOMPARE(w->font().bold(), c.boldNavy);
        if (c.boldNavy) QCOMPARE(w->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(w->autoFillBackground() && w->palette().color(QPalette::Window) == Qt::white,
                 c.white);
        if (auto* box = qobject_cast<QCheckBox*>(w)) QCOMPARE(box->isChecked(), c.checked);
        if (auto* spin = qobject_cast<NumberField*>(w)) {
            QCOMPARE(spin->minimum(), c.minimum);
            QCOMPARE(spin->maximum(), c.maximum);
            QCOMPARE(spin->text(), QStringLiteral("8"));
        }
    }
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    // Every control with its designed caption, font, colour and setting, as it stands before
    // the window is first shown and once shown (test_form_layout checks where each stands). A
    // window builds the frame and its own mode's panel, and nothing of the other mode.
    void everyControlAsDesigned_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::newRow("queens") << ProgramMode::Queens;
        QTest::newRow("knight's tour") << ProgramMode::KnightsTour;
    }
    void everyControlAsDesigned() {
        QFETCH(ProgramMode, mode);
        const bool queens = mode == ProgramMode::Queens;
        const std::span<const Designed> panel =
            queens ? std::span<const Designed>(QueensPanel) : std::span<const Designed>(TourPanel);
        GameForm window(mode);
        QVERIFY(!window.findChild<QWidget*>(queens ? "tourPanel" : "queensPanel"));
        checkLooks(window, Frame);
        checkLooks(window, panel);
        if (QTest::currentTestFailed()) return;

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const std::span<const Designed> part : {std::span<const Designed>(Frame), panel})
            for (const Designed& c : part)
                QVERIFY2(window.findChild<QWidget*>(QLatin1String(c.name))->isVisible(), c.name);
        checkLooks(window, Frame);
        checkLooks(window, panel);
    }

    // While a puzzle's message box is open, the board behind it already shows the puzzle's
    // state: the emptied queens board, or every square of the knight board a candidate.
    void puzzleStateStandsBehindItsMessageBox_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::newRow("queens") << ProgramMode::Queens;
        QTest::newRow("knight's tour") << ProgramMode::KnightsTour;
    }
    void puzzleStateStandsBehindItsMessageBox() {
        QFETCH(ProgramMode, mode);
        WindowFixture f(mode);
        GameForm& w = *f.window;
        const int n = 5;
        const BoardOrigin o = boardOriginFor(findBoardSurface(w, "board")->width(),
                                             findBoardSurface(w, "board")->height(), n, n);
        auto squareCentre = [&](int col, int row) {
            return f.pixel(WindowFixture::squareCentre(o, {col, row}));
        };
        // The picture before: a replayed placement, or a tour's move numbers.
        if (mode == ProgramMode::Queens) {
            findNumberField(w, "sizeSpin")->setText(QString::number(n));
            QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
            findList(w, "placementList")->setItemIndex(0); // 13524
            emit findList(w, "placementList")->itemChosen();
        } else {
            findNumberField(w, "widthSpin")->setText(QString::number(n));
            findNumberField(w, "heightSpin")->setText(QString::number(n));
            QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        }
        int shownBefore = 0;
        for (int col = 1; col <= n; ++col)
            for (int row = 1; row <= n; ++row)
                shownBefore +=
                    squareCentre(col, row) != White && squareCentre(col, row) != SilverRgb;
        QVERIFY(shownBefore > 0);

        const uint64_t presented = findBoardSurface(w, "board")->presentations();
        QList<QRgb> behindTheBox;
        bool presentedBeforeTheBox = false;
        setMessageSink([&](const QString& text) {
            f.messages << text;
            presentedBeforeTheBox = findBoardSurface(w, "board")->presentations() > presented;
            for (int col = 1; col <= n; ++col)
                for (int row = 1; row <= n; ++row)
                    behindTheBox << squareCentre(col, row);
        });
        (mode == ProgramMode::Queens ? findCheckBox(w, "puzzleCheck")
                                     : findCheckBox(w, "puzzleCheck"))
            ->setChecked(true);
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(presentedBeforeTheBox);
        for (int i = 0; i < behindTheBox.size(); ++i) {
            const int col = i / n + 1, row = i % n + 1;
            if (mode == ProgramMode::Queens) // plain squares: white and silver alternate
                QCOMPARE(behindTheBox[i], (col + row + n) % 2 ? White : SilverRgb);
            else
                QCOMPARE(behindTheBox[i], RedRgb); // a candidate's disk
        }
    }

    // It opens at its designed size and may be made larger, maximized and smaller down to a
    // height that fits 1366 x 768 with a panel.
    void windowOpensAtItsSizeAndResizes() {
        WindowFixture f(ProgramMode::Queens);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Acht-Damen-Problem"));
        QCOMPARE(f.window->size(), QSize(1008, 729));
        QVERIFY(f.window->minimumHeight() <= 680);
        QCOMPARE(f.window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QVERIFY(f.window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(!(f.window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
        QVERIFY(f.window->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    // Each program shows its own name and the icon its desktop entry installs.
    void eachProgramItsOwnFace() {
        WindowFixture queens(ProgramMode::Queens), tour(ProgramMode::KnightsTour);
        QCOMPARE(tour.window->windowTitle(), QStringLiteral("Rösselsprung"));
        const QImage queenIcon = queens.window->windowIcon().pixmap(32).toImage();
        const QImage knightIcon = tour.window->windowIcon().pixmap(32).toImage();
        QVERIFY(!queenIcon.isNull());
        QVERIFY(!knightIcon.isNull());
        QVERIFY(queenIcon != knightIcon);
    }

    // Every control a person works says in a tooltip what it does.
    void everyControlHasATooltip_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<int>("controls");
        QTest::newRow("queens") << ProgramMode::Queens << 7;
        QTest::newRow("knight's tour") << ProgramMode::KnightsTour << 9;
    }
    void everyControlHasATooltip() {
        QFETCH(ProgramMode, mode);
        QFETCH(int, controls);
        WindowFixture f(mode);
        int found = 0;
        for (const QWidget* w : f.window->findChildren<QWidget*>()) {
            // The buttons, check boxes, number and edit fields and the list; a number field's
            // own text field is the field.
            const bool worked = qobject_cast<const QAbstractButton*>(w) ||
                                qobject_cast<const QAbstractSpinBox*>(w) ||
                                qobject_cast<const QAbstractItemView*>(w) ||
                                (qobject_cast<const QLineEdit*>(w) &&
                                 !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()));
            if (!worked) continue;
            ++found;
            QVERIFY2(!w->toolTip().isEmpty(), qPrintable(w->objectName()));
        }
        QCOMPARE(found, controls);
    }

    // Ctrl+C in the list of placements copies the board's picture like everywhere outside text
    // fields; Ctrl+Shift+C copies the chosen placement's text.
    void listCopiesPictureAndText() {
        WindowFixture f(ProgramMode::Queens);
        findCheckBox(*f.window, "animationCheck")->setChecked(false);
        QTest::mouseClick(findButton(*f.window, "startButton"), Qt::LeftButton);
        QTRY_VERIFY(!f.window->running());
        PlacementList* list = findList(*f.window, "placementList");
        list->setItemIndex(3);
        emit list->itemChosen();
        list->setFocus();
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("vorher"));
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(clipboard->mimeData()->hasImage());
        QCOMPARE(
            clipboard->image().convertToFormat(QImage::Format_RGB32),
            findBoardSurface(*f.window, "board")->surface().convertToFormat(QImage::Format_RGB32));
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(clipboard->text(), list->item(3));
    }

    void queensModeStartsIdleWithDefaults() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        QVERIFY(w.mode() == ProgramMode::Queens);
        QVERIFY(shownPuzzle(w).stopped);
        QVERIFY(!shownPuzzle(w).playing);
        QCOMPARE(shownPuzzle(w).boardCols, 8);
        QVERIFY(findCheckBox(w, "animationCheck")->isChecked() &&
                findCheckBox(w, "tableCheck")->isChecked());
        QVERIFY(!findCheckBox(w, "puzzleCheck")->isChecked() &&
                !findCheckBox(w, "superQueensCheck")->isChecked());
        QVERIFY(findPanel(w, "queensPanel")->isVisible());
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("tourPanel")));
        QCOMPARE(findList(w, "placementList")->count(), 0);
        QCOMPARE(w.boardImages().tokenSilver.size(), QSize(25, 25));
        QCOMPARE(w.boardImages().tokenWhite.size(), QSize(25, 25));
    }

    void knightModeShowsItsPanelBelowAnEmptyColumn() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        QVERIFY(w.mode() == ProgramMode::KnightsTour);
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("queensPanel")));
        QVERIFY(findPanel(w, "tourPanel")->isVisible());
        QCOMPARE(findTextBlock(w, "description")->toPlainText().split(QLatin1Char('\n')),
                 (QStringList{"Ein Springer ist so zu ", "ziehen, dass er auf ", "dem Weg jedes ",
                              "mögliche Feld des ", "Schachbretts genau ", "einmal berührt."}));
        QVERIFY(findTextBlock(w, "description")->isReadOnly());
    }

    void tabOrderFollowsTheLayout_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("queens") << ProgramMode::Queens
                                << QStringList{"sizeSpin",       "startButton", "puzzleCheck",
                                               "animationCheck", "tableCheck",  "superQueensCheck",
                                               "placementList",  "board"};
        QTest::newRow("knight") << ProgramMode::KnightsTour
                                << QStringList{"widthSpin",        "heightSpin",
                                               "startColumnEdit",  "startRowEdit",
                                               "startButton",      "puzzleCheck",
                                               "heuristicCheck",   "gapSearchCheck",
                                               "noAnimationCheck", "board"};
    }
    void tabOrderFollowsTheLayout() {
        QFETCH(ProgramMode, mode);
        QFETCH(QStringList, names);
        WindowFixture f(mode);
        QList<QWidget*> expected;
        for (const QString& name : names)
            expected << f.window->findChild<QWidget*>(name);
        QVERIFY(!expected.contains(nullptr));
        // Walk the focus chain once round and note where the expected controls come.
        QList<QWidget*> order;
        QWidget* w0 = expected.first();
        QWidget* next = w0;
        do {
            if (expected.contains(next) && !order.contains(next)) order << next;
            next = next->nextInFocusChain();
        } while (next && next != w0);
        QCOMPARE(order, expected);
    }

    // Every text typed into a size field gives a board within the field's limits: a whole
    // number rounded and clamped, anything else the minimum. The window stays idle, and the
    // arrows step on from the size it took.
    void typedSizeIsRoundedAndClamped_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("size");
        struct Row {
            const char* name;
            const char* typed;
            int queens; // the size field: 4 .. 16
            int tour;   // width and height: 4 .. 18
        };
        const Row rows[] = {
            {"plain", "12", 12, 12},
            {"leading blank", " 12", 12, 12},
            {"leading blanks", "  7", 7, 7},
            {"plus sign", "+9", 9, 9},
            {"leading zeros", "007", 7, 7},
            {"below", "3", 4, 4},
            {"zero", "0", 4, 4},
            {"negative", "-5", 4, 4},
            {"32-bit minimum", "-2147483648", 4, 4},
            {"17", "17", 16, 17},
            {"19", "19", 16, 18},
            {"above", "20", 16, 18},
            {"32-bit maximum", "2147483647", 16, 18},
            {"empty", "", 4, 4},
            {"letters", "abc", 4, 4},
            {"minus alone", "-", 4, 4},
            {"plus alone", "+", 4, 4},
            {"trailing blank", "7 ", 4, 4},
            {"decimal fraction", "7.5", 4, 4},
            {"decimal comma", "10,4", 4, 4},
            {"exponent", "1e3", 4, 4},
            {"hexadecimal", "0x10", 4, 4},
            {"beyond 32 bits", "99999999999", 4, 4},
            {"just beyond 32 bits", "2147483648", 4, 4},
            {"Arabic-Indic digit", "٣", 4, 4},
            {"full-width digit", "８", 4, 4},
        };
        for (const char* field : {"sizeSpin", "widthSpin", "heightSpin"})
            for (const Row& row : rows)
                QTest::addRow("%s %s", field, row.name)
                    << field << QString::fromUtf8(row.typed)
                    << (field == QLatin1String("sizeSpin") ? row.queens : row.tour);
    }
    void typedSizeIsRoundedAndClamped() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, size);
        const bool queens = field == QLatin1String("sizeSpin");
        WindowFixture f(queens ? ProgramMode::Queens : ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        auto* spin = w.findChild<NumberField*>(field);
        typeText(spin, typed);
        QCOMPARE(spin->text(), typed);
        const int boardSize = field == QLatin1String("heightSpin") ? shownPuzzle(w).boardRows
                                                                   : shownPuzzle(w).boardCols;
        QCOMPARE(boardSize, size);
        if (!queens)
            QCOMPARE(field == QLatin1String("widthSpin") ? shownPuzzle(w).boardRows
                                                         : shownPuzzle(w).boardCols,
                     8);
        QVERIFY(shownPuzzle(w).stopped);
        QVERIFY(!w.running());
        QVERIFY(f.messages.isEmpty());
        // The board is repainted at the new size: queens, its top-left grid corner is black and
        // the pixel left of it white; knight, its two-pixel frame ends right and below it.
        if (queens) {
            const BoardOrigin o = f.origin(size, size);
            QCOMPARE(f.pixel(o.boardLeft, o.boardTop), Black);
            QCOMPARE(f.pixel(o.boardLeft - 1, o.boardTop + 1), White);
        } else {
            const QRect board = f.boardArea(shownPuzzle(w).boardCols, shownPuzzle(w).boardRows);
            QCOMPARE(f.pixel(board.right() + 1, board.top() + 20), Black);
            QCOMPARE(f.pixel(board.right() + 2, board.top() + 20), White);
            QCOMPARE(f.pixel(board.left() + 20, board.bottom() + 1), Black);
            QCOMPARE(f.pixel(board.left() + 20, board.bottom() + 2), White);
        }
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(field == QLatin1String("heightSpin") ? shownPuzzle(w).boardRows
                                                      : shownPuzzle(w).boardCols,
                 std::min(size + 1, queens ? 16 : 18));
    }

    void sizeArrowsStepTheBoard() {
        WindowFixture f(ProgramMode::Queens);
        findNumberField(*f.window, "sizeSpin")->stepBy(1);
        QCOMPARE(shownPuzzle(*f.window).boardCols, 9);
        findNumberField(*f.window, "sizeSpin")->setText(QStringLiteral("16"));
        findNumberField(*f.window, "sizeSpin")->stepBy(1);
        QCOMPARE(shownPuzzle(*f.window).boardCols, 16);
    }

    void knightSizeFieldsSetColumnsAndRows() {
        WindowFixture f(ProgramMode::KnightsTour);
        findNumberField(*f.window, "widthSpin")->setText(QStringLiteral("20"));
        findNumberField(*f.window, "heightSpin")->setText(QStringLiteral("5"));
        QCOMPARE(shownPuzzle(*f.window).boardCols, 18);
        QCOMPARE(shownPuzzle(*f.window).boardRows, 5);
        QVERIFY(f.window->mode() == ProgramMode::KnightsTour);
    }

    void stopRequestRestoresTheCaption() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        // As a running computation leaves them.
        WindowFixture::setRunState(w, RunState::Running);
        findButton(w, "startButton")->setText(QStringLiteral("Abbruch"));
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QVERIFY(shownPuzzle(w).stopped);
        QCOMPARE(findButton(w, "startButton")->text(), QStringLiteral("Simulation"));
        QCOMPARE(findList(w, "placementList")->count(), 0); // a stop request starts nothing
    }

    void sizeChangeIsAStopRequest() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        WindowFixture::setRunState(w, RunState::Running);
        findButton(w, "startButton")->setText(QStringLiteral("Abbruch"));
        findNumberField(w, "sizeSpin")->setText(QStringLiteral("10"));
        QVERIFY(shownPuzzle(w).stopped);
        QCOMPARE(findButton(w, "startButton")->text(), QStringLiteral("Simulation"));
    }

    void closingWhileIdleLeavesThePuzzleAsItIs() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        QVERIFY(shownPuzzle(w).playing);
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
        QVERIFY(shownPuzzle(w).playing);
        QVERIFY(findCheckBox(w, "puzzleCheck")->isChecked());
    }

    void closingDuringARunStopsItAndEndsThePuzzle() {
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        findCheckBox(w, "puzzleCheck")->setChecked(true);
        WindowFixture::setRunState(w, RunState::Running); // as during a run
        QVERIFY(w.close());
        QVERIFY(shownPuzzle(w).stopped);
        QVERIFY(!shownPuzzle(w).playing);
        QVERIFY(!findCheckBox(w, "puzzleCheck")->isChecked());
        QCOMPARE(findButton(w, "startButton")->text(), QStringLiteral("Berechnung"));
    }
};

QTEST_MAIN(WindowTest)
#include "test_window.moc"
