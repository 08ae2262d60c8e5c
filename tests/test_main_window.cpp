// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window around the form: the menu bar and its actions by state, new game, undo
// and redo, hints, the status line, the instruction box's "Nicht mehr anzeigen", the options
// remembered, and the form unchanged below the menu bar.
#include "WindowFixture.h"
#include "knight/TourSearch.h"
#include "queens/Placement.h"
#include "queens/QueensSearch.h"
#include "window/BoardCursor.h"
#include "window/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

// A shown program window in either mode, message boxes recorded instead of shown.
struct ProgramFixture {
    // Destroyed after the other two members, and only once the destructor's body has put the
    // earlier sink back, so a message raised while the window goes down cannot reach a list that
    // is already gone.
    std::unique_ptr<MainWindow> window;
    QStringList messages;
    // The sink that was in force before this fixture. Keeping it lets fixtures follow one another
    // without leaving a lambda behind that points to a dead object.
    MessageSink previousSink;

    explicit ProgramFixture(ProgramMode mode, bool remembers = false) {
        setEventInterval(0);
        // The tests close and destroy windows one after another. Qt's default would quit the
        // application with the last of them, in the middle of the test run.
        QApplication::setQuitOnLastWindowClosed(false);
        // Installed before the window is built and its place restored, so that a message raised at
        // either step is recorded as well. optionsRemembered relies on this when it expects an
        // empty list.
        previousSink = setMessageSink([this](const QString& text) { messages << text; });
        window = std::make_unique<MainWindow>(mode);
        // Saved values are read before the window is first shown. Tests that leave remembers false
        // make no such call and start from the layout's values.
        if (remembers) window->restorePlace();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
    }
    ~ProgramFixture() {
        setMessageSink(previousSink);
        // Resets the simulated tick for "Nicht mehr anzeigen", so a test that leaves early on a
        // failed check does not hand its answer on to the next one.
        setOptOutAnswer(false);
    }

    GameForm& form() const { return window->form(); }
    BoardOrigin origin() const {
        // The origin is worked out in the area's coordinates, not in those of the widget. click()
        // converts to widget pixels as its last step.
        const QSize area = findBoardSurface(form(), "board")->areaSize();
        return boardOriginFor(area.width(), area.height(), shownPuzzle(form()).boardCols, rows());
    }
    // A click on the square the labels name ("C5").
    // The rows of the board shown (the queens board is square).
    int rows() const {
        const WindowFixture::Shown s = shownPuzzle(form());
        return form().mode() == ProgramMode::Queens ? s.boardCols : s.boardRows;
    }
    void click(const QString& name) {
        const int rows = this->rows();
        // Columns count from A = 1, rows from the top, while the labels number the rows from the
        // bottom. On a board of 5 rows "C5" becomes column 3, row 5 + 1 - 5 = 1. mid(1) takes all
        // the digits, so labels such as "A12" work too.
        const Square sq(name.at(0).unicode() - 'A' + 1, rows + 1 - name.mid(1).toInt());
        BoardSurface* board = findBoardSurface(form(), "board");
        // Where the box shows the area's point, at any window size.
        const QPoint centre = WindowFixture::squareCentre(origin(), sq);
        // A real mouse event at the mapped point, so the test goes through the board's own hit
        // testing. The 1 x 1 rectangle stands for one point of the area; the middle of its image
        // stays inside the square when the box shows the area scaled.
        QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier,
                          board->fromArea(QRectF(centre, QSizeF(1, 1))).center().toPoint());
    }
    void clickAll(const QString& names) {
        // Empty parts are skipped, so a data row with "" as its moves makes no click at all.
        for (const QString& name : names.split(u' ', Qt::SkipEmptyParts))
            click(name);
    }
    void trigger(QAction* action) {
        // QVERIFY returns from this function alone: a disabled action is recorded as a failure and
        // not triggered, while the calling test carries on with its next statement.
        QVERIFY(action->isEnabled());
        action->trigger();
        QCoreApplication::processEvents();
    }
    // The mode's board size in its fields, and its puzzle switched on.
    void setUp(int cols, int rows) {
        // The size goes in before the puzzle is switched on, so the puzzle starts on the wanted
        // board. For the queens only cols counts, their board being square.
        if (form().mode() == ProgramMode::Queens) {
            findNumberField(form(), "sizeSpin")->setText(QString::number(cols));
        } else {
            findNumberField(form(), "widthSpin")->setText(QString::number(cols));
            findNumberField(form(), "heightSpin")->setText(QString::number(rows));
        }
        // Switching on by the check box also brings up the instruction box, which lands in
        // messages. The menu's "Neues Spiel" starts the same puzzle without it.
        findCheckBox(form(), "puzzleCheck")->setChecked(true);
        QCoreApplication::processEvents();
    }
    // The puzzle as text: the queens in reading order, or the path in the order taken.
    QString puzzleText() const {
        const WindowFixture::Shown s = shownPuzzle(form());
        QStringList squares;
        if (form().mode() == ProgramMode::Queens) {
            // Scanned row by row from the top, so the order of the clicks is lost: queens set as
            // C4 and then A5 read "A5 C4" on a 5 x 5 board. Expected values have to be written in
            // that order.
            for (int r = 1; r <= s.boardCols; ++r)
                for (int c = 1; c <= s.boardCols; ++c)
                    if (s.queenAt(Square(c, r)))
                        squares << QString::fromStdString(Square(c, r).text(s.boardCols));
        } else {
            // Looks up the square of each move number in turn, so the text gives the path as it
            // was walked. The number of rows goes into text() because the labels count from the
            // bottom.
            for (int k = 1; k <= s.lastMove; ++k)
                for (int r = 1; r <= s.boardRows; ++r)
                    for (int c = 1; c <= s.boardCols; ++c)
                        if (s.moveAt(Square(c, r)) == k)
                            squares << QString::fromStdString(Square(c, r).text(s.boardRows));
        }
        return squares.join(u' ');
    }
    QPushButton* startButton() const { return findButton(form(), "startButton"); }
};

const GameMenu& menu(const ProgramFixture& f) {
    return f.window->menu();
}

// The same conversion as in ProgramFixture::click, for labels that are to be checked and not
// clicked. rows must be that of the board the label belongs to.
Square squareNamed(const QString& name, int rows) {
    return Square(name.at(0).unicode() - 'A' + 1, rows + 1 - name.mid(1).toInt());
}

// Whether the n queens placed plus one on hint are among the placements the search finds.
bool queensComplete(const WindowFixture::Shown& shown, int n, Square hint) {
    // The least the search needs to run without a window: no stop, no animation and nothing drawn.
    // The table is switched on because the check below reads the placements from outcome.table.
    struct Quiet final : queens::QueensHost {
        uint32_t ticks() override { return 0; }
        bool yieldStopped() override { return false; }
        bool animationOn() override { return false; }
        bool tableOn() override { return true; }
        void drawPlacement(const uint32_t*, const uint32_t*, int, int) override {}
    } host;
    const queens::QueensOutcome outcome = queens::runQueens(n, false, host);
    // A placement fits when it has a queen on the hint and on each square already taken; free
    // squares demand nothing. With B6 set on a 6 x 6 board only the placement with columns 2 4 6 1
    // 3 5 from the top row down fits, so the hint has to be D5, F4, A3, C2 or E1.
    for (const queens::Placement& placement : outcome.table) {
        bool holds = true;
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c)
                if ((shown.queenAt(Square(c, r)) || Square(c, r) == hint) &&
                    placement.column(r) != c)
                    holds = false;
        if (holds) return true;
    }
    return false;
}

// Whether the exhaustive search completes the path (in order) with hint as its next square.
bool tourCompletes(const QList<Square>& path, Square hint, int cols, int rows) {
    auto run = std::make_unique<knight::TourRun>();
    knight::prepareRun(*run, cols, rows, path.front(), 0);
    // Marks the whole path as visited, its first square included, before the search starts.
    // Otherwise the search could walk over squares the player has already used.
    for (const Square& sq : path)
        knight::visitSquare(*run, sq);
    // The clock stands still at 0, so as far as the search can tell from it, no time passes.
    struct NoClock final : knight::TourHooks {
        uint32_t ticks() override { return 0; }
    } clock;
    // The hint is tried as the move after the path: with three squares taken it becomes move 4.
    knight::gapSearch(*run, hint, static_cast<uint16_t>(path.size() + 1), clock);
    return run->found;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The form keeps its designed size and every pixel below the menu bar; the window is
    // higher by the menu bar and the status line.
    void formStandsUnchangedBelowTheMenuBar_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::newRow("queens") << ProgramMode::Queens;
        QTest::newRow("knight's tour") << ProgramMode::KnightsTour;
    }
    void formStandsUnchangedBelowTheMenuBar() {
        QFETCH(ProgramMode, mode);
        // Image and title are kept outside the block, because the first window must be gone before
        // the second one is built and grabbed.
        QImage inWindow;
        QString title;
        {
            // Each grabbed while it is the one window, with the focus where it opens.
            ProgramFixture program(mode);
            const QMenuBar* bar = program.window->menuBar();
            const QStatusBar* status = program.window->statusBar();
            // The form sits directly under the menu bar at its designed 1008 x 729. The next check
            // adds the heights of menu bar and status line, so the window may take no other space.
            QCOMPARE(program.form().geometry(), QRect(0, bar->height(), 1008, 729));
            QCOMPARE(program.window->size(), QSize(1008, 729 + bar->height() + status->height()));
            QVERIFY(bar->height() > 0);
            QVERIFY(status->height() > 0);
            // Cuts out just the form's rectangle, leaving the menu bar and the status line out of
            // the picture. Both grabs are brought to the same pixel format, so that a difference
            // in format does not count as a difference in the image.
            inWindow = program.window->grab(program.form().geometry())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
            title = program.window->windowTitle();
        }
        WindowFixture alone(mode);
        QCOMPARE(title, alone.window->windowTitle());
        const QImage onItsOwn =
            alone.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(inWindow.size(), onItsOwn.size());
        // An empty text from firstDifference means that no pixel differs. The sizes are compared
        // first, since the rectangle is taken from one image and applied to both.
        QCOMPARE(firstDifference(inWindow, onItsOwn, inWindow.rect()), QString());
    }

    // Every action is enabled exactly when it can act: during a run only "Beenden" and the
    // help; outside a puzzle no undo, redo or hint.
    void actionsFollowTheState_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QString>("state");
        // newGame undo redo hint save copy quit rules shortcuts about
        QTest::addColumn<QString>("enabled");
        // Both modes have to show the same pattern in the same state, so the rows are built in a
        // loop. One digit stands for one action, in the order of the column comment above.
        for (const ProgramMode mode : {ProgramMode::Queens, ProgramMode::KnightsTour}) {
            const char* name = mode == ProgramMode::Queens ? "queens" : "knight";
            QTest::addRow("%s idle", name) << mode << "idle"
                                           << "1000111111";
            // The fourth digit, the hint, comes on with the puzzle. Undo and redo stay off, as
            // there is no move yet.
            QTest::addRow("%s puzzle on", name) << mode << "puzzle"
                                                << "1001111111";
            // One move made: undo is on, and redo is still off because nothing has been taken
            // back.
            QTest::addRow("%s after a move", name) << mode << "moved"
                                                   << "1101111111";
            // The only move has been taken back, so undo is off again and redo is on.
            QTest::addRow("%s after undo", name) << mode << "undone"
                                                 << "1011111111";
            QTest::addRow("%s puzzle off again", name) << mode << "off"
                                                       << "1000111111";
            QTest::addRow("%s during a run", name) << mode << "running"
                                                   << "0000001111";
        }
    }
    void actionsFollowTheState() {
        QFETCH(ProgramMode, mode);
        QFETCH(QString, state);
        QFETCH(QString, enabled);
        ProgramFixture f(mode);
        const GameMenu& m = menu(f);
        // The order has to match the digits in the data rows. An action put in at another place
        // would shift the meaning of the digits after it.
        const QList<QAction*> actions = {m.newGame,     m.undo, m.redo,  m.hint,      m.savePicture,
                                         m.copyPicture, m.quit, m.rules, m.shortcuts, m.about};
        const auto enabledNow = [&] {
            QString bits;
            for (const QAction* a : actions)
                bits += a->isEnabled() ? u'1' : u'0';
            return bits;
        };
        if (state == "running") {
            // Gap search for the knight and, further down, 12 queens make the run long enough to
            // be looked at and stopped while it is still going.
            if (mode == ProgramMode::KnightsTour)
                findCheckBox(f.form(), "gapSearchCheck")->setChecked(true);
            QString during;
            // Set up before the start button is clicked, because that click is expected to come
            // back only after the run has ended. The second function acts once the first one
            // reports true.
            duringRun(
                f.form(), [&] { return f.form().running(); },
                [&] {
                    // The state is just stored here and compared after the run. The same start
                    // button then stops the run, so the test need not wait for the search to
                    // finish.
                    during = enabledNow();
                    QTest::mouseClick(f.startButton(), Qt::LeftButton);
                });
            if (mode == ProgramMode::Queens) findNumberField(f.form(), "sizeSpin")->setText("12");
            QTest::mouseClick(f.startButton(), Qt::LeftButton);
            QCOMPARE(during, enabled);
            // After the stop the actions must be back at the idle pattern, not merely changed.
            QCOMPARE(enabledNow(), QStringLiteral("1000111111"));
            return;
        }
        if (state != "idle") f.setUp(5, 5);
        // "undone" makes the same move first, so that there is something for the undo to take
        // back.
        if (state == "moved" || state == "undone") f.click("A5");
        if (state == "undone") f.trigger(m.undo);
        if (state == "off") findCheckBox(f.form(), "puzzleCheck")->setChecked(false);
        QCOMPARE(enabledNow(), enabled);
    }

    // Undo takes the moves back one by one as deep as the game goes, redo makes them again,
    // and a new move clears what redo would have made.
    void undoAndRedo_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QString>("steps"); // squares clicked, u undo, r redo
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<bool>("canRedo");
        // The steps read from left to right: A5 and C4 are set, u removes C4, and redo has one
        // move to offer.
        QTest::newRow("queens: one back") << ProgramMode::Queens << "A5 C4 u"
                                          << "A5" << true;
        QTest::newRow("queens: back to empty") << ProgramMode::Queens << "A5 C4 E3 u u u"
                                               << "" << true;
        // The second click on A5 takes that queen off, which counts as a move of its own. Undoing
        // it brings A5 back and leaves C4 untouched.
        QTest::newRow("queens: removing a queen undone") << ProgramMode::Queens << "A5 C4 A5 u"
                                                         << "A5 C4" << true;
        QTest::newRow("queens: redo all") << ProgramMode::Queens << "A5 C4 u u r r"
                                          << "A5 C4" << false;
        // u takes C4 back and E3 is set in its place. The r that follows must do nothing, or C4
        // would turn up again.
        QTest::newRow("queens: new move clears redo") << ProgramMode::Queens << "A5 C4 u E3 r"
                                                      << "A5 E3" << false;
        // The two undos too many must have no effect, and above all must not use up the redo.
        QTest::newRow("queens: undo beyond the start") << ProgramMode::Queens << "A5 u u u"
                                                       << "" << true;
        QTest::newRow("knight: one back") << ProgramMode::KnightsTour << "A5 B3 C5 u"
                                          << "A5 B3" << true;
        QTest::newRow("knight: back to empty") << ProgramMode::KnightsTour << "A5 B3 u u"
                                               << "" << true;
        // Clicking B3, a square of the path, drops both C5 and D3 in a single move. One undo
        // therefore brings the two of them back together.
        QTest::newRow("knight: a take-back undone")
            << ProgramMode::KnightsTour << "A5 B3 C5 D3 B3 u"
            << "A5 B3 C5 D3" << true;
        QTest::newRow("knight: redo") << ProgramMode::KnightsTour << "A5 B3 C5 u u r"
                                      << "A5 B3" << true;
        QTest::newRow("knight: new move clears redo")
            << ProgramMode::KnightsTour << "A5 B3 C5 u D2 r"
            << "A5 B3 D2" << false;
        // B4 is no knight's move from B3, so it leaves no entry in the history. The undo then
        // takes back B3, not the failed click.
        QTest::newRow("knight: wrong move is no move") << ProgramMode::KnightsTour << "A5 B3 B4 u"
                                                       << "A5" << true;
    }
    void undoAndRedo() {
        QFETCH(ProgramMode, mode);
        QFETCH(QString, steps);
        QFETCH(QString, puzzle);
        QFETCH(bool, canRedo);
        ProgramFixture f(mode);
        f.setUp(5, 5);
        for (const QString& step : steps.split(u' ')) {
            // Sent to the window as keys, so the shortcuts are tested along with the actions.
            // trigger() would not do here: it insists on an enabled action, and some rows press
            // undo when there is nothing left to undo.
            if (step == "u")
                QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
            else if (step == "r")
                QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            else
                f.click(step);
        }
        QCOMPARE(f.puzzleText(), puzzle);
        QCOMPARE(menu(f).redo->isEnabled(), canRedo);
        // True for these rows because an empty puzzle comes about by undoing everything. A row
        // that emptied the board by clicking its last queen away would still have a move to undo
        // and would need its own expectation.
        QCOMPARE(menu(f).undo->isEnabled(), !puzzle.isEmpty());
    }

    // A hint marks a square from which the puzzle can still be solved (checked by the search),
    // on screen only: the board's pixels and its pictures stay as they are.
    void hintLeadsToASolution_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("moves");
        QTest::newRow("queens 8, empty") << ProgramMode::Queens << 8 << "";
        QTest::newRow("queens 8, two set") << ProgramMode::Queens << 8 << "A8 B4";
        QTest::newRow("queens 6, one set") << ProgramMode::Queens << 6 << "B6";
        QTest::newRow("knight 5 x 5, empty") << ProgramMode::KnightsTour << 5 << "";
        QTest::newRow("knight 5 x 5, from a corner") << ProgramMode::KnightsTour << 5 << "A5 B3 C5";
        QTest::newRow("knight 8 x 8") << ProgramMode::KnightsTour << 8 << "A8 B6 C8 D6";
    }
    void hintLeadsToASolution() {
        QFETCH(ProgramMode, mode);
        QFETCH(int, side);
        QFETCH(QString, moves);
        ProgramFixture f(mode);
        f.setUp(side, side);
        f.clickAll(moves);
        // Taken after the moves and before the hint, so any later difference could only come from
        // the hint.
        const QImage before = findBoardSurface(f.form(), "board")->surface();
        QTest::keyClick(f.window.get(), Qt::Key_H);
        const std::optional<Square> hint = f.form().hintSquare();
        // Has to hold before the value is used below, since reading an empty optional is
        // undefined.
        QVERIFY(hint);
        const WindowFixture::Shown s = shownPuzzle(f.form());
        if (mode == ProgramMode::Queens) {
            // Checked separately, because queensComplete would also accept a hint on a square that
            // already has a queen: it adds no new demand to the placement.
            QVERIFY(!s.queenAt(*hint));
            QVERIFY(queensComplete(s, side, *hint));
        } else {
            QList<Square> path;
            for (const QString& name : moves.split(u' ', Qt::SkipEmptyParts))
                path << squareNamed(name, side);
            // tourCompletes cannot take an empty path. Here the hint is the start itself, prepared
            // as the first square and searched as move 1.
            if (path.isEmpty()) {
                // A first square: the search from it alone.
                auto run = std::make_unique<knight::TourRun>();
                knight::prepareRun(*run, side, side, *hint, 0);
                struct NoClock final : knight::TourHooks {
                    uint32_t ticks() override { return 0; }
                } clock;
                knight::gapSearch(*run, *hint, 1, clock);
                QVERIFY(run->found);
            } else {
                QVERIFY(tourCompletes(path, *hint, side, side));
            }
        }
        const QString name = QString::fromStdString(hint->text(side));
        // The status line has to name the marked square by its label, so the hint can also be read
        // without seeing the mark.
        QVERIFY2(f.window->statusText().contains(name), qPrintable(f.window->statusText()));
        // On screen, over the board; not in the board's surface.
        const BoardCursor* ring = findControl<BoardCursor>(f.form(), "boardCursor");
        QVERIFY(ring->isVisible());
        // The mark belongs to the cursor control lying over the board. The next check shows that
        // the board's own picture has not changed by a pixel.
        QVERIFY(!ring->hint().isEmpty());
        QCOMPARE(findBoardSurface(f.form(), "board")->surface(), before);
        // The copied picture is compared with the one from before the hint, so the mark must not
        // get into it. Both are converted first, as the clipboard may hand the image back in
        // another format.
        f.trigger(menu(f).copyPicture);
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 before.convertToFormat(QImage::Format_RGB32));
        // The next move ends the hint.
        f.click(name);
        // Playing the suggested square clears the hint in the form and the mark on the screen;
        // both are checked, as they are kept in different objects.
        QVERIFY(!f.form().hintSquare());
        QVERIFY(ring->hint().isEmpty());
    }

    // Where nothing leads to a solution, the hint says so and marks nothing.
    void noHintWhereNothingLeadsOn_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("status");
        // The two solutions for 4 queens have their top queen in column 2 or 3, so a queen in the
        // corner A4 rules out both.
        QTest::newRow("queens 4, a corner")
            << ProgramMode::Queens << 4 << "A4"
            << "Kein Hinweis: Mit diesen Damen lässt sich keine vollständige Belegung mehr "
               "erreichen. Nehmen Sie Damen zurück (Rückgängig).";
        // Both queens stand in row 8, and no placement has two in one row. The hint has to cope
        // with queens that already threaten each other.
        QTest::newRow("queens 8, two in a row")
            << ProgramMode::Queens << 8 << "A8 C8"
            << "Kein Hinweis: Mit diesen Damen lässt sich keine vollständige Belegung mehr "
               "erreichen. Nehmen Sie Damen zurück (Rückgängig).";
        // 3142 gives the row label for each column from left to right: A3, B1, C4, D2. Asking for
        // a hint must leave this message in place.
        QTest::newRow("queens 4, solved")
            << ProgramMode::Queens << 4 << "A3 B1 C4 D2"
            << "Gelöst! Keine der 4 Damen ist bedroht. In der Belegungstabelle steht diese "
               "Stellung als 3142.";
        QTest::newRow("knight 5 x 5, solved")
            << ProgramMode::KnightsTour << 5
            << "A5 B3 A1 C2 E1 D3 E5 C4 A3 B5 D4 E2 C1 A2 B4 D5 E3 D1 B2 A4 C5 E4 C3 B1 D2"
            << "Gelöst! Ihr Springerzug ist vollständig: Er betritt alle 25 Felder genau einmal. "
               "Es ist ein offener Springerweg: Vom letzten Feld führt kein Springerzug zurück "
               "zum ersten.";
        // No knight's tour exists on 4 x 4 from any square. With no move made, the text speaks of
        // the board and does not advise taking moves back.
        QTest::newRow("knight 4 x 4")
            << ProgramMode::KnightsTour << 4 << ""
            << "Kein Hinweis: Auf diesem Brett gibt es keinen vollständigen Springerzug.";
        QTest::newRow("knight 4 x 4 after two moves")
            << ProgramMode::KnightsTour << 4 << "A4 C3"
            << "Kein Hinweis: Von hier aus lässt sich der Springerzug nicht mehr vollenden. "
               "Nehmen Sie Züge zurück (Rückgängig).";
        // The corner R1 has no free neighbour left: the search cannot finish within its second.
        QTest::newRow("knight 18 x 18, a corner cut off")
            << ProgramMode::KnightsTour << 18 << "P2 O4 Q3"
            << "Kein Hinweis: In einer Sekunde wurde kein vollständiger Springerzug von hier aus "
               "gefunden.";
    }
    void noHintWhereNothingLeadsOn() {
        QFETCH(ProgramMode, mode);
        QFETCH(int, side);
        QFETCH(QString, moves);
        QFETCH(QString, status);
        ProgramFixture f(mode);
        f.setUp(side, side);
        // On the 18 x 18 board the corner R1 can be reached from P2 and Q3 only, and both are in
        // the path. The knight could still step there from Q3 but would be stuck after 4 of 324
        // squares, so no tour is left to find.
        f.clickAll(moves);
        // trigger() also checks that the action is enabled, so the hint has to be on offer even
        // when the puzzle is solved or hopeless.
        f.trigger(menu(f).hint);
        QVERIFY(!f.form().hintSquare());
        QCOMPARE(f.window->statusText(), status);
        QVERIFY(findControl<BoardCursor>(f.form(), "boardCursor")->hint().isEmpty());
    }

    // What the status line says after a move, a run or a start.
    void statusLine_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("status");
        QTest::newRow("queens puzzle started") << ProgramMode::Queens << "puzzle"
                                               << "Positionieren Sie 5 Damen auf dem Spielfeld!";
        QTest::newRow("queens solved")
            << ProgramMode::Queens << "solve"
            << "Gelöst! Keine der 4 Damen ist bedroht. In der Belegungstabelle steht diese "
               "Stellung als 3142.";
        // %T: the run's measured time, as the user writes numbers.
        QTest::newRow("queens run ended")
            << ProgramMode::Queens << "run"
            << "Simulation beendet: 92 Belegungen gefunden. Dauer: %T.";
        // The number is exact because the test stops the run when the counter on the form reads
        // 2000.
        QTest::newRow("queens run stopped")
            << ProgramMode::Queens << "stop"
            << "Simulation abgebrochen: Bis dahin 2000 Belegungen gefunden, die Zahl ist nicht "
               "vollständig. Dauer: %T.";
        QTest::newRow("knight puzzle started") << ProgramMode::KnightsTour << "puzzle"
                                               << "Markieren Sie einen vollständigen Springerzug!";
        QTest::newRow("knight wrong move")
            << ProgramMode::KnightsTour << "wrong"
            << "Kein Springerzug: B4 ist von A5 aus nicht mit einem Springerzug zu erreichen. Die "
               "roten Punkte zeigen, wohin der Springer ziehen kann.";
        // The path covers 7 of the 16 squares, which leaves 9. D1 leads only to B2 and C3, and
        // both are already in the path.
        QTest::newRow("knight dead end")
            << ProgramMode::KnightsTour << "deadEnd"
            << "Sackgasse: Von D1 aus erreicht der Springer kein freies Feld mehr, 9 Felder sind "
               "noch frei. Nehmen Sie Züge zurück (Rückgängig).";
        // Back on B2 the knight can go to D1 or D3 again, so the warning has to vanish and the
        // line be empty.
        QTest::newRow("knight dead end undone") << ProgramMode::KnightsTour << "deadEndUndone"
                                                << "";
        // D2 and A5 lie three columns and three rows apart, so the tour is open. With 25 squares
        // it could not be closed anyway, as a closed tour needs an even number.
        QTest::newRow("knight solved")
            << ProgramMode::KnightsTour << "solve"
            << "Gelöst! Ihr Springerzug ist vollständig: Er betritt alle 25 Felder genau einmal. "
               "Es ist ein offener Springerweg: Vom letzten Feld führt kein Springerzug zurück "
               "zum ersten.";
        // The heuristic's tour from A8 ends on G3, the one from B4 on C2, a knight's move back.
        QTest::newRow("knight tour found")
            << ProgramMode::KnightsTour << "run"
            << "Rösselsprung von A8 aus gefunden. Es ist ein offener Springerweg: Vom letzten "
               "Feld führt kein Springerzug zurück zum ersten.";
        QTest::newRow("knight closed tour found")
            << ProgramMode::KnightsTour << "runFromB4"
            << "Rösselsprung von B4 aus gefunden. Es ist ein geschlossener Springerweg: Vom "
               "letzten Feld führt ein Springerzug zurück zum ersten.";
        QTest::newRow("knight no tour") << ProgramMode::KnightsTour << "noTour"
                                        << "Von A4 aus gibt es keinen Rösselsprung.";
        QTest::newRow("knight run stopped")
            << ProgramMode::KnightsTour << "stop"
            << "Berechnung abgebrochen: Der Weg ist nicht vollständig.";
        // Starts from a wrong move, whose text is in the line. The result of the run has to
        // replace it completely.
        QTest::newRow("run start clears it")
            << ProgramMode::KnightsTour << "wrongThenRun"
            << "Rösselsprung von A8 aus gefunden. Es ist ein offener Springerweg: Vom letzten "
               "Feld führt kein Springerzug zurück zum ersten.";
    }
    void statusLine() {
        QFETCH(ProgramMode, mode);
        QFETCH(QString, action);
        QFETCH(QString, status);
        ProgramFixture f(mode);
        if (action == "puzzle") {
            f.setUp(5, 5);
        } else if (action == "solve") {
            if (mode == ProgramMode::Queens) {
                f.setUp(4, 4);
                f.clickAll("A3 B1 C4 D2");
            } else {
                f.setUp(5, 5);
                f.clickAll("A5 B3 A1 C2 E1 D3 E5 C4 A3 B5 D4 E2 C1 A2 B4 D5 E3 D1 B2 A4 C5 E4 "
                           "C3 B1 D2");
            }
        } else if (action == "wrong") {
            f.setUp(5, 5);
            f.clickAll("A5 B4");
        } else if (action == "deadEnd" || action == "deadEndUndone") {
            f.setUp(4, 4);
            f.clickAll("A4 C3 B1 A3 C4 B2 D1");
            if (action == "deadEndUndone") f.trigger(menu(f).undo);
        } else if (action == "run") {
            // No size is set, so the run uses the layout's board of 8 x 8: 92 placements for the
            // queens, a tour from A8 for the knight.
            QTest::mouseClick(f.startButton(), Qt::LeftButton);
        } else if (action == "runFromB4") {
            // The start fields count the row from the top: row 5 of 8 has the label 8 + 1 - 5 = 4,
            // and column 2 is B, which gives B4.
            findLineEdit(f.form(), "startColumnEdit")->setText("2");
            findLineEdit(f.form(), "startRowEdit")->setText("5");
            QTest::mouseClick(f.startButton(), Qt::LeftButton);
        } else if (action == "noTour") {
            // The start square keeps its default in the top left corner, which carries the label
            // A4 on a board of 4 rows.
            findNumberField(f.form(), "widthSpin")->setText("4");
            findNumberField(f.form(), "heightSpin")->setText("4");
            QTest::mouseClick(f.startButton(), Qt::LeftButton);
        } else if (action == "stop") {
            // 8 queens have only 92 placements, so the counter would not get to 2000; 12 queens
            // have more than enough.
            if (mode == ProgramMode::Queens) findNumberField(f.form(), "sizeSpin")->setText("12");
            if (mode == ProgramMode::KnightsTour)
                findCheckBox(f.form(), "gapSearchCheck")->setChecked(true);
            duringRun(
                f.form(),
                [&] {
                    // The knight's text names no count, so any moment of the run will do. The
                    // queens' text does, so there the stop waits for exactly that number.
                    return mode == ProgramMode::KnightsTour
                               ? f.form().running()
                               : findLabel(f.form(), "placementCount")->text() ==
                                     QLatin1String("2000");
                },
                [&] { QTest::mouseClick(f.startButton(), Qt::LeftButton); });
            QTest::mouseClick(f.startButton(), Qt::LeftButton);
        } else if (action == "wrongThenRun") {
            f.setUp(5, 5);
            f.clickAll("A5 B4");
            // The puzzle is switched off and the board set back to 8 x 8, because the expected
            // text speaks of a tour from A8.
            findCheckBox(f.form(), "puzzleCheck")->setChecked(false);
            findNumberField(f.form(), "widthSpin")->setText("8");
            findNumberField(f.form(), "heightSpin")->setText("8");
            QTest::mouseClick(f.startButton(), Qt::LeftButton);
        }
        if (status.contains("%T")) {
            // %T splits the expected text into the part before the time and the part after it.
            // Both are escaped, since full stops and the like would otherwise count as pattern
            // characters.
            const QStringList parts = status.split("%T");
            const QRegularExpression expected("^" + QRegularExpression::escape(parts[0]) +
                                              "\\d+,\\d (ms|\\d s)" +
                                              QRegularExpression::escape(parts[1]) + "$");
            QVERIFY2(expected.match(f.window->statusText()).hasMatch(),
                     qPrintable(f.window->statusText()));
            // The text has been matched against the pattern, so the actual one takes its place.
            // The comparison with the form's text below then works for these rows too.
            status = f.window->statusText();
        }
        QCOMPARE(f.window->statusText(), status);
        // The window's line and the form have to report the same text, whatever the window shows
        // of it on screen.
        QCOMPARE(f.form().statusText(), status);
    }

    // "Neues Spiel" starts the mode's puzzle afresh without the instruction box; the box shows
    // at every switch-on until "Nicht mehr anzeigen" is ticked in it.
    void newGameAndTheInstructionBox() {
        for (const ProgramMode mode : {ProgramMode::Queens, ProgramMode::KnightsTour}) {
            // A new program for each mode, with an empty list of messages. The second pass expects
            // the box to show again, so the opt-out of the first must not reach it.
            ProgramFixture f(mode);
            f.trigger(menu(f).newGame);
            QVERIFY(shownPuzzle(f.form()).playing);
            QVERIFY(f.messages.isEmpty());
            // Makes a move, so that the second "Neues Spiel" has something to clear. Both the
            // board and the undo history have to be empty afterwards.
            f.click("A8");
            f.trigger(menu(f).newGame);
            QCOMPARE(f.puzzleText(), QString());
            QVERIFY(f.messages.isEmpty());
            QVERIFY(!menu(f).undo->isEnabled());

            QCheckBox* box = findCheckBox(f.form(), "puzzleCheck");
            box->setChecked(false);
            box->setChecked(true);
            // Exactly one message in all: none from the two new games, one from switching on by
            // the check box.
            QCOMPARE(f.messages.size(), 1);
            box->setChecked(false);
            setOptOutAnswer(true); // ticked in the box this time
            box->setChecked(true);
            // The box still shows this time, as the tick is made inside it. It takes effect from
            // the next switch-on.
            QCOMPARE(f.messages.size(), 2);
            // Taken back before the next switch-on. If the list then stays at two messages, it is
            // the earlier choice that was kept and not a new answer.
            setOptOutAnswer(false);
            box->setChecked(false);
            box->setChecked(true);
            QCOMPARE(f.messages.size(), 2);
            // The instruction is in the status line instead.
            QVERIFY(f.window->statusText().startsWith(mode == ProgramMode::Queens ? "Positionieren"
                                                                                  : "Markieren"));
        }
    }

    // The program remembers the board size, the switches and the start square with its place;
    // a fresh configuration starts as the layout has it.
    void optionsRemembered_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::newRow("queens") << ProgramMode::Queens;
        QTest::newRow("knight's tour") << ProgramMode::KnightsTour;
    }
    void optionsRemembered() {
        QFETCH(ProgramMode, mode);
        QTemporaryDir settingsDir;
        // Set before any window restores or saves, so that the first program finds no saved values
        // in the new folder.
        qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());
        const QList<const char*> boxes =
            mode == ProgramMode::Queens
                ? QList<const char*>{"animationCheck", "tableCheck", "superQueensCheck"}
                : QList<const char*>{"heuristicCheck", "gapSearchCheck", "noAnimationCheck"};
        // Puts all the remembered values into one text, so that two windows can be compared at a
        // single stroke and a failure prints both states in full.
        const auto options = [&](const GameForm& w) {
            QStringList values;
            for (const char* name : mode == ProgramMode::Queens
                                        ? QList<const char*>{"sizeSpin"}
                                        : QList<const char*>{"widthSpin", "heightSpin"})
                values << findNumberField(w, name)->text();
            if (mode == ProgramMode::KnightsTour)
                values << findLineEdit(w, "startColumnEdit")->text()
                       << findLineEdit(w, "startRowEdit")->text();
            for (const char* name : boxes)
                values << (findCheckBox(w, name)->isChecked() ? "on" : "off");
            // The board actually shown is included as well, so a restored size has to reach the
            // board and not just its fields.
            values << QString::number(shownPuzzle(w).boardCols)
                   << QString::number(shownPuzzle(w).boardRows);
            return values.join(u' ');
        };
        QString defaults;
        {
            WindowFixture today(mode); // a form that remembers nothing
            defaults = options(*today.window);
        }
        QString changed;
        {
            ProgramFixture fresh(mode, true);
            // With nothing saved, restoring must leave the form exactly as the layout sets it.
            QCOMPARE(options(fresh.form()), defaults);
            if (mode == ProgramMode::Queens) {
                findNumberField(fresh.form(), "sizeSpin")->setText("11");
            } else {
                findNumberField(fresh.form(), "widthSpin")->setText("7");
                findNumberField(fresh.form(), "heightSpin")->setText("9");
                findLineEdit(fresh.form(), "startColumnEdit")->setText("3");
                findLineEdit(fresh.form(), "startRowEdit")->setText("4");
            }
            // toggle() changes a switch whatever its default is, so the test need not know the
            // defaults.
            for (const char* name : boxes)
                findCheckBox(fresh.form(), name)->toggle();
            changed = options(fresh.form());
            // Without a real change the comparison at the end would succeed even if nothing had
            // been saved.
            QVERIFY(changed != defaults);
            // The first window is closed and gone before the second one opens, so the values can
            // get there only by way of the saved settings.
            fresh.window->close();
        }
        ProgramFixture again(mode, true);
        QCOMPARE(options(again.form()), changed);
        // Restoring must not bring up a box. The sink is in place before restorePlace(), so one
        // would have been recorded.
        QCOMPARE(again.messages, QStringList());
        qunsetenv("XDG_CONFIG_HOME");
    }

    // The help: the rules of the mode's puzzle with its keys (F1), the keys, and the program's
    // version, licence and Qt version; windows beside the game, which goes on.
    void helpWindows_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("contains");
        QTest::newRow("queens rules") << ProgramMode::Queens << "rulesWindow"
                                      << QStringList{"Superdamen", "Spielmodus", "Ctrl+Z", "H"};
        QTest::newRow("knight rules") << ProgramMode::KnightsTour << "rulesWindow"
                                      << QStringList{"Springer", "Lückensuche", "Ctrl+Shift+Z"};
        QTest::newRow("keys") << ProgramMode::Queens << "shortcutsWindow"
                              << QStringList{"Ctrl+N", "Neues Spiel", "F1", "Ctrl+Q", "Beenden"};
        // The Qt version is asked for at run time, so the row stays valid with whichever Qt the
        // test runs.
        QTest::newRow("about") << ProgramMode::KnightsTour << "aboutWindow"
                               << QStringList{"GPLv3+", QString::fromLatin1(qVersion())};
    }
    void helpWindows() {
        QFETCH(ProgramMode, mode);
        QFETCH(QString, window);
        QFETCH(QStringList, contains);
        ProgramFixture f(mode);
        // The rules are opened with their key, which tests the shortcut too; the other two windows
        // are opened through their actions.
        if (window == "rulesWindow")
            QTest::keyClick(f.window.get(), Qt::Key_F1);
        else
            (window == "aboutWindow" ? menu(f).about : menu(f).shortcuts)->trigger();
        // Found by object name among the window's children, so the names in the data rows have to
        // match those the program gives its boxes.
        auto* box = f.window->findChild<QMessageBox*>(window);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        // A modal box would block the game, but the help is meant to stay open beside it.
        QVERIFY(!box->isModal());
        for (const QString& text : contains)
            QVERIFY2(box->text().contains(text), qPrintable(text));
        box->close();
    }

    // The longest status texts leave the window's size alone, also at its smallest.
    void longStatusKeepsTheWindowSize() {
        ProgramFixture f(ProgramMode::KnightsTour);
        f.window->resize(f.window->minimumSize());
        // The window system may carry out a resize later, so the check is repeated until the size
        // is right or the time runs out.
        QTRY_COMPARE(f.window->size(), f.window->minimumSize());
        const QSize before = f.window->size();
        f.setUp(5, 5);
        f.clickAll("A5 B4");
        QVERIFY(f.window->statusText().startsWith("Kein Springerzug"));
        // Gives the layout a chance to react to the long text. Without this the size could be
        // compared before it had changed.
        QCoreApplication::processEvents();
        QCOMPARE(f.window->size(), before);
        // A plain label asks for more width as its text grows. The minimum width must still come
        // from the form alone.
        QCOMPARE(f.window->minimumSize().width(), f.form().minimumSize().width());
    }

    // A status text longer than the line is cut off with an ellipsis, and cut anew as the window
    // is resized; its tooltip and its accessible name hold it whole.
    void longStatusIsElidedAndKeptWhole() {
        ProgramFixture f(ProgramMode::KnightsTour);
        f.window->resize(f.window->minimumSize());
        QTRY_COMPARE(f.window->size(), f.window->minimumSize());
        f.setUp(5, 5);
        f.clickAll("A5 B4");
        // Written out in full and not read from the window, so the checks on tooltip and
        // accessible name do not depend on statusText().
        const QString whole =
            "Kein Springerzug: B4 ist von A5 aus nicht mit einem Springerzug zu erreichen. Die "
            "roten Punkte zeigen, wohin der Springer ziehen kann.";
        QCOMPARE(f.window->statusText(), whole);
        auto* line = f.window->findChild<QLabel*>(QStringLiteral("statusLine"));
        QVERIFY(line);
        QCoreApplication::processEvents();
        // Accepts a text that ends in the ellipsis, matches the start of the whole text without it
        // and fits the label's width. The lower limit of 10 characters rejects a line that has
        // shrunk to little more than the ellipsis.
        const auto elided = [&] {
            const QString shown = line->text();
            return shown.endsWith(QChar(0x2026)) && shown.size() > 10 &&
                   whole.startsWith(shown.chopped(1)) &&
                   line->fontMetrics().horizontalAdvance(shown) <= line->contentsRect().width();
        };
        QVERIFY2(elided(), qPrintable(line->text()));
        QCOMPARE(line->toolTip(), whole);
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), whole);
        // At 1400 pixels the text has room, so the label has to show all of it again. That works
        // only if it is cut anew from the whole text and not from the shortened one.
        f.window->resize(1400, f.window->height());
        QTRY_COMPARE(line->text(), whole);
        f.window->resize(f.window->minimumSize());
        QTRY_VERIFY2(elided(), qPrintable(line->text()));
        // Asked again after shrinking, because a new cut must not put the shortened text into the
        // accessible name.
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), whole);
    }

    // A letter typed into a text field stays there: H gives no hint from the start field.
    void textFieldsKeepTheirLetters() {
        ProgramFixture f(ProgramMode::KnightsTour);
        // The puzzle has to be on: without it H would give no hint anywhere, and the check on the
        // field would prove nothing.
        f.setUp(5, 5);
        QLineEdit* field = findLineEdit(f.form(), "startColumnEdit");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_H);
        // The field starts with 1 and the letter is added behind it, so the key arrived as text.
        QCOMPARE(field->text(), QStringLiteral("1h"));
        QVERIFY(!f.form().hintSquare());
        // The counterpart: the same key with the focus on the board does give a hint, so it was
        // the text field that held it back before.
        findBoardSurface(f.form(), "board")->setFocus();
        QTest::keyClick(findBoardSurface(f.form(), "board"), Qt::Key_H);
        QVERIFY(f.form().hintSquare());
    }

    // Ctrl+Q closes the window.
    void quitCloses() {
        ProgramFixture f(ProgramMode::Queens);
        QTest::keyClick(f.window.get(), Qt::Key_Q, Qt::ControlModifier);
        // The window is hidden but still exists, as the fixture owns it; that is why it can be
        // asked after closing.
        QVERIFY(!f.window->isVisible());
    }
};

// Creates the application object and runs the private slots as tests. The .moc file has to be
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
