// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the real window, timed, under whatever platform QT_QPA_PLATFORM names (xcb under
// Xvfb for bench/screen_bench.sh). Prints one line: the case, the seconds of the run, the
// processor seconds the program used meanwhile (on a shared machine the fairer figure), the
// presentations of the board and the presentations per second.
//
//   window_run queens N anim|plain
//   window_run gap COLS ROWS COL ROW anim|plain
#include "util/Throttle.h"
#include "widgets/BoardSurface.h"
#include "widgets/Dialogs.h"
#include "widgets/NumberField.h"
#include "window/GameForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

int usage() {
    std::fprintf(stderr, "usage: window_run queens N anim|plain\n"
                         "       window_run gap COLS ROWS COL ROW anim|plain\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool queens = args.value(0) == QLatin1String("queens") && args.size() == 3;
    const bool gap = args.value(0) == QLatin1String("gap") && args.size() == 6;
    if (!queens && !gap) return usage();
    const bool animated = args.last() == QLatin1String("anim");
    if (!animated && args.last() != QLatin1String("plain")) return usage();
    setMessageSink([](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });

    GameForm window(queens ? ProgramMode::Queens : ProgramMode::KnightsTour);
    window.show();
    // The controls by their names in the window's layout table.
    auto* start = window.findChild<QPushButton*>(QLatin1String("startButton"));
    auto* board = window.findChild<BoardSurface*>(QStringLiteral("board"));
    if (queens) {
        window.findChild<NumberField*>(QStringLiteral("sizeSpin"))->setText(args[1]);
        window.findChild<QCheckBox*>(QStringLiteral("animationCheck"))->setChecked(animated);
    } else {
        window.findChild<NumberField*>(QStringLiteral("widthSpin"))->setText(args[1]);
        window.findChild<NumberField*>(QStringLiteral("heightSpin"))->setText(args[2]);
        window.findChild<QLineEdit*>(QStringLiteral("startColumnEdit"))->setText(args[3]);
        window.findChild<QLineEdit*>(QStringLiteral("startRowEdit"))->setText(args[4]);
        window.findChild<QCheckBox*>(QStringLiteral("gapSearchCheck"))->setChecked(true);
        window.findChild<QCheckBox*>(QStringLiteral("noAnimationCheck"))
            ->setChecked(!animated); // "ohne Animation"
    }

    // Started from the event loop once the window has been shown and painted, as by a click.
    QTimer::singleShot(500, &window, [&] {
        const uint64_t before = board->presentations();
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpuStart = std::clock();
        start->click();
        const double seconds = timer.nsecsElapsed() / 1e9;
        const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const uint64_t frames = board->presentations() - before;
        std::printf("%s %s %.2f s (cpu %.2f s) %llu presentations %.1f per s\n",
                    qPrintable(args.mid(0, args.size() - 1).join(' ')),
                    animated ? "animated" : "plain", seconds, cpuSeconds,
                    static_cast<unsigned long long>(frames), frames / seconds);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
