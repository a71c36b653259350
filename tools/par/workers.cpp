// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "par/workers.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace zv::par {

unsigned availableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return static_cast<unsigned>(n);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

void runJobs(size_t jobs, unsigned threads, const std::function<void(size_t)>& job,
             const std::function<void()>& waiting, std::chrono::milliseconds interval) {
  if (jobs == 0) {
    if (waiting) waiting();
    return;
  }
  if (threads == 0) threads = availableCores();
  threads = static_cast<unsigned>(std::min<size_t>(threads, jobs));

  std::vector<std::exception_ptr> failed(jobs);
  std::atomic<size_t> next{0};
  std::mutex m;
  std::condition_variable finished;
  unsigned running = threads;
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < jobs;) {
      try {
        job(i);
      } catch (...) {
        failed[i] = std::current_exception();
      }
    }
    std::lock_guard lock(m);
    if (--running == 0) finished.notify_all();
  };
  std::vector<std::thread> pool;
  // Without `waiting`, the calling thread is one of the workers; so it is
  // when no thread could be started.
  const unsigned wanted = waiting ? threads : threads - 1;
  for (unsigned w = 0; w < wanted; ++w) {
    try {
      pool.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer threads, then
    }
  }
  const bool callerWorks = !waiting || pool.empty();
  {
    std::lock_guard lock(m);
    running -= threads - static_cast<unsigned>(pool.size()) - (callerWorks ? 1 : 0);
  }
  if (!callerWorks) {
    std::unique_lock lock(m);
    while (!finished.wait_for(lock, interval, [&] { return running == 0; })) {
      lock.unlock();
      waiting();
      lock.lock();
    }
  } else {
    work();
  }
  for (auto& t : pool) t.join();
  if (waiting) waiting();
  for (const auto& e : failed)
    if (e) std::rethrow_exception(e);
}

}  // namespace zv::par
