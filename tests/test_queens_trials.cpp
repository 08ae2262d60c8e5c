// SPDX-License-Identifier: GPL-3.0-or-later
// A queens run at a slower tempo shows every queen the search tries: each one placed and each
// one taken away is a step, in the order of plain backtracking row by row with the first queen
// in the left half of the top row; the count and the table stay those of the fastest run, and a
// stop ends the run at the step it comes in.
#include "WindowFixture.h"
#include "queens/QueensSearch.h"
#include "window/Tempo.h"

#include <QAccessible>
#include <cstdlib>
#include <functional>

namespace {

struct Step {
    int col;
    int row;
    bool placed;
};

QString stepsText(const std::vector<Step>& steps) {
    QStringList out;
    for (const Step& s : steps)
        out << QStringLiteral("%1%2%3").arg(s.placed ? '+' : '-').arg(s.col).arg(s.row);
    return out.join(QLatin1Char(' '));
}

// Backtracking as a textbook writes it: row by row from the top, the columns from the left,
// a queen where none of the rows above attacks it (nor, for super queens, stands a knight's
// move away); the first row only in its left half and middle, since mirror images are counted.
// countAt[k]: the placements counted (each with its mirror image) when step k happens.
struct LiteralTrials {
    std::vector<Step> steps;
    std::vector<int> countAt;

    LiteralTrials(int n, bool superQueens) {
        std::vector<int> col(n + 1);
        int count = 0;
        const auto step = [&](int c, int row, bool placed) {
            steps.push_back({c, row, placed});
            countAt.push_back(count);
        };
        std::function<void(int)> place = [&](int row) {
            const int last = row == 1 ? (n + 1) / 2 : n;
            for (int c = 1; c <= last; ++c) {
                bool free = true;
                for (int r = 1; r < row; ++r) {
                    const int dc = std::abs(col[r] - c), dr = row - r;
                    if (dc == 0 || dc == dr || (superQueens && dc * dr == 2)) free = false;
                }
                if (!free) continue;
                col[row] = c;
                step(c, row, true);
                if (row < n)
                    place(row + 1);
                else
                    count += (n % 2 == 1 && col[1] == (n + 1) / 2) ? 1 : 2;
                step(c, row, false);
            }
        };
        place(1);
    }
};

// Records what a traced run reports; stops it at step stopAt (-1: never).
class TracingHost final : public queens::QueensHost {
public:
    std::vector<Step> steps;
    int drawn = 0;
    int stopAt = -1;
    uint32_t ticks() override { return 0; }
    bool animationOn() override { return true; }
    bool traced() override { return true; }
    void drawToken(Square) override { ++drawn; }
    bool queenPlaced(Square sq) override { return note(sq, true); }
    bool queenRemoved(Square sq) override { return note(sq, false); }

private:
    bool note(Square sq, bool placed) {
        steps.push_back({sq.col, sq.row, placed});
        return int(steps.size()) - 1 == stopAt;
    }
};

class PlainHost final : public queens::QueensHost {
public:
    uint32_t ticks() override { return 0; }
    bool animationOn() override { return true; }
};

} // namespace

class TestQueensTrials : public QObject {
    Q_OBJECT
private slots:
    void tracedSearchIsPlainBacktracking_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("superQueens");
        QTest::newRow("4") << 4 << false;
        QTest::newRow("5") << 5 << false;
        QTest::newRow("8") << 8 << false;
        QTest::newRow("super queens 10") << 10 << true;
    }
    // The traced search places and takes away the queens of plain backtracking, in its order,
    // draws no placements, and counts and tables what the untraced search does.
    void tracedSearchIsPlainBacktracking() {
        QFETCH(int, n);
        QFETCH(bool, superQueens);
        const LiteralTrials literal(n, superQueens);
        TracingHost traced;
        const queens::QueensOutcome outcome = queens::runQueens(n, superQueens, traced);
        QCOMPARE(stepsText(traced.steps), stepsText(literal.steps));
        QCOMPARE(traced.drawn, 0);
        PlainHost plain;
        const queens::QueensOutcome untraced = queens::runQueens(n, superQueens, plain);
        QVERIFY(untraced.solutionCount > 0);
        QCOMPARE(outcome.solutionCount, untraced.solutionCount);
        QCOMPARE(outcome.table, untraced.table);
        QCOMPARE(outcome.solutionCount, literal.countAt.back());
    }

    // A hook asking for a stop ends the search at once, with the placements found until then.
    void tracedSearchStopsAtTheStep() {
        const LiteralTrials literal(6, false);
        for (const int stopAt : {0, int(literal.steps.size()) / 2, int(literal.steps.size()) - 2}) {
            TracingHost traced;
            traced.stopAt = stopAt;
            const queens::QueensOutcome outcome = queens::runQueens(6, false, traced);
            QCOMPARE(int(traced.steps.size()), stopAt + 1);
            QCOMPARE(outcome.solutionCount, literal.countAt[size_t(stopAt)]);
        }
    }

    void windowShowsEveryTrial_data() {
        QTest::addColumn<int>("pause");
        QTest::newRow("1 ms") << 1;
        QTest::newRow("single steps") << int(Tempo::SingleStep);
    }
    // The window's run at a slower tempo shows each trial as its own step, reads the queens on
    // the board while it waits, and ends as the fastest run does.
    void windowShowsEveryTrial() {
        QFETCH(int, pause);
        const int n = 5;
        const LiteralTrials literal(n, false);
        // The first queen taken away, and the queens standing after it.
        size_t firstBack = 0;
        while (literal.steps[firstBack].placed)
            ++firstBack;
        std::vector<int> colOfRow(n + 1);
        for (size_t k = 0; k <= firstBack; ++k)
            colOfRow[size_t(literal.steps[k].row)] =
                literal.steps[k].placed ? literal.steps[k].col : 0;
        QStringList standing;
        for (int r = 1; r <= n; ++r)
            if (colOfRow[size_t(r)] != 0)
                standing << QString::fromStdString(Square(colOfRow[size_t(r)], r).text(n));

        WindowFixture fastest(ProgramMode::Queens);
        typeText(findNumberField(*fastest.window, "sizeSpin"), QString::number(n));
        findButton(*fastest.window, "startButton")->click();
        const QImage fastBoard = findBoardSurface(*fastest.window, "board")->surface().copy();

        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        typeText(findNumberField(w, "sizeSpin"), QString::number(n));
        w.tempo().setPauseMs(pause);
        std::vector<Step> shown;
        QString read;
        QObject::connect(&w.tempo(), &Tempo::stepped, &w, [&](int c, int r, bool placed) {
            shown.push_back({c, r, placed});
            if (shown.size() == firstBack + 1)
                read = QAccessible::queryAccessibleInterface(findBoardSurface(w, "board"))
                           ->text(QAccessible::Description);
        });
        QTimer presser;
        presser.setInterval(0);
        QObject::connect(&presser, &QTimer::timeout, &w, [&] {
            if (w.tempo().waiting()) w.tempo().nextStep();
        });
        if (pause == Tempo::SingleStep) presser.start();
        findButton(w, "startButton")->click();
        QCOMPARE(stepsText(shown), stepsText(literal.steps));
        QCOMPARE(read,
                 QStringLiteral("%1 Damen auf %2.").arg(standing.size()).arg(standing.join(", ")));
        QCOMPARE(findLabel(w, "placementCount")->text(),
                 findLabel(*fastest.window, "placementCount")->text());
        QCOMPARE(findList(w, "placementList")->count(),
                 findList(*fastest.window, "placementList")->count());
        for (int i = 0; i < findList(w, "placementList")->count(); ++i)
            QCOMPARE(findList(w, "placementList")->item(i),
                     findList(*fastest.window, "placementList")->item(i));
        const QImage board = findBoardSurface(w, "board")->surface();
        QCOMPARE(firstDifference(board, fastBoard, board.rect()), QString());
    }

    // A stop in the pause of a trial ends the run there: no further step, the count found so
    // far.
    void windowStopsAtATrial_data() {
        QTest::addColumn<int>("pause");
        QTest::newRow("1 s") << 1000;
        QTest::newRow("single steps") << int(Tempo::SingleStep);
    }
    void windowStopsAtATrial() {
        QFETCH(int, pause);
        const LiteralTrials literal(8, false);
        const size_t stopAt = literal.steps.size() / 3;
        QVERIFY(literal.countAt[stopAt] > 0);
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        w.tempo().setPauseMs(pause);
        size_t steps = 0;
        bool stillWaiting = true;
        // The steps that only explain (a square passed over, a row left) are no trials.
        QObject::connect(&w.tempo(), &Tempo::explained, &w,
                         [&] { QTimer::singleShot(0, &w, [&] { w.tempo().nextStep(); }); });
        QObject::connect(&w.tempo(), &Tempo::stepped, &w, [&] {
            if (++steps <= stopAt) {
                // Ask for the next step at once, at any tempo.
                QTimer::singleShot(0, &w, [&] { w.tempo().nextStep(); });
                return;
            }
            QTimer::singleShot(0, &w, [&] {
                QVERIFY(w.tempo().waiting());
                findButton(w, "startButton")->click();
                QTimer::singleShot(0, &w, [&] { stillWaiting = w.tempo().waiting(); });
            });
        });
        findButton(w, "startButton")->click();
        QCoreApplication::processEvents();
        QVERIFY(!stillWaiting);
        QCOMPARE(steps, stopAt + 1);
        QVERIFY(!w.running());
        QCOMPARE(findLabel(w, "placementCount")->text(), QString::number(literal.countAt[stopAt]));
        QVERIFY(w.statusText().contains(QString::number(literal.countAt[stopAt])));
        QCOMPARE(findButton(w, "startButton")->text(), QStringLiteral("Simulation"));
    }
};

QTEST_MAIN(TestQueensTrials)
#include "test_queens_trials.moc"
