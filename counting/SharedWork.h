// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace counting {

// One worker per core, as the counter's own preparations use them.
inline size_t coreCount() {
    return std::max(1u, std::thread::hardware_concurrency());
}

// Calls work(item, worker) for every item 0 ... items - 1 on up to `workers` threads that take
// the items one at a time (worker: 0 ... workers - 1, so that each thread keeps its own sums),
// while the calling thread calls poll(items done), if given, about ten times a second. A thread
// that cannot start (no room for its stack) leaves its share to the others; when none starts (or
// workers is 0), the calling thread does all the work itself, as worker 0. work must not throw.
template <class Work>
void shareOut(size_t items, size_t workers, const Work& work,
              const std::function<void(size_t done)>& poll = {}) {
    std::atomic<size_t> next{0};
    std::atomic<size_t> done{0};
    const auto run = [&](size_t worker, bool polling) {
        for (size_t item = next++; item < items; item = next++) {
            work(item, worker);
            ++done;
            if (polling && poll) poll(done);
        }
    };
    std::mutex mutex;
    std::condition_variable ended;
    size_t running = 0;
    std::vector<std::jthread> threads;
    try {
        for (size_t worker = 0; worker < workers; ++worker) {
            {
                const std::lock_guard lock(mutex);
                ++running;
            }
            try {
                threads.emplace_back([&, worker] {
                    run(worker, false);
                    const std::lock_guard lock(mutex);
                    --running;
                    ended.notify_all();
                });
            } catch (...) {
                const std::lock_guard lock(mutex);
                --running;
                throw;
            }
        }
    } catch (const std::system_error&) {
    }
    if (threads.empty()) {
        run(0, true);
        return;
    }
    std::unique_lock lock(mutex);
    while (running > 0) {
        ended.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; });
        if (poll) {
            lock.unlock();
            poll(done);
            lock.lock();
        }
    }
}

} // namespace counting
