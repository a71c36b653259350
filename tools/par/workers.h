// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Independent jobs spread over threads, for the parts of the sheet that can be
// worked out side by side: each payout level and line count on its own.
#include <chrono>
#include <cstddef>
#include <functional>

namespace zv::par {

// The cores this process may run on (its CPU affinity), at least 1.
unsigned availableCores();

// Runs job(0) .. job(jobs - 1), each once, on up to `threads` threads (0: one
// per available core, never more threads than jobs). The calling thread takes
// jobs too, unless `waiting` is given: then it calls waiting() about every
// `interval` until all jobs are done, and once more at the end. When jobs
// throw, the others still run, and the exception of the lowest job is
// rethrown.
void runJobs(size_t jobs, unsigned threads, const std::function<void(size_t)>& job,
             const std::function<void()>& waiting = {},
             std::chrono::milliseconds interval = std::chrono::milliseconds(100));

}  // namespace zv::par
