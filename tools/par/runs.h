// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Free-spin runs as a Markov chain. A run's state between spins is (spins
// left, multiplier carried over); each spin uses one spin and a retrigger
// adds sixteen. The multiplier carried over matters because a draw of 3 or 4
// keeps it. Given the law of one free spin from each carried multiplier (its
// "phase"), the run's expected total and its second moment are found exactly
// by linear algebra.
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "rules/rules.h"

namespace zv::par {

// A small dense matrix, row-major.
struct Matrix {
  int rows = 0, cols = 0;
  std::vector<double> a;

  Matrix() = default;
  Matrix(int r, int c) : rows(r), cols(c), a(static_cast<size_t>(r) * c, 0.0) {}
  static Matrix identity(int n);
  double& operator()(int r, int c) { return a[static_cast<size_t>(r) * cols + c]; }
  double operator()(int r, int c) const { return a[static_cast<size_t>(r) * cols + c]; }
};
Matrix operator*(const Matrix& x, const Matrix& y);
Matrix operator+(const Matrix& x, const Matrix& y);
Matrix operator-(const Matrix& x, const Matrix& y);
Matrix operator*(double k, const Matrix& x);
// Solves a x = b (b may have several columns) by Gaussian elimination with
// partial pivoting; throws std::runtime_error when a is singular.
Matrix solve(Matrix a, Matrix b);

// Thrown when retriggers come so often that a run would never end.
struct RunsNeverEnd : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The law of one free spin (after the payout level's redraws) from each phase.
// All matrices are [from phase][to phase]; "retrigger" means three or more
// Castles, which add sixteen spins.
struct FreeSpinLaw {
  Matrix stay;                    // P(to, no retrigger | from)
  Matrix retrigger;               // P(to, retrigger | from)
  Matrix winStay;                 // E[win; to, no retrigger | from]
  Matrix winRetrigger;            // E[win; to, retrigger | from]
  std::vector<double> winSquare;  // E[win^2 | from]

  int phases() const { return stay.rows; }
  // The same chain with a win of 1 per spin: its moments count the spins.
  FreeSpinLaw countingSpins() const;
};

struct RunMoments {
  double mean = 0;        // E[total win of the remaining spins]
  double meanSquare = 0;  // E[total^2]
  double variance() const { return meanSquare - mean * mean; }
};

// Moments of the total win of a run with spinsLeft spins to play, entered in
// phase `phase`. Throws RunsNeverEnd when runs would not end.
RunMoments runMoments(const FreeSpinLaw& law, int spinsLeft, int phase);

// Added spins per retrigger.
inline constexpr int kSpinsPerAward = rules::kFreeSpinsPerAward;

}  // namespace zv::par
