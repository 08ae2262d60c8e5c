// SPDX-License-Identifier: GPL-3.0-or-later
// The animation's tempo: at every tempo a run takes the steps of the fastest in the same order
// and ends with the same result; single steps come one per "Nächster Schritt"; a pause uses no
// processor time; a stop and a close end a pause at once; the menu offers the tempos.
#include "WindowFixture.h"
#include "knight/TourSearch.h"
#include "queens/QueensSearch.h"
#include "window/MainWindow.h"
#include "window/Tempo.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTranslator>
#include <ctime>

namespace {

// One step: the square and whether a queen was placed (a move entered) or taken away (back).
struct Step {
    int col;
    int row;
    bool placed;
    bool operator==(const Step&) const = default;
};

QString stepsText(const std::vector<Step>& steps) {
    QStringList out;
    for (const Step& s : steps)
        out << QStringLiteral("%1%2%3").arg(s.placed ? '+' : '-').arg(s.col).arg(s.row);
    return out.join(QLatin1Char(' '));
}

// Every queen the queens search places and takes away, as a traced run hands them over.
class RecordingQueens final : public queens::QueensHost {
public:
    std::vector<Step> steps;
    uint32_t ticks() override { return 0; }
    bool animationOn() override { return true; }
    bool traced() override { return true; }
    bool queenPlaced(Square sq) override {
        steps.push_back({sq.col, sq.row, true});
        return false;
    }
    bool queenRemoved(Square sq) override {
        steps.push_back({sq.col, sq.row, false});
        return false;
    }
    // The squares passed over and the rows left: steps that explain, at a slower tempo.
    int explanations = 0;
    bool explained() {
        ++explanations;
        return false; // no stop
    }
    bool squareAttacked(Square, Square, queens::Threat) override { return explained(); }
    bool rowExhausted(int, bool) override { return explained(); }
};

// The exhaustive tour search's entries and how many moves it took back.
class RecordingTour final : public knight::TourHooks {
public:
    std::vector<Step> entries;
    uint32_t ticks() override { return 0; }
    bool animationOn() override { return true; }
    void animateEntry(const knight::TourRun&, knight::TourPos pos) override {
        entries.push_back({pos.col, pos.row, true});
    }
};

// Processor time of the whole process, in milliseconds.
double processorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Collects the steps a paced run shows; at "Einzelschritt" it asks for each next one, as F8
// does, counting how often.
struct StepLog {
    std::vector<Step> steps;
    int explanations = 0; // the steps that only explain
    int asked = 0;
    QMetaObject::Connection connections[2];
    QTimer presser;

    explicit StepLog(Tempo& tempo) {
        connections[0] =
            QObject::connect(&tempo, &Tempo::stepped, [this](int c, int r, bool placed) {
                steps.push_back({c, r, placed});
            });
        connections[1] = QObject::connect(&tempo, &Tempo::explained, [this] { ++explanations; });
        presser.setInterval(0);
        QObject::connect(&presser, &QTimer::timeout, [this, &tempo] {
            if (!tempo.waiting()) return;
            ++asked;
            tempo.nextStep();
        });
        if (tempo.pauseMs() == Tempo::SingleStep) presser.start();
    }
    ~StepLog() {
        for (const QMetaObject::Connection& c : connections)
            QObject::disconnect(c);
    }
};

} // namespace

class TestTempo : public QObject {
    Q_OBJECT
private slots:
    // The tempos of the table: 0 and 1 ms as the fastest is measured, 5 ms, and single steps.
    void queensStepsInTheFastestOrder_data() {
        QTest::addColumn<int>("pause");
        QTest::newRow("1 ms") << 1;
        QTest::newRow("5 ms") << 5;
        QTest::newRow("single steps") << int(Tempo::SingleStep);
    }
    // At every slower tempo the queens run shows every queen the search tries, in its order,
    // one by one, and ends with the count, the table and the board of the fastest run.
    void queensStepsInTheFastestOrder() {
        QFETCH(int, pause);
        RecordingQueens search;
        queens::runQueens(7, false, search);
        QVERIFY(search.steps.size() > 20);

        WindowFixture fastest(ProgramMode::Queens);
        typeText(findNumberField(*fastest.window, "sizeSpin"), QStringLiteral("7"));
        findButton(*fastest.window, "startButton")->click();
        const QImage fastBoard = findBoardSurface(*fastest.window, "board")->surface().copy();

        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        typeText(findNumberField(w, "sizeSpin"), QStringLiteral("7"));
        w.tempo().setPauseMs(pause);
        StepLog log(w.tempo());
        findButton(w, "startButton")->click();
        QCOMPARE(stepsText(log.steps), stepsText(search.steps));
        QCOMPARE(log.explanations, search.explanations);
        if (pause == Tempo::SingleStep)
            QCOMPARE(log.asked, int(search.steps.size()) + search.explanations);
        QCOMPARE(findLabel(w, "placementCount")->text(),
                 findLabel(*fastest.window, "placementCount")->text());
        QCOMPARE(findList(w, "placementList")->count(),
                 findList(*fastest.window, "placementList")->count());
        const QImage board = findBoardSurface(w, "board")->surface();
        QCOMPARE(firstDifference(board, fastBoard, board.rect()), QString());
    }

    void tourStepsInTheFastestOrder_data() { queensStepsInTheFastestOrder_data(); }
    // At every tempo the tour run enters the squares the search enters, in their order, takes
    // back every move the search takes back, and finds the same tour.
    void tourStepsInTheFastestOrder() {
        QFETCH(int, pause);
        auto run = std::make_unique<knight::TourRun>();
        knight::prepareRun(*run, 5, 5, knight::TourPos(1, 1), 0);
        RecordingTour search;
        knight::searchTour(*run, true, search);
        QVERIFY(run->found);

        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        typeText(findNumberField(w, "widthSpin"), QStringLiteral("5"));
        typeText(findNumberField(w, "heightSpin"), QStringLiteral("5"));
        findCheckBox(w, "gapSearchCheck")->setChecked(true);
        w.tempo().setPauseMs(pause);
        StepLog log(w.tempo());
        findButton(w, "startButton")->click();
        std::vector<Step> entered, takenBack;
        for (const Step& s : log.steps)
            (s.placed ? entered : takenBack).push_back(s);
        QCOMPARE(stepsText(entered), stepsText(search.entries));
        QCOMPARE(int64_t(takenBack.size()), run->steps);
        QVERIFY(log.explanations > 0); // the gap test's cuts
        if (pause == Tempo::SingleStep)
            QCOMPARE(log.asked, int(log.steps.size()) + log.explanations);
        // A move is taken back from the end of the path: its square is the one entered last
        // among those still on it.
        std::vector<Step> path;
        for (const Step& s : log.steps) {
            if (s.placed) {
                path.push_back(s);
                continue;
            }
            QVERIFY(!path.empty());
            QCOMPARE(stepsText({path.back()}).mid(1), stepsText({s}).mid(1));
            path.pop_back();
        }
        QCOMPARE(int(path.size()), 25);
        QCOMPARE(findTextBlock(w, "description")->toPlainText().isEmpty(), false);
    }

    // Waiting for the next step takes no processor time: the run sleeps in the event loop.
    void pauseUsesNoProcessorTime() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        w.tempo().setPauseMs(1000);
        StepLog log(w.tempo());
        double atStep = 0, after = -1;
        bool waited = false;
        QObject::connect(&w.tempo(), &Tempo::stepped, &w, [&] {
            if (log.steps.size() != 1) return;
            atStep = processorMs();
            // Due before the pause ends, so it comes while the run waits.
            QTimer::singleShot(300, &w, [&] {
                after = processorMs();
                waited = w.tempo().waiting();
                findButton(w, "startButton")->click(); // stop
            });
        });
        findButton(w, "startButton")->click();
        QVERIFY(waited);
        QVERIFY(after >= 0);
        // A busy wait would take the whole 300 ms.
        QVERIFY2(after - atStep < 100, qPrintable(QString::number(after - atStep)));
        QCOMPARE(log.steps.size(), size_t(1)); // no further step paused after the stop
        QVERIFY(!w.running());
    }

    // A stop and a close during a pause end it at once, and the run with it.
    void stopAndCloseEndAPause_data() {
        QTest::addColumn<bool>("close");
        QTest::addColumn<int>("pause");
        QTest::newRow("stop, 1 s") << false << 1000;
        QTest::newRow("stop, single steps") << false << int(Tempo::SingleStep);
        QTest::newRow("close, 1 s") << true << 1000;
        QTest::newRow("close, single steps") << true << int(Tempo::SingleStep);
    }
    void stopAndCloseEndAPause() {
        QFETCH(bool, close);
        QFETCH(int, pause);
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        findCheckBox(w, "gapSearchCheck")->setChecked(true);
        w.tempo().setPauseMs(pause);
        int steps = 0;
        bool stillWaiting = true;
        QObject::connect(&w.tempo(), &Tempo::stepped, &w, [&] {
            if (++steps != 1) return;
            QTimer::singleShot(0, &w, [&] {
                QVERIFY(w.tempo().waiting());
                if (close)
                    w.close();
                else
                    findButton(w, "startButton")->click();
                // The next event is no longer handled inside the pause.
                QTimer::singleShot(0, &w, [&] { stillWaiting = w.tempo().waiting(); });
            });
        });
        findButton(w, "startButton")->click();
        QCoreApplication::processEvents();
        QVERIFY(!stillWaiting);
        QCOMPARE(steps, 1);
        QVERIFY(!w.running());
        QCOMPARE(w.isVisible(), !close);
        QCOMPARE(findButton(w, "startButton")->text(), QStringLiteral("Berechnung"));
    }

    // The menu "Tempo", before "Hilfe": the tempos as one choice, the fastest at first, and
    // "Nächster Schritt" on F8, usable during a run.
    void menuOffersTheTempos() {
        QApplication::setQuitOnLastWindowClosed(false);
        setEventInterval(0);
        MainWindow window(ProgramMode::Queens);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList titles;
        for (QAction* a : window.menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"&Spiel", "&Ansicht", "&Tempo", "&Hilfe"}));
        auto* menu = window.findChild<QMenu*>(QStringLiteral("tempoMenu"));
        QVERIFY(menu);
        QStringList names, checked;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            names << a->text();
            if (a->isChecked()) checked << a->text();
        }
        QCOMPARE(names, (QStringList{"so schnell wie möglich", "20 Züge je Sekunde",
                                     "5 Züge je Sekunde", "2 Züge je Sekunde", "1 Zug je Sekunde",
                                     "Einzelschritt", "&Nächster Schritt"}));
        QCOMPARE(checked, QStringList{"so schnell wie möglich"});
        Tempo& tempo = window.form().tempo();
        QCOMPARE(tempo.pauseMs(), int(Tempo::Fastest));

        window.findChild<QAction*>(QStringLiteral("tempoSingleStep"))->trigger();
        QCOMPARE(tempo.pauseMs(), int(Tempo::SingleStep));
        auto* nextStep = window.findChild<QAction*>(QStringLiteral("nextStepAction"));
        QCOMPARE(nextStep->shortcut(), QKeySequence(Qt::Key_F8));

        // F8 during a run at single steps: one step per key, the menu still usable.
        GameForm& form = window.form();
        typeText(findNumberField(form, "sizeSpin"), QStringLiteral("4"));
        int steps = 0, keys = 0;
        QObject::connect(&tempo, &Tempo::stepped, &window, [&] { ++steps; });
        QObject::connect(&tempo, &Tempo::explained, &window, [&] { ++steps; });
        // What the first three steps of 4 x 4 say: the first queen, then the squares of the
        // next row that it attacks.
        const QStringList said{QStringLiteral("Reihe 4: Dame auf A4"),
                               QStringLiteral("Reihe 3: A3 wird von der Dame auf A4 senkrecht "
                                              "bedroht"),
                               QStringLiteral("Reihe 3: B3 wird von der Dame auf A4 schräg "
                                              "bedroht")};
        QTimer presser;
        presser.setInterval(0);
        QObject::connect(&presser, &QTimer::timeout, &window, [&] {
            if (!tempo.waiting()) return;
            QCOMPARE(steps, keys + 1);
            QVERIFY(nextStep->isEnabled());
            // How to go on, the step's reason and what the run has found so far (the first
            // placement of 4 x 4 takes more steps than these).
            QCOMPARE(window.statusText(),
                     QStringLiteral("Einzelschritt: F8 zeigt den nächsten Schritt. %1. "
                                    "Belegungen bisher: 0.")
                         .arg(said.value(keys)));
            QTest::keyClick(&window, Qt::Key_F8);
            ++keys;
            if (keys == 3) window.findChild<QAction*>(QStringLiteral("tempo0"))->trigger();
        });
        presser.start();
        findButton(form, "startButton")->click();
        presser.stop();
        QCOMPARE(keys, 3);
        QCOMPARE(steps, 3); // the rest as fast as ever, without pauses
        // The run's end says what it found, no longer how to go on.
        QVERIFY(!window.statusText().startsWith(QStringLiteral("Einzelschritt")));
        QCOMPARE(findLabel(form, "placementCount")->text(), QStringLiteral("2"));
        QVERIFY(window.findChild<QAction*>(QStringLiteral("tempo0"))->isChecked());

        // The list of keys names F8.
        window.findChild<QAction*>(QStringLiteral("shortcutsAction"))->trigger();
        auto* keysBox = window.findChild<QMessageBox*>(QStringLiteral("shortcutsWindow"));
        QVERIFY(keysBox);
        QVERIFY(keysBox->text().contains(QStringLiteral("<b>F8</b></td><td>Nächster Schritt")));
        keysBox->close();
    }

    // In English too the timed tempos count moves, not the steps of the statistics line.
    void englishMenuCountsMoves() {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/acht-damen_en.qm")));
        QCoreApplication::installTranslator(&english);
        QStringList names;
        {
            MainWindow window(ProgramMode::KnightsTour);
            for (QAction* a : window.findChild<QMenu*>(QStringLiteral("tempoMenu"))->actions())
                if (!a->isSeparator()) names << a->text();
        }
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(names, (QStringList{"as fast as possible", "20 moves per second",
                                     "5 moves per second", "2 moves per second",
                                     "1 move per second", "Single steps", "&Next Step"}));
    }
};

QTEST_MAIN(TestTempo)
#include "test_tempo.moc"
