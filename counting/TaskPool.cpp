// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/Counter.h"

#include "counting/HalfBoards.h"
#include "counting/Tasks.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
#include <vector>

// The count of a part on worker threads that take its tasks one at a time.
namespace counting {
namespace {

class TaskPool {
public:
    TaskPool(const CountRequest& request, const CountResume& resume);
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    // Counts with the workers, watched from this thread, and waits for them to end.
    CountOutcome run(const CountWatch& watch);

private:
    TaskPool(const CountRequest& request, const CountResume& resume,
             const std::vector<size_t>& part);

    // A worker: takes the next task until none is left or the count stops.
    void work();
    // The tables for a task by halves (nullptr for the others), built once: false when there are
    // none to count with, as building them failed or was stopped.
    bool tablesFor(const CountTask& task, const halves::Tables*& shared);
    // Hands the finished tasks to resume.finished on this thread, outside the lock.
    void report();
    void startWorkers();
    // Reports and watches until every worker has ended.
    void watchWorkers(const CountWatch& watch);

    const CountRequest& m_request;
    const CountResume& m_resume;
    const std::vector<CountTask> m_all;
    const size_t m_partTasks;    // the tasks of the part, counted before or not
    std::vector<size_t> m_tasks; // indices in m_all
    // By halves, the tables for the tasks left, built by the first worker that needs them while
    // the others wait (and the watch goes on), in the memory the part was planned for.
    std::vector<halves::ChoiceRange> m_ranges;
    std::mutex m_tablesMutex;
    std::unique_ptr<halves::Tables> m_tables;
    bool m_tablesFailed = false;

    std::atomic<size_t> m_next{0};
    std::atomic<size_t> m_done{0};
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_finished;
    CountTally m_tally;
    std::vector<std::pair<size_t, CountTally>> m_reports; // finished tasks not yet reported
    int m_running = 0;
    // What failed on a worker (memory for its lists, say), thrown again on this thread.
    std::exception_ptr m_failure;
    std::vector<std::jthread> m_workers; // last: joined before the rest goes
};

TaskPool::TaskPool(const CountRequest& request, const CountResume& resume)
    : TaskPool(request, resume,
               partTasks(request.n, request.superQueens, request.part, request.parts)) {}

TaskPool::TaskPool(const CountRequest& request, const CountResume& resume,
                   const std::vector<size_t>& part)
    : m_request(request), m_resume(resume), m_all(countTasks(request.n, request.superQueens)),
      m_partTasks(part.size()) {
    for (const size_t i : part)
        if (i >= resume.counted.size() || !resume.counted[i]) m_tasks.push_back(i);
    for (const size_t i : m_tasks)
        if (countsByHalves(request.n, request.superQueens) && !m_all[i].turned)
            m_ranges.push_back({m_all[i].firstChoice, m_all[i].choices});
    // Sizes change along the list, so the tasks are taken in a scrambled order: then the share
    // of tasks done follows the share of the work, and the estimate of the time left holds.
    std::shuffle(m_tasks.begin(), m_tasks.end(), std::mt19937(20261216));
    m_done = m_partTasks - m_tasks.size();
    m_running = std::max(1, std::min(request.threads, static_cast<int>(m_tasks.size())));
}

bool TaskPool::tablesFor(const CountTask& task, const halves::Tables*& shared) {
    shared = nullptr;
    if (m_ranges.empty() || task.turned) return true;
    const std::lock_guard lock(m_tablesMutex);
    // Built once: a worker that failed to build them leaves none to the others.
    if (!m_tables && !m_tablesFailed) {
        m_tablesFailed = true;
        m_tables = std::make_unique<halves::Tables>(m_request.n, m_ranges, &m_stop);
        m_tablesFailed = false;
    }
    if (!m_tables || m_tables->stopped()) return false;
    shared = m_tables.get();
    return true;
}

void TaskPool::work() {
    CountTally own;
    try {
        for (size_t i = m_next++; i < m_tasks.size() && !m_stop.load(std::memory_order_relaxed);
             i = m_next++) {
            const CountTask& task = m_all[m_tasks[i]];
            const halves::Tables* shared = nullptr;
            if (!tablesFor(task, shared)) break;
            const CountTally counted =
                countTask(m_request.n, m_request.superQueens, task, shared, &m_stop);
            if (m_stop.load(std::memory_order_relaxed)) break; // counted may be cut short
            own += counted;
            m_done.fetch_add(1, std::memory_order_relaxed);
            if (m_resume.finished) {
                const std::lock_guard lock(m_mutex);
                m_reports.emplace_back(m_tasks[i], counted);
                m_finished.notify_all();
            }
        }
    } catch (...) {
        m_stop = true;
        const std::lock_guard lock(m_mutex);
        if (!m_failure) m_failure = std::current_exception();
    }
    const std::lock_guard lock(m_mutex);
    m_tally += own;
    --m_running;
    m_finished.notify_all();
}

void TaskPool::report() {
    if (!m_resume.finished) return;
    std::vector<std::pair<size_t, CountTally>> taken;
    {
        const std::lock_guard lock(m_mutex);
        taken.swap(m_reports);
    }
    for (const auto& [index, counted] : taken)
        m_resume.finished(index, counted);
}

void TaskPool::startWorkers() {
    // A thread that cannot start (no room for its stack) stops the ones started.
    for (int i = m_running; i > 0; --i) {
        try {
            m_workers.emplace_back([this] { work(); });
        } catch (...) {
            m_stop = true;
            const std::lock_guard lock(m_mutex);
            m_running -= i;
            if (!m_failure) m_failure = std::current_exception();
            break;
        }
    }
}

void TaskPool::watchWorkers(const CountWatch& watch) {
    std::unique_lock lock(m_mutex);
    while (m_running > 0) {
        // Woken by every finished task that is to be reported, so that a stop asked for while
        // reporting it takes effect at once even when tasks take only microseconds; otherwise
        // every 100 ms for the progress.
        m_finished.wait_for(lock, std::chrono::milliseconds(100),
                            [&] { return m_running == 0 || !m_reports.empty(); });
        if (m_running == 0) break;
        lock.unlock();
        report();
        if (watch && watch(m_done.load(std::memory_order_relaxed), m_partTasks)) m_stop = true;
        lock.lock();
    }
}

CountOutcome TaskPool::run(const CountWatch& watch) {
    startWorkers();
    watchWorkers(watch);
    m_workers.clear();
    if (m_failure) std::rethrow_exception(m_failure);
    report();
    return CountOutcome{m_tally, m_done.load() < m_partTasks, m_partTasks};
}

} // namespace

CountOutcome countPlacements(const CountRequest& request, const CountWatch& watch,
                             const CountResume& resume) {
    assert(request.threads >= 1 && request.parts >= 1);
    assert(request.part >= 1 && request.part <= request.parts);
    return TaskPool(request, resume).run(watch);
}

} // namespace counting
