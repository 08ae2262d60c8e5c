// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own runs, offscreen, against the same searches without a window (as the
// command-line tool runs them), and the filling of the table's list.
// Run: build/bench/bench_window
#include "TourBenchCase.h"
#include "knight/TourSearch.h"
#include "queens/QueensSearch.h"
#include "util/Throttle.h"
#include "util/Ticks.h"
#include "widgets/Dialogs.h"
#include "widgets/NumberField.h"
#include "widgets/PlacementList.h"
#include "window/GameForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

struct PlainQueensHost final : queens::QueensHost {
    uint32_t ticks() override { return monotonicMs(); }
};

struct PlainTourHooks final : knight::TourHooks {
    uint32_t ticks() override { return monotonicMs(); }
};

double coreQueensSeconds(int n) {
    PlainQueensHost host;
    const auto start = Clock::now();
    benchmark::DoNotOptimize(queens::runQueens(n, false, host));
    return seconds(start);
}

// The squares entered and the seconds of the exhaustive search without a window.
std::pair<uint64_t, double> coreGapSearch() {
    PlainTourHooks hooks;
    auto run = std::make_unique<knight::TourRun>();
    const TourBenchCase& c = GapReferenceCase;
    knight::prepareRun(*run, c.cols, c.rows, knight::TourPos(c.startCol, c.startRow),
                       monotonicMs());
    const auto start = Clock::now();
    knight::searchTour(*run, true, hooks);
    return {run->entered, seconds(start)};
}

void queensWindowRun(benchmark::State& state) {
    const bool animation = state.range(0) != 0;
    const int n = 14;
    GameForm window(ProgramMode::Queens);
    window.show();
    QCoreApplication::processEvents();
    window.findChild<QCheckBox*>(QStringLiteral("animationCheck"))->setChecked(animation);
    window.findChild<NumberField*>(QStringLiteral("sizeSpin"))->setText(QString::number(n));
    auto* startButton = window.findChild<QPushButton*>(QStringLiteral("startButton"));
    double withWindow = 0, core = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        startButton->click();
        withWindow += seconds(start);
        state.PauseTiming();
        core += coreQueensSeconds(n);
        state.ResumeTiming();
    }
    state.counters["window_over_core"] = withWindow / core;
}
BENCHMARK(queensWindowRun)
    ->ArgName("animation")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void gapSearchWindowRun(benchmark::State& state) {
    const bool animation = state.range(0) != 0;
    GameForm window(ProgramMode::KnightsTour);
    window.show();
    QCoreApplication::processEvents();
    const TourBenchCase& c = GapReferenceCase;
    window.findChild<NumberField*>(QStringLiteral("widthSpin"))->setText(QString::number(c.cols));
    window.findChild<NumberField*>(QStringLiteral("heightSpin"))->setText(QString::number(c.rows));
    window.findChild<QLineEdit*>(QStringLiteral("startColumnEdit"))
        ->setText(QString::number(c.startCol));
    window.findChild<QLineEdit*>(QStringLiteral("startRowEdit"))
        ->setText(QString::number(c.startRow));
    window.findChild<QCheckBox*>(QStringLiteral("gapSearchCheck"))->setChecked(true);
    window.findChild<QCheckBox*>(QStringLiteral("noAnimationCheck"))
        ->setChecked(!animation); // "ohne Animation"
    auto* startButton = window.findChild<QPushButton*>(QStringLiteral("startButton"));
    double withWindow = 0, core = 0;
    uint64_t entered = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        startButton->click();
        withWindow += seconds(start);
        state.PauseTiming();
        const auto [squares, seconds] = coreGapSearch();
        entered += squares;
        core += seconds;
        state.ResumeTiming();
    }
    state.counters["window_squares_per_s"] = entered / withWindow;
    state.counters["core_squares_per_s"] = entered / core;
    state.counters["window_speed_over_core"] = core / withWindow;
}
BENCHMARK(gapSearchWindowRun)
    ->ArgName("animation")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The end of a run as the list sees it: the search's table copied into the list in one call
// (the window keeps the table for its view menu) and the list laid out and painted with it.
// n = 12 lists all 14200 placements, n = 16 the first 100000.
void listFill(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PlainQueensHost host;
    const auto table = queens::runQueens(n, false, host).table;
    PlacementList list;
    list.resize(174, 500);
    list.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        list.clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        list.setItems(table);
        list.repaint();
        QCoreApplication::processEvents();
    }
    state.counters["entries"] = static_cast<double>(list.count());
}
BENCHMARK(listFill)->ArgName("n")->Arg(12)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setMessageSink([](const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
