// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Square.h"
#include "window/RunState.h"

#include <QElapsedTimer>
#include <QObject>
#include <span>

class QEventLoop;

// How fast a run's animation goes: as fast as the screen shows it (the default, the runs as
// they always were), a pause after every step, or one step for each "Nächster Schritt". A step
// is one queen placed or taken away, or one knight's move entered or taken back.
//
// A pause waits in an event loop, on a timer: the run's thread sleeps, every handler of the
// window answers meanwhile, and a stop, a close or another tempo ends the wait at once.
class Tempo : public QObject {
    Q_OBJECT
public:
    // Pauses: as fast as possible, and one step per "Nächster Schritt".
    static constexpr int Fastest = 0;
    static constexpr int SingleStep = -1;
    // The tempos offered, fastest first: milliseconds of pause after each step.
    static std::span<const int> choices();
    // What the menu calls a tempo.
    static QString name(int pauseMs);

    int pauseMs() const { return m_pauseMs; }
    // Read by the animations at every step they might show: false keeps them as they were.
    bool paced() const { return m_pauseMs != Fastest; }

    // A run starts: single steps asked for before it do not count.
    void startRun();
    // The run has put one step on the screen (square, and whether it was placed or entered):
    // returns when the next may follow, or at once when the run is no longer running.
    void afterStep(Square square, bool placed, const RunState& run);
    // The run has put on the screen why it does what it does next (a square it passes over, a
    // branch it leaves): a step of its own, paced as the others.
    void afterExplanation(const RunState& run);
    // Whether a run waits in afterStep() now.
    bool waiting() const { return m_loop != nullptr; }

public slots:
    void setPauseMs(int pauseMs);
    // "Nächster Schritt": the wait for the next step ends (at any tempo).
    void nextStep();
    // A stop or a close: any wait ends now.
    void wake();

signals:
    // One step shown by a paced run, before its pause.
    void stepped(int col, int row, bool placed);
    // One explanation shown by a paced run, before its pause.
    void explained();
    void pauseChanged(int pauseMs);

private:
    // Waits until the next step may follow.
    void pause(const RunState& run);

    int m_pauseMs = Fastest;
    bool m_next = false; // "Nächster Schritt" pressed since the last step
    QEventLoop* m_loop = nullptr;
    QElapsedTimer m_sinceStep; // since the last pause ended
};
