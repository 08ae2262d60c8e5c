// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <string>
#include <string_view>

// What watches a run of the tool: the signals that stop it, the time it takes and its progress
// line on the terminal.
namespace cli {

// Ctrl+C (SIGINT), a job runner's time limit (SIGTERM) and a closed terminal (SIGHUP) during a
// run. While a watch lives, each of them only records itself for the run to poll, so the run can
// end cleanly; a signal ignored when the watch begins (as under nohup) stays ignored, and the
// previous handling comes back when the watch ends. A watch covers the run only, not the writing
// of its result: a write blocked on a full pipe must stay interruptible.
class InterruptWatch {
public:
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // True once one of the signals has arrived while this watch lived.
    static bool interrupted();
    // The first of them to arrive, 0 while none has.
    static int signal();
};

// Says on stderr which signal stopped the run and that there is no result (the caller has cleared
// its progress line); returns 128 + that signal (130 for Ctrl+C), as shells report it.
int reportInterrupted();
// The same for the signal given, which may have come to another process of the run.
int reportInterrupted(int signal);

// A duration for a progress line, in the unit that suits it: long counts take days.
std::string durationText(double seconds);

// Seconds since construction, from a steady clock.
class Stopwatch {
public:
    double seconds() const;

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// A status line on stderr that is rewritten in place, shown only when stderr is a terminal.
// update() redraws it at most about ten times a second; clear() (also run by the destructor)
// removes it so that later output starts on a clean line.
class ProgressLine {
public:
    ProgressLine();
    // A line on the terminal of the file descriptor given (one the line owns and closes), shown
    // when it is a terminal: for a process whose stderr goes through a pipe of its starter
    // (mpirun) while the terminal the starter runs on is its own too.
    explicit ProgressLine(int terminal);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    bool active() const { return m_active; }
    // True when an update now would be drawn; lets callers skip building the text.
    bool due() const;
    void update(std::string_view text);
    void clear();

private:
    void write(std::string_view text);

    int m_terminal = -1; // its own, or -1: stderr
    bool m_active = false;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_lastDrawn;
};

} // namespace cli
