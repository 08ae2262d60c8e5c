// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Tempo.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <array>

namespace {

constexpr std::array<int, 6> Choices{Tempo::Fastest, 50, 200, 500, 1000, Tempo::SingleStep};

} // namespace

std::span<const int> Tempo::choices() {
    return Choices;
}

QString Tempo::name(int pauseMs) {
    switch (pauseMs) {
    case Fastest:
        return QCoreApplication::translate("Tempo", "so schnell wie möglich");
    case SingleStep:
        return QCoreApplication::translate("Tempo", "Einzelschritt");
    case 1000:
        return QCoreApplication::translate("Tempo", "1 Zug je Sekunde");
    default:
        return QCoreApplication::translate("Tempo", "%1 Züge je Sekunde").arg(1000 / pauseMs);
    }
}

void Tempo::startRun() {
    m_next = false;
    m_sinceStep.start();
}

void Tempo::afterStep(Square square, bool placed, const RunState& run) {
    const auto stopped = [&run] { return run != RunState::Running; };
    if (stopped() || !paced()) return;
    emit stepped(square.col, square.row, placed);
    pause(run);
}

void Tempo::afterExplanation(const RunState& run) {
    if (run != RunState::Running || !paced()) return;
    emit explained();
    pause(run);
}

void Tempo::pause(const RunState& run) {
    const auto stopped = [&run] { return run != RunState::Running; };
    // A handler run inside the pause cannot start another run, so no pause nests in this one.
    if (m_loop) return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    m_loop = &loop;
    if (!m_sinceStep.isValid()) m_sinceStep.start();
    // Each pass waits until something may have changed: the timer, a step asked for, a stop,
    // another tempo.
    while (!stopped() && paced() && !m_next) {
        if (m_pauseMs > 0) {
            const qint64 left = m_pauseMs - m_sinceStep.elapsed();
            if (left <= 0) break;
            timer.start(static_cast<int>(left));
        } else {
            timer.stop();
        }
        loop.exec();
    }
    m_loop = nullptr;
    m_next = false;
    // The next pause counts from here, so the drawing of a step is part of its pause.
    m_sinceStep.start();
}

void Tempo::setPauseMs(int pauseMs) {
    if (pauseMs == m_pauseMs) return;
    m_pauseMs = pauseMs;
    emit pauseChanged(pauseMs);
    wake();
}

void Tempo::nextStep() {
    m_next = true;
    wake();
}

void Tempo::wake() {
    if (m_loop) m_loop->quit();
}
