// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows driven by seeded random input: clicks, typed texts, keys, presses on the board and
// close requests, fired while idle and from inside the message processing of running searches.
// After every event the window must keep what it promises. A failing seed is printed with the
// events that led to the fault; RANDOM_INPUT_SEED=<seed> replays that one seed in both programs.
#include "PublishedCounts.h"
#include "WindowFixture.h"
#include "board/Geometry.h"
#include "util/WholeNumber.h"
#include "widgets/Dialogs.h"
#include "widgets/NumberField.h"
#include "widgets/PlacementList.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyleOptionSpinBox>
#include <QTemporaryDir>
#include <deque>
#include <optional>

namespace {

constexpr int EventsPerSeed = 500;
const QList<quint32> DefaultSeeds{1, 2, 3, 4};

// A run that is not left alone is stopped after this many events from inside it.
constexpr int MaxEventsPerRun = 40;
// A heuristic tour run processes no messages and may spend its whole second: a few per seed.
constexpr int MaxHeuristicRuns = 3;

// Placements on the n x n board, plain and as "Superdamen"; -1 where no count is known here.
int knownCount(int n, bool superQueens) {
    const auto i = static_cast<size_t>(n);
    if (!superQueens) return static_cast<int>(QueensPlacements.at(i));
    return i < SuperQueensPlacements.size() ? static_cast<int>(SuperQueensPlacements[i]) : -1;
}

// What a person may type into a number field besides plain numbers.
const QStringList OddTexts{"",    "abc",  "-",           "+",  " 7",         "7 ",
                           "7.5", "10,4", "99999999999", "-5", "0",          "3",
                           "17",  "19",   "٣",           "８", "+9",         "  12",
                           "007", "1e3",  "0x10",        "-0", "2147483648", "-2147483649"};

bool knightApart(const QPoint& a, const QPoint& b) {
    const int dx = std::abs(a.x() - b.x()), dy = std::abs(a.y() - b.y());
    return dx * dy == 2;
}

// One event of the stream: what it was, and the message boxes it must open.
struct Event {
    QString what;
    QStringList messages;
};

class Exercise : public QObject {
public:
    Exercise(ProgramMode mode, quint32 seed) : m_mode(mode), m_seed(seed), m_rng(seed), m_f(mode) {
        buildCatalogue();
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] { duringRun(); });
        // A timer does not fire again inside its own handler, so a second one watches for
        // message processing inside the events that the first fires.
        m_watch.setInterval(0);
        connect(&m_watch, &QTimer::timeout, this, [this] {
            if (m_depth > 1 && w().running())
                failNow(QStringLiteral("a second run processes messages inside an event of the "
                                       "first"));
        });
    }

    // Drives the window through the seed's events; returns the first broken promise, if any.
    QString run() {
        activate();
        m_timer.start();
        m_watch.start();
        while (m_events < EventsPerSeed && m_fault.isEmpty()) {
            step();
            QCoreApplication::processEvents(); // what queued up, handled while idle
        }
        m_timer.stop();
        m_watch.stop();
        qInfo("%s seed %u: %d events, %d from inside runs; %d runs (%d stopped, %d counts "
              "checked); puzzle reached %d, solved %d times",
              m_mode == ProgramMode::KnightsTour ? "springer" : "acht-damen", m_seed, m_events,
              m_nestedEvents, m_runs, m_stoppedRuns, m_countsChecked, m_longestPuzzle, m_solved);
        return m_fault;
    }

private:
    struct Action {
        int weight;
        std::function<void(Event&)> perform;
        int puzzleWeight = weight; // while a puzzle is on: presses on the board come first
    };
    // The run started by the current outermost event.
    struct RunWatch {
        bool quiet = false; // left alone: no events from inside it
        int odds = 1;       // an event at one yield in odds
        int events = 0;
        bool stopSeen = false;
        bool tableOff = false;
        bool startFieldsTyped = false;
    };

    GameForm& w() { return *m_f.window; }

    void buildCatalogue() {
        if (m_mode == ProgramMode::Queens) {
            m_catalogue = {
                {6, [this](Event& e) { clickRunButton(e, findButton(w(), "startButton")); }},
                {3, [this](Event& e) { clickBox(e, findCheckBox(w(), "puzzleCheck")); }},
                {2, [this](Event& e) { clickBox(e, findCheckBox(w(), "animationCheck")); }},
                {2, [this](Event& e) { clickBox(e, findCheckBox(w(), "tableCheck")); }},
                {2, [this](Event& e) { clickBox(e, findCheckBox(w(), "superQueensCheck")); }},
                {3, [this](Event& e) { clickListEntry(e); }},
                {2, [this](Event& e) { listKey(e); }},
                {5,
                 [this](Event& e) {
                     typeInto(e, findNumberField(w(), "sizeSpin"), sizeText(10, 16));
                 }},
                {3, [this](Event& e) { spinKey(e, findNumberField(w(), "sizeSpin")); }},
                {8, [this](Event& e) { pressBoard(e); }, 150},
                {2, [this](Event& e) { boardKey(e); }, 60},
                {2, [this](Event& e) { pictureKey(e); }},
                {1, [this](Event& e) { closeRequest(e); }},
            };
        } else {
            m_catalogue = {
                {6, [this](Event& e) { clickRunButton(e, findButton(w(), "startButton")); }},
                {3, [this](Event& e) { clickBox(e, findCheckBox(w(), "puzzleCheck")); }},
                {2, [this](Event& e) { clickBox(e, findCheckBox(w(), "heuristicCheck")); }},
                {2, [this](Event& e) { clickBox(e, findCheckBox(w(), "gapSearchCheck")); }},
                {2, [this](Event& e) { clickBox(e, findCheckBox(w(), "noAnimationCheck")); }},
                {3,
                 [this](Event& e) {
                     typeInto(e, findNumberField(w(), "widthSpin"), sizeText(8, 18));
                 }},
                {3,
                 [this](Event& e) {
                     typeInto(e, findNumberField(w(), "heightSpin"), sizeText(8, 18));
                 }},
                {2, [this](Event& e) { spinKey(e, findNumberField(w(), "widthSpin")); }},
                {2, [this](Event& e) { spinKey(e, findNumberField(w(), "heightSpin")); }},
                {3,
                 [this](Event& e) {
                     typeInto(e, findLineEdit(w(), "startColumnEdit"), startText());
                 }},
                {3,
                 [this](Event& e) { typeInto(e, findLineEdit(w(), "startRowEdit"), startText()); }},
                {1, [this](Event& e) { editKey(e, findLineEdit(w(), "startColumnEdit")); }},
                {1, [this](Event& e) { editKey(e, findLineEdit(w(), "startRowEdit")); }},
                {8, [this](Event& e) { pressBoard(e); }, 150},
                {2, [this](Event& e) { boardKey(e); }, 60},
                {2, [this](Event& e) { pictureKey(e); }},
                {1, [this](Event& e) { closeRequest(e); }},
            };
        }
    }

    // --- The stream -----------------------------------------------------------------------

    // One event, drawn from the catalogue unless given, then every check.
    void step(const Action* action = nullptr) {
        const bool inRun = m_depth > 0;
        ++m_depth;
        const int index = m_events++;
        if (!action) {
            const auto weight = [this](const Action& a) {
                return shownPuzzle(w()).playing ? a.puzzleWeight : a.weight;
            };
            int total = 0;
            for (const Action& a : m_catalogue)
                total += weight(a);
            int draw = int(m_rng.bounded(total));
            for (const Action& a : m_catalogue) {
                action = &a;
                if ((draw -= weight(a)) < 0) break;
            }
        }
        Event event;
        m_current.push_back({index, &event});
        action->perform(event);
        m_current.pop_back();
        afterEvent(index, event, inRun);
        --m_depth;
    }

    // Called by perform before it acts, so that a fault inside names the event.
    void note(Event& e, const QString& what) {
        e.what = what;
        m_recent.push_back(QStringLiteral("#%1 %2%3")
                               .arg(m_events - 1)
                               .arg(m_depth > 1 ? QStringLiteral("(in run) ") : QString())
                               .arg(what));
        if (m_recent.size() > 12) m_recent.pop_front();
    }

    void afterEvent(int index, const Event& e, bool inRun) {
        const QStringList shown = m_f.messages.mid(m_messagesSeen);
        m_messagesSeen = int(m_f.messages.size());
        if (shown != e.messages)
            fail(index, e,
                 QStringLiteral("message boxes [%1], expected [%2]")
                     .arg(shown.join(QStringLiteral(" | ")),
                          e.messages.join(QStringLiteral(" | "))));
        if (const QString broken = invariants(inRun); !broken.isEmpty()) fail(index, e, broken);
        if (inRun) {
            m_run.stopSeen |= shownPuzzle(w()).stopped;
            if (m_mode == ProgramMode::Queens)
                m_run.tableOff |= !findCheckBox(w(), "tableCheck")->isChecked();
        }
        if (shownPuzzle(w()).playing)
            m_longestPuzzle = std::max(m_longestPuzzle, m_mode == ProgramMode::Queens
                                                            ? queensPlaced()
                                                            : shownPuzzle(w()).lastMove);
    }

    // The timer: runs at every message processing, and acts only inside a run.
    void duringRun() {
        if (m_depth != 1 || !w().running()) return;
        const bool stopping = !m_fault.isEmpty() || m_events >= EventsPerSeed;
        if (stopping || m_run.quiet) {
            if (stopping && !shownPuzzle(w()).stopped) {
                m_run.stopSeen = true;
                QTest::mouseClick(runButton(), Qt::LeftButton);
            }
            return;
        }
        if (m_rng.bounded(m_run.odds) != 0) return;
        if (++m_run.events > MaxEventsPerRun) {
            if (!shownPuzzle(w()).stopped)
                step(&m_stopClick); // long enough: as a person would stop it
            return;
        }
        ++m_nestedEvents;
        step();
    }

    QCheckBox* puzzleBox() { return findCheckBox(w(), "puzzleCheck"); }
    QPushButton* runButton() { return findButton(w(), "startButton"); }

    // --- The checks -----------------------------------------------------------------------

    QString invariants(bool inRun) {
        GameForm& f = w();
        if (f.mode() != m_mode) return QStringLiteral("mode is %1").arg(int(f.mode()));
        if (m_mode == ProgramMode::Queens) {
            if (shownPuzzle(f).boardCols !=
                roundAndClamp(findNumberField(f, "sizeSpin")->typedNumber(), 4, 16))
                return QStringLiteral("board size %1 with the size field showing '%2'")
                    .arg(shownPuzzle(f).boardCols)
                    .arg(findNumberField(f, "sizeSpin")->text());
        } else {
            if (shownPuzzle(f).boardCols !=
                    roundAndClamp(findNumberField(f, "widthSpin")->typedNumber(), 4, 18) ||
                shownPuzzle(f).boardRows !=
                    roundAndClamp(findNumberField(f, "heightSpin")->typedNumber(), 4, 18))
                return QStringLiteral("board %1 x %2 with width and height showing '%3', '%4'")
                    .arg(shownPuzzle(f).boardCols)
                    .arg(shownPuzzle(f).boardRows)
                    .arg(findNumberField(f, "widthSpin")->text(),
                         findNumberField(f, "heightSpin")->text());
            if (shownPuzzle(f).tourCols < 4 || shownPuzzle(f).tourCols > 18 ||
                shownPuzzle(f).tourRows < 4 || shownPuzzle(f).tourRows > 18)
                return QStringLiteral("tour board %1 x %2")
                    .arg(shownPuzzle(f).tourCols)
                    .arg(shownPuzzle(f).tourRows);
        }

        const QString caption = runButton()->text();
        const QString idle = m_mode == ProgramMode::Queens ? QStringLiteral("Simulation")
                                                           : QStringLiteral("Berechnung");
        if (caption != (shownPuzzle(f).stopped ? idle : QStringLiteral("Abbruch")))
            return QStringLiteral("caption '%1' while stopped is %2")
                .arg(caption,
                     shownPuzzle(f).stopped ? QStringLiteral("true") : QStringLiteral("false"));
        if (!shownPuzzle(f).stopped && !f.running())
            return QStringLiteral("stopped is false without a run");

        if (inRun) {
            if (!f.running())
                return QStringLiteral("the run is no longer marked as running while it still "
                                      "runs: a second run has ended inside it");
            if (puzzleBox()->isEnabled())
                return QStringLiteral("the puzzle box is enabled during a run");
            if (m_mode == ProgramMode::KnightsTour &&
                (findNumberField(f, "widthSpin")->isEnabled() ||
                 findNumberField(f, "heightSpin")->isEnabled() ||
                 findCheckBox(f, "heuristicCheck")->isEnabled()))
                return QStringLiteral("a board control is enabled during a tour run");
        } else {
            if (f.running() || !shownPuzzle(f).stopped)
                return QStringLiteral("a run outlives its event");
            if (!puzzleBox()->isEnabled() || (m_mode == ProgramMode::KnightsTour &&
                                              (!findNumberField(f, "widthSpin")->isEnabled() ||
                                               !findNumberField(f, "heightSpin")->isEnabled() ||
                                               !findCheckBox(f, "heuristicCheck")->isEnabled())))
                return QStringLiteral("a control stays disabled after the run");
        }

        if (shownPuzzle(f).playing != puzzleBox()->isChecked())
            return QStringLiteral("playing is %1 with the puzzle box %2")
                .arg(shownPuzzle(f).playing)
                .arg(puzzleBox()->isChecked());
        if (shownPuzzle(f).playing && f.running())
            return QStringLiteral("a puzzle is on during a run");
        if (shownPuzzle(f).playing)
            return m_mode == ProgramMode::Queens ? queensBroken() : pathBroken();
        return {};
    }

    int queensPlaced() {
        int placed = 0;
        for (int c = 1; c <= shownPuzzle(w()).boardCols; ++c)
            for (int r = 1; r <= shownPuzzle(w()).boardCols; ++r)
                placed += shownPuzzle(w()).queenAt(Square(c, r));
        return placed;
    }

    // Every queen on the board: none beyond its last column or row.
    QString queensBroken() {
        const int n = shownPuzzle(w()).boardCols;
        for (int c = 1; c <= queens::MaxBoardSize; ++c)
            for (int r = 1; r <= queens::MaxBoardSize; ++r)
                if ((c > n || r > n) && shownPuzzle(w()).queenAt(Square(c, r)))
                    return QStringLiteral("a queen on %1, %2 off the board of %3")
                        .arg(c)
                        .arg(r)
                        .arg(n);
        return {};
    }

    // The numbers 1..lastMove once each, a knight's move apart in turn; the candidates exactly
    // the free knight squares of the last one, or every square before the first move.
    QString pathBroken() {
        const GameForm& f = w();
        const int cols = shownPuzzle(f).boardCols, rows = shownPuzzle(f).boardRows,
                  last = shownPuzzle(f).lastMove;
        if (last < 0 || last > cols * rows) return QStringLiteral("lastMove is %1").arg(last);
        QList<std::optional<QPoint>> at(last + 1);
        for (int c = 1; c <= cols; ++c)
            for (int r = 1; r <= rows; ++r) {
                const int v = shownPuzzle(f).moveAt(Square(c, r));
                if (v < 0 || v > last)
                    return QStringLiteral("square %1, %2 holds %3 with lastMove %4")
                        .arg(c)
                        .arg(r)
                        .arg(v)
                        .arg(last);
                if (v > 0 && at[v]) return QStringLiteral("move %1 stands twice").arg(v);
                if (v > 0) at[v] = QPoint(c, r);
            }
        for (int k = 1; k <= last; ++k) {
            if (!at[k]) return QStringLiteral("move %1 is missing").arg(k);
            if (k > 1 && !knightApart(*at[k - 1], *at[k]))
                return QStringLiteral("moves %1 and %2 are no knight's move apart")
                    .arg(k - 1)
                    .arg(k);
        }
        for (int c = 1; c <= cols; ++c)
            for (int r = 1; r <= rows; ++r) {
                const int v = shownPuzzle(f).moveAt(Square(c, r));
                const bool expected = last == 0 || (v < 1 && knightApart(*at[last], {c, r}));
                if (shownPuzzle(f).candidateAt(Square(c, r)) != expected)
                    return QStringLiteral("square %1, %2 %3 a candidate")
                        .arg(c)
                        .arg(r)
                        .arg(expected ? QStringLiteral("should be") : QStringLiteral("is wrongly"));
            }
        return {};
    }

    void fail(int index, const Event& e, const QString& broken) {
        if (!m_fault.isEmpty()) return;
        QStringList recent(m_recent.begin(), m_recent.end());
        m_fault = QStringLiteral("%1 seed %2, event #%3 (%4): %5\n  last events:\n    %6\n"
                                 "  replay: RANDOM_INPUT_SEED=%2")
                      .arg(m_mode == ProgramMode::KnightsTour ? QStringLiteral("springer")
                                                              : QStringLiteral("acht-damen"))
                      .arg(m_seed)
                      .arg(index)
                      .arg(e.what, broken, recent.join(QStringLiteral("\n    ")));
    }
    // A fault found while the innermost event under way still acts.
    void failNow(const QString& broken) {
        fail(m_current.back().first, *m_current.back().second, broken);
    }

    // --- The event catalogue --------------------------------------------------------------

    // Start, or stop, the run of the window's mode.
    void clickRunButton(Event& e, QPushButton* button) {
        GameForm& f = w();
        if (m_depth > 1) {
            note(e, QStringLiteral("click %1 inside the run").arg(button->objectName()));
            QTest::mouseClick(button, Qt::LeftButton);
            if (!shownPuzzle(f).stopped)
                failNow(QStringLiteral("a click on the button did not stop the run"));
            return;
        }
        if (m_mode == ProgramMode::KnightsTour && !findCheckBox(f, "gapSearchCheck")->isChecked() &&
            m_heuristicRuns >= MaxHeuristicRuns) {
            clickBox(e, findCheckBox(
                            f, "gapSearchCheck")); // enough runs that cannot be watched from inside
            return;
        }
        m_run = RunWatch();
        ++m_runs;
        if (m_mode == ProgramMode::Queens)
            startQueens(e);
        else
            startTour(e);
        m_stoppedRuns += m_run.stopSeen;
    }

    void startQueens(Event& e) {
        GameForm& f = w();
        const int n = shownPuzzle(f).boardCols;
        const bool superQueens = findCheckBox(f, "superQueensCheck")->isChecked();
        const int known = knownCount(n, superQueens);
        m_run.quiet = (n <= 13 || superQueens) && m_rng.bounded(2) == 0;
        m_run.odds = 1 << (1 + 2 * m_rng.bounded(3)); // 2, 8 or 32
        m_run.tableOff = !findCheckBox(f, "tableCheck")->isChecked();
        note(e, QStringLiteral("click the start button: run n = %1%2%3")
                    .arg(n)
                    .arg(superQueens ? QStringLiteral(" Superdamen") : QString())
                    .arg(m_run.quiet ? QStringLiteral(", left alone") : QString()));
        QTest::mouseClick(findButton(f, "startButton"), Qt::LeftButton);
        const int count = findLabel(f, "placementCount")->text().toInt();
        if (!m_run.stopSeen && known >= 0) {
            ++m_countsChecked;
            if (count != known)
                return failNow(
                    QStringLiteral("the complete run counted %1, not %2").arg(count).arg(known));
        }
        if (m_run.stopSeen && count % 1000 != 0)
            return failNow(QStringLiteral("the stopped run counted %1").arg(count));
        if (!m_run.tableOff && count <= 100000 && findList(f, "placementList")->count() != count)
            return failNow(QStringLiteral("the table holds %1 of %2")
                               .arg(findList(f, "placementList")->count())
                               .arg(count));
        for (int i = 1; i < std::min(findList(f, "placementList")->count(), 20000); ++i)
            if (findList(f, "placementList")->item(i - 1) >= findList(f, "placementList")->item(i))
                return failNow(
                    QStringLiteral("table entries %1 and %2 out of order").arg(i - 1).arg(i));
        if (findCheckBox(f, "puzzleCheck")->isChecked())
            failNow(QStringLiteral("the run left the puzzle on"));
    }

    void startTour(Event& e) {
        GameForm& f = w();
        const int cols = shownPuzzle(f).boardCols, rows = shownPuzzle(f).boardRows;
        const QString e1 = findLineEdit(f, "startColumnEdit")->text(),
                      e2 = findLineEdit(f, "startRowEdit")->text();
        const auto c = parseWholeNumber(e1.toStdString());
        const auto r = parseWholeNumber(e2.toStdString());
        const bool gap = findCheckBox(f, "gapSearchCheck")->isChecked();
        m_run.quiet = !gap || cols * rows <= 25;
        m_run.odds = 1 << (1 + 2 * m_rng.bounded(3));
        if (c && r && !gap) ++m_heuristicRuns;
        const auto invalid = [](const QString& text) {
            return QStringLiteral("'%1' ist keine gültige ganze Zahl.").arg(text);
        };
        if (!c)
            e.messages << invalid(e1);
        else if (!r)
            e.messages << invalid(e2);
        note(e, QStringLiteral("click the start button: %1 run %2 x %3 from '%4', '%5'")
                    .arg(gap ? QStringLiteral("gap") : QStringLiteral("heuristic"))
                    .arg(cols)
                    .arg(rows)
                    .arg(e1, e2));
        QTest::mouseClick(findButton(f, "startButton"), Qt::LeftButton);
        if (findCheckBox(f, "puzzleCheck")->isChecked())
            return failNow(QStringLiteral("the run left the puzzle on"));
        if (shownPuzzle(f).tourCols != cols || shownPuzzle(f).tourRows != rows)
            return failNow(QStringLiteral("the run took the board %1 x %2")
                               .arg(shownPuzzle(f).tourCols)
                               .arg(shownPuzzle(f).tourRows));
        if (m_run.startFieldsTyped) return;
        const auto clamp = [](int v, int side) { return v < 1 || v > side ? 1 : v; };
        const QString expectedE1 = c && r ? QString::number(clamp(*c, cols)) : e1;
        const QString expectedE2 = c && r ? QString::number(clamp(*r, rows)) : e2;
        if (findLineEdit(f, "startColumnEdit")->text() != expectedE1 ||
            findLineEdit(f, "startRowEdit")->text() != expectedE2)
            failNow(QStringLiteral("start fields '%1', '%2' after the run, expected '%3', '%4'")
                        .arg(findLineEdit(f, "startColumnEdit")->text(),
                             findLineEdit(f, "startRowEdit")->text(), expectedE1, expectedE2));
    }

    void clickBox(Event& e, QCheckBox* box) {
        GameForm& f = w();
        const bool turnsOn = box->isEnabled() && !box->isChecked();
        if (turnsOn && m_mode == ProgramMode::Queens && box == puzzleBox())
            e.messages << QStringLiteral("Positionieren Sie %1 %2 auf dem Spielfeld!")
                              .arg(shownPuzzle(f).boardCols)
                              .arg(findCheckBox(f, "superQueensCheck")->isChecked()
                                       ? QStringLiteral("Superdamen")
                                       : QStringLiteral("Damen"));
        if (turnsOn && m_mode == ProgramMode::KnightsTour && box == puzzleBox())
            e.messages << QStringLiteral("Markieren Sie einen vollständigen Springerzug!");
        note(e, QStringLiteral("click %1 (%2%3)")
                    .arg(box->objectName())
                    .arg(box->isChecked() ? QStringLiteral("checked") : QStringLiteral("clear"))
                    .arg(box->isEnabled() ? QString() : QStringLiteral(", disabled")));
        const bool before = box->isChecked();
        // On the box itself: the middle of a wide box may lie beyond its caption.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        if (box->isChecked() != (box->isEnabled() ? !before : before))
            return failNow(QStringLiteral("the click did not toggle the box"));
        if (turnsOn && m_mode == ProgramMode::Queens && box == puzzleBox() &&
            (queensPlaced() != 0 || findList(f, "placementList")->count() != 0))
            failNow(QStringLiteral("the puzzle starts with %1 queens and %2 table entries")
                        .arg(queensPlaced())
                        .arg(findList(f, "placementList")->count()));
    }

    void clickListEntry(Event& e) {
        PlacementList* list = findList(w(), "placementList");
        if (list->count() == 0) {
            const QPoint p(int(m_rng.bounded(list->viewport()->width())),
                           int(m_rng.bounded(list->viewport()->height())));
            note(e, QStringLiteral("click the empty table at %1, %2").arg(p.x()).arg(p.y()));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
            return;
        }
        const int index = int(m_rng.bounded(list->count()));
        note(e, QStringLiteral("click table entry %1 of %2").arg(index).arg(list->count()));
        list->scrollTo(list->model()->index(index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->itemRect(index).center());
        if (list->itemIndex() != index)
            return failNow(QStringLiteral("entry %1 selected").arg(list->itemIndex()));
        if (findCheckBox(w(), "puzzleCheck")->isChecked())
            failNow(QStringLiteral("the replay left the puzzle on"));
    }

    void listKey(Event& e) {
        static const Qt::Key Keys[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                       Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
        const Qt::Key key = Keys[m_rng.bounded(int(std::size(Keys)))];
        note(e, QStringLiteral("key %1 in the table").arg(QKeySequence(key).toString()));
        QTest::keyClick(findList(w(), "placementList"), key);
    }

    QString sizeText(int likely, int most) {
        if (m_rng.bounded(4) == 0) return OddTexts[m_rng.bounded(int(OddTexts.size()))];
        const int hi = m_rng.bounded(5) == 0 ? most : likely;
        return QString::number(m_rng.bounded(4, hi + 1));
    }

    QString startText() {
        if (m_rng.bounded(4) == 0) return OddTexts[m_rng.bounded(int(OddTexts.size()))];
        return QString::number(m_rng.bounded(0, 10));
    }

    void typeInto(Event& e, QWidget* field, const QString& text) {
        const bool replace = m_rng.bounded(4) != 0;
        note(e, QStringLiteral("type '%1' into %2%3")
                    .arg(text, field->objectName(),
                         replace ? QString() : QStringLiteral(" at the cursor")));
        if (field->objectName() == QLatin1String("startColumnEdit") ||
            field->objectName() == QLatin1String("startRowEdit"))
            m_run.startFieldsTyped = true;
        typeText(field, text, replace);
    }

    // A key in the number field, or a click on one of its arrows.
    void spinKey(Event& e, NumberField* spin) {
        if (m_rng.bounded(3) == 0) {
            const bool up = m_rng.bounded(2);
            note(e,
                 QStringLiteral("click the %1 arrow of %2")
                     .arg(up ? QStringLiteral("up") : QStringLiteral("down"), spin->objectName()));
            const QStyleOptionSpinBox option = [spin] {
                QStyleOptionSpinBox o;
                o.initFrom(spin);
                o.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
                return o;
            }();
            const QRect arrow = spin->style()->subControlRect(
                QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown,
                spin);
            QTest::mouseClick(spin, Qt::LeftButton, {}, arrow.center());
            return;
        }
        static const Qt::Key Keys[] = {Qt::Key_Up,       Qt::Key_Down,   Qt::Key_PageUp,
                                       Qt::Key_PageDown, Qt::Key_Return, Qt::Key_Backspace};
        const Qt::Key key = Keys[m_rng.bounded(int(std::size(Keys)))];
        note(e,
             QStringLiteral("key %1 in %2").arg(QKeySequence(key).toString(), spin->objectName()));
        QTest::keyClick(spin, key);
    }

    void editKey(Event& e, QLineEdit* edit) {
        static const Qt::Key Keys[] = {Qt::Key_Left, Qt::Key_Right,     Qt::Key_Up,
                                       Qt::Key_Down, Qt::Key_Backspace, Qt::Key_Delete,
                                       Qt::Key_Home, Qt::Key_End,       Qt::Key_Return};
        const Qt::Key key = Keys[m_rng.bounded(int(std::size(Keys)))];
        note(e,
             QStringLiteral("key %1 in %2").arg(QKeySequence(key).toString(), edit->objectName()));
        m_run.startFieldsTyped = true;
        QTest::keyClick(edit, key);
    }

    // Inside a square the puzzle marks (a queen, a candidate or a move), inside any square, on a
    // border line, just outside the board or anywhere in the board surface.
    QPoint boardPoint(const BoardOrigin& o, int cols, int rows) {
        const auto inside = [&](Square sq) {
            return QPoint(squareLeft(o, sq) + m_rng.bounded(SquareSize),
                          squareTop(o, sq) + m_rng.bounded(SquareSize));
        };
        const int width = SquareSize * cols, height = SquareSize * rows;
        // The path puzzle is aimed at mostly: a path grows only on its few candidates.
        if (shownPuzzle(w()).playing &&
            m_rng.bounded(4) < (m_mode == ProgramMode::Queens ? 1 : 3)) {
            QList<Square> marked;
            const bool taken = m_mode == ProgramMode::Queens || m_rng.bounded(8) == 0;
            for (int c = 1; c <= cols; ++c)
                for (int r = 1; r <= rows; ++r)
                    if (taken ? shownPuzzle(w()).queenAt(Square(c, r)) ||
                                    shownPuzzle(w()).moveAt(Square(c, r)) > 0
                              : shownPuzzle(w()).candidateAt(Square(c, r)))
                        marked << Square(c, r);
            if (!marked.isEmpty()) return inside(marked[m_rng.bounded(int(marked.size()))]);
        }
        switch (m_rng.bounded(4)) {
        case 0:
            return inside(Square(m_rng.bounded(cols) + 1, m_rng.bounded(rows) + 1));
        case 1:
            if (m_rng.bounded(2))
                return {o.boardLeft + SquareSize * m_rng.bounded(cols + 1),
                        o.boardTop + m_rng.bounded(-1, height + 2)};
            return {o.boardLeft + m_rng.bounded(-1, width + 2),
                    o.boardTop + SquareSize * m_rng.bounded(rows + 1)};
        case 2:
            if (m_rng.bounded(2))
                return {o.boardLeft - 1 - m_rng.bounded(60), o.boardTop + m_rng.bounded(height)};
            return {o.boardLeft + m_rng.bounded(width), o.boardTop + height + m_rng.bounded(60)};
        default:
            return {m_rng.bounded(findBoardSurface(w(), "board")->width()),
                    m_rng.bounded(findBoardSurface(w(), "board")->height())};
        }
    }

    void pressBoard(Event& e) {
        GameForm& f = w();
        const int cols = shownPuzzle(f).boardCols, rows = m_mode == ProgramMode::Queens
                                                              ? shownPuzzle(f).boardCols
                                                              : shownPuzzle(f).boardRows;
        const BoardOrigin o = m_f.origin(cols, rows);
        const QPoint p = boardPoint(o, cols, rows);
        static const std::pair<Qt::MouseButton, const char*> Buttons[] = {
            {Qt::LeftButton, "left"}, {Qt::RightButton, "right"}, {Qt::MiddleButton, "middle"}};
        static const Qt::KeyboardModifiers Modifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                          Qt::ControlModifier, Qt::AltModifier};
        const auto [button, buttonName] = Buttons[m_rng.bounded(3)];
        const Qt::KeyboardModifiers modifier = Modifiers[m_rng.bounded(4)];
        note(e, QStringLiteral("press the %1 button at %2, %3 on the board")
                    .arg(QLatin1String(buttonName))
                    .arg(p.x())
                    .arg(p.y()));

        const WindowFixture::Shown before = shownPuzzle(f);
        const int lastBefore = before.lastMove;
        QTest::mousePress(findBoardSurface(f, "board"), button, modifier, p);
        QTest::mouseRelease(findBoardSurface(f, "board"), button, modifier, p);

        const std::optional<Square> hit = squareAt(p.x(), p.y(), o, cols, rows);
        WindowFixture::Shown::Squares expected = before.squares;
        int expectedLast = lastBefore;
        if (shownPuzzle(f).playing && hit) {
            if (m_mode == ProgramMode::Queens) {
                expected.queens.toggle(*hit);
            } else if (const int v = before.moveAt(*hit); v > 0 || before.candidateAt(*hit)) {
                // The path rule itself is checked by the invariants; here only its length.
                expected = shownPuzzle(f).squares;
                expectedLast = v == 0 ? lastBefore + 1 : v - 1;
            }
        }
        if (shownPuzzle(f).squares != expected || shownPuzzle(f).lastMove != expectedLast)
            failNow(QStringLiteral("the press changed the puzzle wrongly (lastMove %1 -> %2)")
                        .arg(lastBefore)
                        .arg(shownPuzzle(f).lastMove));
        // Every press on a square changes the puzzle, so a solved one was not solved before.
        if (shownPuzzle(f).playing && hit) noteSolved(e);
    }

    // A key on the board: the arrows and N move only the cursor; Space and Return act on the
    // cursor's square as a press does (the invariants check the puzzle's rules).
    void boardKey(Event& e) {
        GameForm& f = w();
        static const std::pair<Qt::Key, const char*> Keys[] = {
            {Qt::Key_Left, "Left"},    {Qt::Key_Right, "Right"}, {Qt::Key_Up, "Up"},
            {Qt::Key_Down, "Down"},    {Qt::Key_N, "N"},         {Qt::Key_Space, "Space"},
            {Qt::Key_Return, "Return"}};
        const auto [key, name] = Keys[m_rng.bounded(int(std::size(Keys)))];
        note(e, QStringLiteral("key %1 on the board").arg(QLatin1String(name)));
        const WindowFixture::Shown::Squares before = shownPuzzle(f).squares;
        const bool acts = key == Qt::Key_Space || key == Qt::Key_Return;
        QTest::keyClick(findBoardSurface(f, "board"), key);
        if (!acts && shownPuzzle(f).squares != before)
            return failNow(QStringLiteral("a cursor key changed the puzzle"));
        if (acts && shownPuzzle(f).playing && shownPuzzle(f).squares != before) noteSolved(e);
    }

    // A move on the board has solved the puzzle: its message is due.
    void noteSolved(Event& e) {
        const QString solved = solvedMessage();
        if (solved.isEmpty()) return;
        e.messages << solved;
        ++m_solved;
    }

    // What the window must say when the puzzle on the board is solved, empty when it is not:
    // n queens of which none attacks another (as "Superdamen" none a knight's move from another
    // either), named by their columns from the top row down; every square of the path taken.
    QString solvedMessage() {
        const GameForm& f = w();
        const WindowFixture::Shown state = shownPuzzle(f);
        if (!state.playing) return {};
        if (m_mode == ProgramMode::KnightsTour) {
            const int squares = state.boardCols * state.boardRows;
            if (state.lastMove != squares) return {};
            // Closed: the last square a knight's move from the first.
            bool closed = false;
            for (int c = 1; c <= state.boardCols; ++c)
                for (int r = 1; r <= state.boardRows; ++r)
                    if (state.moveAt(Square(c, r)) == squares)
                        for (const auto& [dc, dr] : {std::pair{1, 2},
                                                     {2, 1},
                                                     {-1, 2},
                                                     {-2, 1},
                                                     {1, -2},
                                                     {2, -1},
                                                     {-1, -2},
                                                     {-2, -1}})
                            if (state.moveAt(Square(c + dc, r + dr)) == 1) closed = true;
            return QStringLiteral("Gelöst! Ihr Springerzug ist vollständig: Er betritt alle %1 "
                                  "Felder genau einmal. %2")
                .arg(squares)
                .arg(closed ? QStringLiteral("Es ist ein geschlossener Springerweg: Vom letzten "
                                             "Feld führt ein Springerzug zurück zum ersten.")
                            : QStringLiteral("Es ist ein offener Springerweg: Vom letzten Feld "
                                             "führt kein Springerzug zurück zum ersten."));
        }
        const int n = state.boardCols;
        const bool superQueens = findCheckBox(f, "superQueensCheck")->isChecked();
        QList<QPoint> queens;
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r)
                if (state.queenAt(Square(c, r))) queens << QPoint(c, r);
        if (queens.size() != n) return {};
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                const QPoint a = queens[i], b = queens[j];
                const int dx = std::abs(a.x() - b.x()), dy = std::abs(a.y() - b.y());
                if (dx == 0 || dy == 0 || dx == dy || (superQueens && knightApart(a, b))) return {};
            }
        QString placement(n, QLatin1Char(' '));
        for (const QPoint& q : queens)
            placement[q.y() - 1] = QLatin1String("123456789ABCDEFG")[q.x() - 1];
        return QStringLiteral("Gelöst! Keine der %1 %2 ist bedroht. In der Belegungstabelle "
                              "steht diese Stellung als %3.")
            .arg(n)
            .arg(superQueens ? QStringLiteral("Superdamen") : QStringLiteral("Damen"))
            .arg(placement);
    }

    void closeRequest(Event& e) {
        GameForm& f = w();
        const bool wasRunning = f.running(), wasPlaying = shownPuzzle(f).playing;
        note(e, QStringLiteral("close request%1")
                    .arg(wasRunning ? QStringLiteral(" during a run") : QString()));
        f.close();
        if (f.isVisible()) return failNow(QStringLiteral("the window is still shown"));
        if (wasRunning && (!shownPuzzle(f).stopped || shownPuzzle(f).playing))
            return failNow(QStringLiteral("closing did not stop the run"));
        if (!wasRunning && shownPuzzle(f).playing != wasPlaying)
            return failNow(QStringLiteral("closing while idle changed the puzzle"));
        if (m_depth > 1 || m_rng.bounded(2)) {
            f.show(); // inside a run the window must survive its close
            if (m_depth == 1) activate();
        } else {
            m_f.window = std::make_unique<GameForm>(m_mode);
            activate();
        }
    }

    // Ctrl+S or Ctrl+C where the focus is: while idle the picture goes into the file named (or
    // a message for an ending that is no picture's) or onto the clipboard, unless a text field
    // takes Ctrl+C; during a run nothing happens. The board and the state stay as they were.
    void pictureKey(Event& e) {
        GameForm& f = w();
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        const bool save = m_rng.bounded(2) == 0;
        static const char* const Names[] = {"", "bild.png", "bild.svg", "bild.bmp"};
        const QString name = QLatin1String(Names[m_rng.bounded(4)]);
        note(e, QStringLiteral("Ctrl+%1 in %2%3")
                    .arg(save ? QLatin1Char('S') : QLatin1Char('C'))
                    .arg(target->objectName().isEmpty()
                             ? QString::fromLatin1(target->metaObject()->className())
                             : target->objectName())
                    .arg(save ? QStringLiteral(", answered '%1'").arg(name) : QString()));
        const bool idle = !f.running();
        const QString path = QDir(m_pictures.path()).filePath(name);
        QFile::remove(path);
        if (save && idle && name.endsWith(QLatin1String(".bmp")))
            e.messages << QStringLiteral("Das Bild kann nicht als „%1“ gespeichert werden: Bilder "
                                         "werden als PNG (.png) oder SVG (.svg) gespeichert.")
                              .arg(QDir::toNativeSeparators(path));
        QStringList offered;
        const SaveNameSource previous = setSaveNameSource([&](const QString& suggested) {
            offered << suggested;
            return name.isEmpty() ? QString() : path;
        });
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("vorher"));
        const QImage before =
            findBoardSurface(f, "board")->surface().convertToFormat(QImage::Format_RGB32);
        const WindowFixture::Shown::Squares squares = shownPuzzle(f).squares;
        // The queens window's table; the tour window has none.
        const PlacementList* table = f.findChild<PlacementList*>(QStringLiteral("placementList"));
        const int lastMove = shownPuzzle(f).lastMove, listed = table ? table->count() : 0,
                  selected = table ? table->itemIndex() : -1;
        const bool playing = shownPuzzle(f).playing, stopped = shownPuzzle(f).stopped;

        QTest::keyClick(target, save ? Qt::Key_S : Qt::Key_C, Qt::ControlModifier);
        setSaveNameSource(previous);

        if (findBoardSurface(f, "board")->surface().convertToFormat(QImage::Format_RGB32) != before)
            return failNow(QStringLiteral("the key changed the board"));
        if (shownPuzzle(f).squares != squares || shownPuzzle(f).lastMove != lastMove ||
            (table && (table->count() != listed || table->itemIndex() != selected)) ||
            shownPuzzle(f).playing != playing || shownPuzzle(f).stopped != stopped)
            return failNow(QStringLiteral("the key changed the state"));
        if (save) {
            const QString expected =
                m_mode == ProgramMode::Queens
                    ? QStringLiteral("damen-%1.png").arg(shownPuzzle(f).boardCols)
                    : QStringLiteral("springer-%1x%2.png")
                          .arg(shownPuzzle(f).boardCols)
                          .arg(shownPuzzle(f).boardRows);
            if (offered != (idle ? QStringList{expected} : QStringList{}))
                return failNow(QStringLiteral("save dialog offered [%1]").arg(offered.join(u',')));
            const bool written = idle && (name.endsWith(QLatin1String(".png")) ||
                                          name.endsWith(QLatin1String(".svg")));
            if (QFile::exists(path) != written && !name.isEmpty())
                return failNow(
                    QStringLiteral("picture file %1").arg(written ? "missing" : "written"));
            if (written && name.endsWith(QLatin1String(".png")) &&
                QImage(path).convertToFormat(QImage::Format_RGB32) != before)
                return failNow(QStringLiteral("the saved picture is not the board"));
        } else {
            const bool textField = qobject_cast<QLineEdit*>(target) != nullptr ||
                                   qobject_cast<QAbstractSpinBox*>(target) != nullptr;
            const bool copied = clipboard->mimeData()->hasImage();
            if (copied != (idle && !textField))
                return failNow(
                    QStringLiteral("clipboard %1 a picture").arg(copied ? "holds" : "lacks"));
            if (copied && clipboard->image().convertToFormat(QImage::Format_RGB32) != before)
                return failNow(QStringLiteral("the copied picture is not the board"));
        }
    }

    void activate() {
        w().show();
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
    }

    const ProgramMode m_mode;
    const quint32 m_seed;
    QRandomGenerator m_rng;
    WindowFixture m_f;
    QTimer m_timer;
    QTimer m_watch;
    std::vector<Action> m_catalogue;
    QTemporaryDir m_pictures; // where Ctrl+S saves
    const Action m_stopClick{
        0, [this](Event& e) {
            note(e,
                 QStringLiteral("stop click after %1 events inside the run").arg(MaxEventsPerRun));
            QTest::mouseClick(runButton(), Qt::LeftButton);
        }};

    int m_depth = 0; // events under way: 1 for an event while idle, 2 inside a run it started
    int m_events = 0;
    int m_messagesSeen = 0;
    std::vector<std::pair<int, Event*>> m_current; // the events under way, innermost last
    std::deque<QString> m_recent;
    RunWatch m_run;
    QString m_fault;

    int m_nestedEvents = 0;
    int m_runs = 0;
    int m_stoppedRuns = 0;
    int m_countsChecked = 0;
    int m_heuristicRuns = 0;
    int m_longestPuzzle = 0;
    int m_solved = 0;
};

QList<quint32> seeds() {
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("RANDOM_INPUT_SEED").toUInt(&ok);
    return ok ? QList<quint32>{seed} : DefaultSeeds;
}

// QTest reports every input that a disabled control ignores; a person clicks those too.
QtMessageHandler previousHandler = nullptr;
void quietAboutIgnoredInput(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    if (type == QtWarningMsg && text.endsWith(QLatin1String("not accepted by receiving widget")))
        return;
    previousHandler(type, context, text);
}

} // namespace

class RandomInputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(quietAboutIgnoredInput); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void bothWindowsKeepTheirPromises_data() {
        QTest::addColumn<ProgramMode>("mode");
        QTest::addColumn<quint32>("seed");
        for (ProgramMode mode : {ProgramMode::Queens, ProgramMode::KnightsTour})
            for (quint32 seed : seeds())
                QTest::addRow("%s seed %u",
                              mode == ProgramMode::KnightsTour ? "springer" : "acht-damen", seed)
                    << mode << seed;
    }
    void bothWindowsKeepTheirPromises() {
        QFETCH(ProgramMode, mode);
        QFETCH(quint32, seed);
        Exercise exercise(mode, seed);
        const QString fault = exercise.run();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(RandomInputTest)
#include "test_random_input.moc"
