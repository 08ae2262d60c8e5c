// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its layout, its start state, the size control and the run/stop protocol.
#include "WindowFixture.h"
#include "board/Geometry.h"
#include "toolkit/SpinEdit.h"

#include "toolkit/ListBox.h"
#include "window/Layout.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void controlsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        // Geometry relative to the parent; labels size themselves, so only their corner counts.
        QTest::newRow("P8") << ProgramMode::Queens << "P8" << QRect(0, 0, 1008, 729) << "";
        QTest::newRow("P10") << ProgramMode::Queens << "P10" << QRect(838, 0, 170, 729) << "";
        QTest::newRow("P12") << ProgramMode::Queens << "P12" << QRect(0, 0, 170, 26)
                             << "   Einstellungen";
        QTest::newRow("acht") << ProgramMode::Queens << "acht" << QRect(0, 26, 170, 703) << "";
        QTest::newRow("P14") << ProgramMode::Queens << "P14" << QRect(0, 0, 170, 211) << "";
        QTest::newRow("LB1") << ProgramMode::Queens << "LB1" << QRect(8, 211, 162, 492) << "";
        QTest::newRow("L1") << ProgramMode::Queens << "L1" << QRect(24, 16, -1, -1) << "Feldgröße";
        QTest::newRow("L2") << ProgramMode::Queens << "L2" << QRect(48, 93, -1, -1) << "0,00 s";
        QTest::newRow("L3") << ProgramMode::Queens << "L3" << QRect(8, 188, -1, -1) << "Belegungen";
        QTest::newRow("L4") << ProgramMode::Queens << "L4" << QRect(96, 188, -1, -1) << "";
        QTest::newRow("D1") << ProgramMode::Queens << "D1" << QRect(18, 62, 135, 25)
                            << "Simulation";
        QTest::newRow("C1") << ProgramMode::Queens << "C1" << QRect(16, 112, 97, 17)
                            << "Spielmodus";
        QTest::newRow("C2") << ProgramMode::Queens << "C2" << QRect(16, 128, 97, 17) << "Animation";
        QTest::newRow("C3") << ProgramMode::Queens << "C3" << QRect(16, 144, 145, 17)
                            << "Belegungstabelle";
        QTest::newRow("T1") << ProgramMode::Queens << "T1" << QRect(96, 12, 49, 22) << "8";
        QTest::newRow("CheckBox1")
            << ProgramMode::Queens << "CheckBox1" << QRect(16, 162, 105, 17) << "Superdamen";
        QTest::newRow("P11") << ProgramMode::Queens << "P11" << QRect(0, 0, 838, 729) << "";
        QTest::newRow("PB1") << ProgramMode::Queens << "PB1" << QRect(0, 0, 838, 729) << "";
        QTest::newRow("springer") << ProgramMode::KnightsTour << "springer"
                                  << QRect(0, 329, 170, 400) << "";
        QTest::newRow("L5") << ProgramMode::KnightsTour << "L5" << QRect(28, 12, -1, -1)
                            << "Breite";
        QTest::newRow("L7") << ProgramMode::KnightsTour << "L7" << QRect(28, 44, -1, -1) << "Höhe";
        QTest::newRow("L6") << ProgramMode::KnightsTour << "L6" << QRect(8, 104, -1, -1)
                            << "Startfeld";
        QTest::newRow("L8") << ProgramMode::KnightsTour << "L8" << QRect(16, 128, -1, -1) << "X =";
        QTest::newRow("L9") << ProgramMode::KnightsTour << "L9" << QRect(80, 128, -1, -1) << "Y =";
        QTest::newRow("D2") << ProgramMode::KnightsTour << "D2" << QRect(24, 160, 113, 25)
                            << "Berechnung";
        QTest::newRow("C4") << ProgramMode::KnightsTour << "C4" << QRect(16, 192, 97, 17)
                            << "Spielmodus";
        QTest::newRow("C5") << ProgramMode::KnightsTour << "C5" << QRect(16, 208, 97, 17)
                            << "Heuristik";
        QTest::newRow("C6") << ProgramMode::KnightsTour << "C6" << QRect(16, 224, 137, 17)
                            << "Lückensuche";
        QTest::newRow("C7") << ProgramMode::KnightsTour << "C7" << QRect(16, 240, 129, 17)
                            << "ohne Animation";
        QTest::newRow("E1") << ProgramMode::KnightsTour << "E1" << QRect(40, 125, 26, 22) << "1";
        QTest::newRow("E2") << ProgramMode::KnightsTour << "E2" << QRect(104, 125, 26, 22) << "1";
        QTest::newRow("M1") << ProgramMode::KnightsTour << "M1" << QRect(8, 272, 153, 105) << "";
        QTest::newRow("T2") << ProgramMode::KnightsTour << "T2" << QRect(96, 8, 49, 22) << "8";
        QTest::newRow("T3") << ProgramMode::KnightsTour << "T3" << QRect(96, 40, 49, 22) << "8";
    }
    void controlsStandWhereTheLayoutPutsThem() {
        QFETCH(ProgramMode, mode);
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        WindowFixture f(mode);
        auto* w = f.form->findChild<QWidget*>(name);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        if (geometry.width() < 0)
            QCOMPARE(w->pos(), geometry.topLeft());
        else
            QCOMPARE(w->geometry(), geometry);
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
        if (auto* s = qobject_cast<SpinEdit*>(w)) text = s->text();
        QCOMPARE(text, caption);
    }

    // The window is built from its layout table: every control with its parent, place, caption,
    // font, colour and setting, as it stands before the window is first shown.
    // A window builds the frame and its own mode's panel, and nothing of the other mode.
    void everyControlIsBuiltFromTheLayoutTable_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::newRow("queens") << ProgramMode::Queens;
        QTest::newRow("knight's tour") << ProgramMode::KnightsTour;
    }
    void everyControlIsBuiltFromTheLayoutTable() {
        QFETCH(ProgramMode, mode);
        MainWindow form(mode);
        const LayoutPart own = mode == ProgramMode::Queens ? LayoutPart::Queens : LayoutPart::Tour;
        for (const ControlLayout& c : windowLayout()) {
            const QString name = QString::fromLatin1(c.name);
            auto* w = form.findChild<QWidget*>(name);
            if (c.part != LayoutPart::Frame && c.part != own) {
                QVERIFY2(!w, c.name);
                continue;
            }
            QVERIFY2(w, c.name);
            QCOMPARE(w->parentWidget()->objectName(),
                     c.parent ? QString::fromLatin1(c.parent) : QStringLiteral("Form10"));
            if (c.place.width() < 0)
                QCOMPARE(w->pos(), c.place.topLeft());
            else
                QCOMPARE(w->geometry(), c.place);
            QString text;
            if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
            if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
            if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
            if (auto* m = qobject_cast<QPlainTextEdit*>(w)) text = m->toPlainText();
            QCOMPARE(text, QString::fromUtf8(c.caption));
            QCOMPARE(w->font().bold(), c.boldNavy);
            if (c.boldNavy) QCOMPARE(w->palette().color(QPalette::WindowText), QColor(0, 0, 128));
            QCOMPARE(w->autoFillBackground() && w->palette().color(QPalette::Window) == Qt::white,
                     c.white);
            if (auto* box = qobject_cast<QCheckBox*>(w)) QCOMPARE(box->isChecked(), c.checked);
            if (auto* spin = qobject_cast<SpinEdit*>(w)) {
                QCOMPARE(spin->minimum(), c.minimum);
                QCOMPARE(spin->maximum(), c.maximum);
                QCOMPARE(spin->text(), QStringLiteral("8"));
            }
        }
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
        MainWindow& w = *f.form;
        const int n = 5;
        const BoardOrigin o =
            boardOriginFor(findPaintBox(w, "PB1")->width(), findPaintBox(w, "PB1")->height(), n, n);
        auto squareCentre = [&](int col, int row) {
            return f.pixel(WindowFixture::squareCentre(o, {col, row}));
        };
        // The picture before: a replayed placement, or a tour's move numbers.
        if (mode == ProgramMode::Queens) {
            findSpinEdit(w, "T1")->setText(QString::number(n));
            QTest::mouseClick(findButton(w, "D1"), Qt::LeftButton);
            findList(w, "LB1")->setItemIndex(0); // 13524
            emit findList(w, "LB1")->itemChosen();
        } else {
            findSpinEdit(w, "T2")->setText(QString::number(n));
            findSpinEdit(w, "T3")->setText(QString::number(n));
            QTest::mouseClick(findButton(w, "D2"), Qt::LeftButton);
        }
        int shownBefore = 0;
        for (int col = 1; col <= n; ++col)
            for (int row = 1; row <= n; ++row)
                shownBefore +=
                    squareCentre(col, row) != White && squareCentre(col, row) != SilverRgb;
        QVERIFY(shownBefore > 0);

        const uint64_t presented = findPaintBox(w, "PB1")->presentations();
        QList<QRgb> behindTheBox;
        bool presentedBeforeTheBox = false;
        setMessageSink([&](const QString& text) {
            f.messages << text;
            presentedBeforeTheBox = findPaintBox(w, "PB1")->presentations() > presented;
            for (int col = 1; col <= n; ++col)
                for (int row = 1; row <= n; ++row)
                    behindTheBox << squareCentre(col, row);
        });
        (mode == ProgramMode::Queens ? findCheckBox(w, "C1") : findCheckBox(w, "C4"))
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
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Acht-Damen-Problem"));
        QCOMPARE(f.form->size(), QSize(1008, 729));
        QVERIFY(f.form->minimumHeight() <= 680);
        QCOMPARE(f.form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QVERIFY(f.form->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(!(f.form->windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
        QVERIFY(f.form->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    // Each program shows its own name and the icon its desktop entry installs.
    void eachProgramItsOwnFace() {
        WindowFixture queens(ProgramMode::Queens), tour(ProgramMode::KnightsTour);
        QCOMPARE(tour.form->windowTitle(), QStringLiteral("Rösselsprung"));
        const QImage queenIcon = queens.form->windowIcon().pixmap(32).toImage();
        const QImage knightIcon = tour.form->windowIcon().pixmap(32).toImage();
        QVERIFY(!queenIcon.isNull());
        QVERIFY(!knightIcon.isNull());
        QVERIFY(queenIcon != knightIcon);
    }

    // Every control a person works says in a tooltip what it does.
    void everyControlHasATooltip() {
        WindowFixture queens(ProgramMode::Queens), tour(ProgramMode::KnightsTour);
        for (const ControlLayout& c : windowLayout()) {
            if (c.kind != ControlKind::Button && c.kind != ControlKind::CheckBox &&
                c.kind != ControlKind::SpinEdit && c.kind != ControlKind::Edit &&
                c.kind != ControlKind::ListBox)
                continue;
            const MainWindow& w = *(c.part == LayoutPart::Tour ? tour.form : queens.form);
            QVERIFY2(!findControl<QWidget>(w, c.name)->toolTip().isEmpty(), c.name);
        }
    }

    // Ctrl+C in the list of placements copies the board's picture like everywhere outside text
    // fields; Ctrl+Shift+C copies the chosen placement's text.
    void listCopiesPictureAndText() {
        WindowFixture f(ProgramMode::Queens);
        findCheckBox(*f.form, "C2")->setChecked(false);
        QTest::mouseClick(findButton(*f.form, "D1"), Qt::LeftButton);
        QTRY_VERIFY(!f.form->running());
        ListBox* list = findList(*f.form, "LB1");
        list->setItemIndex(3);
        emit list->itemChosen();
        list->setFocus();
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("vorher"));
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(clipboard->mimeData()->hasImage());
        QCOMPARE(clipboard->image().convertToFormat(QImage::Format_RGB32),
                 findPaintBox(*f.form, "PB1")->surface().convertToFormat(QImage::Format_RGB32));
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(clipboard->text(), list->item(3));
    }

    void queensModeStartsIdleWithDefaults() {
        WindowFixture f(ProgramMode::Queens);
        MainWindow& w = *f.form;
        QVERIFY(w.mode() == ProgramMode::Queens);
        QVERIFY(shownPuzzle(w).stopped);
        QVERIFY(!shownPuzzle(w).playing);
        QCOMPARE(shownPuzzle(w).boardCols, 8);
        QVERIFY(findCheckBox(w, "C2")->isChecked() && findCheckBox(w, "C3")->isChecked());
        QVERIFY(!findCheckBox(w, "C1")->isChecked() && !findCheckBox(w, "CheckBox1")->isChecked());
        QVERIFY(findPanel(w, "acht")->isVisible());
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("springer")));
        QCOMPARE(findList(w, "LB1")->count(), 0);
        QCOMPARE(w.boardImages().tokenSilver.size(), QSize(25, 25));
        QCOMPARE(w.boardImages().tokenWhite.size(), QSize(25, 25));
    }

    void knightModeShowsItsPanelBelowAnEmptyColumn() {
        WindowFixture f(ProgramMode::KnightsTour);
        MainWindow& w = *f.form;
        QVERIFY(w.mode() == ProgramMode::KnightsTour);
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("acht")));
        QVERIFY(findPanel(w, "springer")->isVisible());
        QCOMPARE(findMemo(w, "M1")->toPlainText().split(QLatin1Char('\n')),
                 (QStringList{"Ein Springer ist so zu ", "ziehen, dass er auf ", "dem Weg jedes ",
                              "mögliche Feld des ", "Schachbretts genau ", "einmal berührt."}));
        QVERIFY(findMemo(w, "M1")->isReadOnly());
    }

    void tabOrderFollowsTheLayout_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("queens") << ProgramMode::Queens
                                << QStringList{"T1", "D1",        "C1",  "C2",
                                               "C3", "CheckBox1", "LB1", "PB1"};
        QTest::newRow("knight") << ProgramMode::KnightsTour
                                << QStringList{"T2", "T3", "E1", "E2", "D2",
                                               "C4", "C5", "C6", "C7", "PB1"};
    }
    void tabOrderFollowsTheLayout() {
        QFETCH(ProgramMode, mode);
        QFETCH(QStringList, names);
        WindowFixture f(mode);
        QList<QWidget*> expected;
        for (const QString& name : names)
            expected << f.form->findChild<QWidget*>(name);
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
            int queens; // T1: 4 .. 16
            int tour;   // T2, T3: 4 .. 18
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
        for (const char* field : {"T1", "T2", "T3"})
            for (const Row& row : rows)
                QTest::addRow("%s %s", field, row.name)
                    << field << QString::fromUtf8(row.typed)
                    << (field == QLatin1String("T1") ? row.queens : row.tour);
    }
    void typedSizeIsRoundedAndClamped() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, size);
        const bool queens = field == QLatin1String("T1");
        WindowFixture f(queens ? ProgramMode::Queens : ProgramMode::KnightsTour);
        MainWindow& w = *f.form;
        auto* spin = w.findChild<SpinEdit*>(field);
        typeText(spin, typed);
        QCOMPARE(spin->text(), typed);
        const int boardSize =
            field == QLatin1String("T3") ? shownPuzzle(w).boardRows : shownPuzzle(w).boardCols;
        QCOMPARE(boardSize, size);
        if (!queens)
            QCOMPARE(field == QLatin1String("T2") ? shownPuzzle(w).boardRows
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
        QCOMPARE(field == QLatin1String("T3") ? shownPuzzle(w).boardRows : shownPuzzle(w).boardCols,
                 std::min(size + 1, queens ? 16 : 18));
    }

    void sizeArrowsStepTheBoard() {
        WindowFixture f(ProgramMode::Queens);
        findSpinEdit(*f.form, "T1")->stepBy(1);
        QCOMPARE(shownPuzzle(*f.form).boardCols, 9);
        findSpinEdit(*f.form, "T1")->setText(QStringLiteral("16"));
        findSpinEdit(*f.form, "T1")->stepBy(1);
        QCOMPARE(shownPuzzle(*f.form).boardCols, 16);
    }

    void knightSizeFieldsSetColumnsAndRows() {
        WindowFixture f(ProgramMode::KnightsTour);
        findSpinEdit(*f.form, "T2")->setText(QStringLiteral("20"));
        findSpinEdit(*f.form, "T3")->setText(QStringLiteral("5"));
        QCOMPARE(shownPuzzle(*f.form).boardCols, 18);
        QCOMPARE(shownPuzzle(*f.form).boardRows, 5);
        QVERIFY(f.form->mode() == ProgramMode::KnightsTour);
    }

    void stopRequestRestoresTheCaption() {
        WindowFixture f(ProgramMode::Queens);
        MainWindow& w = *f.form;
        // As a running computation leaves them.
        WindowFixture::setRunState(w, RunState::Running);
        findButton(w, "D1")->setText(QStringLiteral("Abbruch"));
        QTest::mouseClick(findButton(w, "D1"), Qt::LeftButton);
        QVERIFY(shownPuzzle(w).stopped);
        QCOMPARE(findButton(w, "D1")->text(), QStringLiteral("Simulation"));
        QCOMPARE(findList(w, "LB1")->count(), 0); // a stop request starts nothing
    }

    void sizeChangeIsAStopRequest() {
        WindowFixture f(ProgramMode::Queens);
        MainWindow& w = *f.form;
        WindowFixture::setRunState(w, RunState::Running);
        findButton(w, "D1")->setText(QStringLiteral("Abbruch"));
        findSpinEdit(w, "T1")->setText(QStringLiteral("10"));
        QVERIFY(shownPuzzle(w).stopped);
        QCOMPARE(findButton(w, "D1")->text(), QStringLiteral("Simulation"));
    }

    void closingWhileIdleLeavesThePuzzleAsItIs() {
        WindowFixture f(ProgramMode::KnightsTour);
        MainWindow& w = *f.form;
        findCheckBox(w, "C4")->setChecked(true);
        QVERIFY(shownPuzzle(w).playing);
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
        QVERIFY(shownPuzzle(w).playing);
        QVERIFY(findCheckBox(w, "C4")->isChecked());
    }

    void closingDuringARunStopsItAndEndsThePuzzle() {
        WindowFixture f(ProgramMode::KnightsTour);
        MainWindow& w = *f.form;
        findCheckBox(w, "C4")->setChecked(true);
        WindowFixture::setRunState(w, RunState::Running); // as during a run
        QVERIFY(w.close());
        QVERIFY(shownPuzzle(w).stopped);
        QVERIFY(!shownPuzzle(w).playing);
        QVERIFY(!findCheckBox(w, "C4")->isChecked());
        QCOMPARE(findButton(w, "D2")->text(), QStringLiteral("Berechnung"));
    }
};

QTEST_MAIN(WindowTest)
#include "test_window.moc"
