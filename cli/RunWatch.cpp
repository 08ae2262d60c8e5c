// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RunWatch.h"

#include "cli/Output.h"
#include "cli/Texts.h"

#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <iostream>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace cli {
namespace {

constexpr auto RedrawInterval = std::chrono::milliseconds(100);

// The signal that stopped the run, 0 while none has.
volatile std::sig_atomic_t interruptSignal = 0;

// The signals a watch turns into a stop of the run.
constexpr int WatchedSignals[] = {
    SIGINT,
    SIGTERM,
#ifdef SIGHUP
    SIGHUP,
#endif
};
constexpr size_t WatchedCount = sizeof WatchedSignals / sizeof WatchedSignals[0];

#if defined(Q_OS_UNIX)
struct sigaction previousActions[WatchedCount] {};
#else
void (*previousHandlers[WatchedCount])(int) = {};
#endif
bool watching[WatchedCount] = {};

extern "C" void onInterrupt(int signal) {
    if (interruptSignal == 0) interruptSignal = signal;
}

bool stderrIsTerminal() {
#if defined(Q_OS_WIN)
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) == 1;
#endif
}

} // namespace

// sigaction where there is one: std::signal may reset the handler after the first signal.
InterruptWatch::InterruptWatch() {
    interruptSignal = 0;
    for (size_t i = 0; i < WatchedCount; ++i) {
#if defined(Q_OS_UNIX)
        sigaction(WatchedSignals[i], nullptr, &previousActions[i]);
        watching[i] = previousActions[i].sa_handler != SIG_IGN;
        if (!watching[i]) continue;
        struct sigaction action {};
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(WatchedSignals[i], &action, nullptr);
#else
        previousHandlers[i] = std::signal(WatchedSignals[i], onInterrupt);
        watching[i] = previousHandlers[i] != SIG_IGN;
        if (!watching[i]) std::signal(WatchedSignals[i], SIG_IGN);
#endif
    }
}

InterruptWatch::~InterruptWatch() {
    for (size_t i = 0; i < WatchedCount; ++i) {
        if (!watching[i]) continue;
#if defined(Q_OS_UNIX)
        sigaction(WatchedSignals[i], &previousActions[i], nullptr);
#else
        std::signal(WatchedSignals[i], previousHandlers[i]);
#endif
    }
}

bool InterruptWatch::interrupted() {
    return interruptSignal != 0;
}

int InterruptWatch::signal() {
    return interruptSignal;
}

int reportInterrupted() {
    return reportInterrupted(interruptSignal != 0 ? int(interruptSignal) : SIGINT);
}

int reportInterrupted(int signal) {
    std::string how = translate("cli", "Strg+C");
    if (signal == SIGTERM) how = "SIGTERM";
#ifdef SIGHUP
    if (signal == SIGHUP) how = "SIGHUP";
#endif
    printError(fill(translate("cli", "abgebrochen (%1); es gibt kein Ergebnis"), {how}));
    return 128 + signal;
}

double Stopwatch::seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

ProgressLine::ProgressLine() : m_active(stderrIsTerminal()) {}

#if defined(Q_OS_WIN)
ProgressLine::ProgressLine(int terminal) : m_terminal(terminal), m_active(false) {}
#else
ProgressLine::ProgressLine(int terminal)
    : m_terminal(terminal), m_active(terminal >= 0 && isatty(terminal) == 1) {}
#endif

ProgressLine::~ProgressLine() {
    clear();
#if !defined(Q_OS_WIN)
    if (m_terminal >= 0) ::close(m_terminal);
#endif
}

void ProgressLine::write(std::string_view text) {
#if !defined(Q_OS_WIN)
    if (m_terminal >= 0) {
        // One write of the whole line; a line cut short by a signal is drawn anew next time.
        [[maybe_unused]] const ssize_t written = ::write(m_terminal, text.data(), text.size());
        return;
    }
#endif
    std::cerr << text << std::flush;
}

bool ProgressLine::due() const {
    return m_active &&
           (!m_shown || std::chrono::steady_clock::now() - m_lastDrawn >= RedrawInterval);
}

void ProgressLine::update(std::string_view text) {
    if (!due()) return;
    // Carriage return, the text, then erase whatever a longer earlier text left to the right.
    write('\r' + std::string(text) + "\x1b[K");
    m_shown = true;
    m_lastDrawn = std::chrono::steady_clock::now();
}

void ProgressLine::clear() {
    if (!m_shown) return;
    write("\r\x1b[K");
    m_shown = false;
}

std::string durationText(double seconds) {
    char text[32];
    if (seconds < 120)
        std::snprintf(text, sizeof text, "%.1f s", seconds);
    else if (seconds < 2 * 3600)
        std::snprintf(text, sizeof text, "%.0f min", seconds / 60);
    else if (seconds < 2 * 86400)
        std::snprintf(text, sizeof text, "%.1f h", seconds / 3600);
    else
        std::snprintf(text, sizeof text, "%.0f", seconds / 86400);
    if (seconds >= 2 * 86400) return fill(translate("cli", "%1 Tage"), {text});
    return text;
}

} // namespace cli
