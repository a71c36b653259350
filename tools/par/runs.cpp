// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "par/runs.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zv::par {

Matrix Matrix::identity(int n) {
  Matrix m(n, n);
  for (int i = 0; i < n; ++i) m(i, i) = 1.0;
  return m;
}

Matrix operator*(const Matrix& x, const Matrix& y) {
  Matrix z(x.rows, y.cols);
  for (int i = 0; i < x.rows; ++i)
    for (int k = 0; k < x.cols; ++k) {
      const double v = x(i, k);
      if (v == 0.0) continue;
      for (int j = 0; j < y.cols; ++j) z(i, j) += v * y(k, j);
    }
  return z;
}

Matrix operator+(const Matrix& x, const Matrix& y) {
  Matrix z = x;
  for (size_t i = 0; i < z.a.size(); ++i) z.a[i] += y.a[i];
  return z;
}

Matrix operator-(const Matrix& x, const Matrix& y) {
  Matrix z = x;
  for (size_t i = 0; i < z.a.size(); ++i) z.a[i] -= y.a[i];
  return z;
}

Matrix operator*(double k, const Matrix& x) {
  Matrix z = x;
  for (double& v : z.a) v *= k;
  return z;
}

Matrix solve(Matrix a, Matrix b) {
  const int n = a.rows;
  double scale = 0.0;
  for (double v : a.a) scale = std::max(scale, std::abs(v));
  for (int c = 0; c < n; ++c) {
    int pivot = c;
    for (int r = c + 1; r < n; ++r)
      if (std::abs(a(r, c)) > std::abs(a(pivot, c))) pivot = r;
    if (std::abs(a(pivot, c)) <= 1e-13 * scale) throw std::runtime_error("singular linear system");
    if (pivot != c) {
      for (int j = 0; j < n; ++j) std::swap(a(c, j), a(pivot, j));
      for (int j = 0; j < b.cols; ++j) std::swap(b(c, j), b(pivot, j));
    }
    for (int r = c + 1; r < n; ++r) {
      const double f = a(r, c) / a(c, c);
      if (f == 0.0) continue;
      for (int j = c; j < n; ++j) a(r, j) -= f * a(c, j);
      for (int j = 0; j < b.cols; ++j) b(r, j) -= f * b(c, j);
    }
  }
  Matrix x(n, b.cols);
  for (int j = 0; j < b.cols; ++j)
    for (int r = n - 1; r >= 0; --r) {
      double s = b(r, j);
      for (int k = r + 1; k < n; ++k) s -= a(r, k) * x(k, j);
      x(r, j) = s / a(r, r);
    }
  return x;
}

FreeSpinLaw FreeSpinLaw::countingSpins() const {
  FreeSpinLaw c = *this;
  c.winStay = stay;
  c.winRetrigger = retrigger;
  c.winSquare.assign(winSquare.size(), 1.0);
  return c;
}

namespace {

Matrix column(const std::vector<double>& v) {
  Matrix m(static_cast<int>(v.size()), 1);
  m.a = v;
  return m;
}

Matrix ones(int n) { return column(std::vector<double>(n, 1.0)); }

Matrix power(const Matrix& m, int k) {
  Matrix result = Matrix::identity(m.rows), base = m;
  for (; k > 0; k >>= 1) {
    if (k & 1) result = result * base;
    base = base * base;
  }
  return result;
}

// Long-run share of each phase under the spin-to-spin chain p (stochastic).
// The chain has one closed class (every draw other than 3 or 4 leads to the
// same phases whatever the phase was), so I - p + 1 1' is invertible.
std::vector<double> stationary(const Matrix& p) {
  const int n = p.rows;
  Matrix a(n, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a(j, i) = (i == j ? 1.0 : 0.0) - p(i, j) + 1.0;
  const Matrix pi = solve(a, ones(n));
  return pi.a;
}

}  // namespace

// Levels are "spins left". A spin at level m > 0 moves to m - 1, or to
// m + 15 when it retriggers, so a run falls one level at a time: from level m
// it must pass through m - 1, m - 2, ..., 0. Let G[i][j] be the chance that
// the passage from level m to m - 1 entered in phase i ends in phase j (the
// same for every m). Then
//   G = P0 + P1 G^16
// and, with U1[i][j] = E[win of the passage; ends in j] and U2[i] = E[win^2],
//   U1 = A0 + A1 G^16 + P1 W16,     W16 = sum_a G^a U1 G^(15-a)
//   U2 = B + 2 A1 V16 + P1 S16,     S16 = sum_a G^a (U2 + 2 U1 V(15-a))
// where V(k) = sum_a<k G^a U1 1 is the expected win from level k. The first is
// solved by iteration (it converges geometrically when runs end), the other
// two are linear systems in 25 and 5 unknowns.
RunMoments runMoments(const FreeSpinLaw& law, int spinsLeft, int phase) {
  const int n = law.phases();
  const Matrix& p0 = law.stay;
  const Matrix& p1 = law.retrigger;

  // Runs end when a spin uses more than it adds on average in the long run.
  const std::vector<double> pi = stationary(p0 + p1);
  double retriggerRate = 0.0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) retriggerRate += pi[i] * p1(i, j);
  if (kSpinsPerAward * retriggerRate >= 1.0 - 1e-9)
    throw RunsNeverEnd("free-spin runs would never end: three or more Castles in " +
                       std::to_string(retriggerRate * 100.0) +
                       " % of free spins, each adding 16 spins");

  // From below, monotonically, to the smallest solution; it is stochastic
  // since runs end. The steps shrink geometrically until rounding stops them
  // shrinking; go on until they have not set a new low for a while.
  Matrix g = p0;
  double lowest = INFINITY;
  for (int iteration = 0, stalled = 0; stalled < 20; ++iteration) {
    const Matrix next = p0 + p1 * power(g, kSpinsPerAward);
    double change = 0.0;
    for (size_t k = 0; k < g.a.size(); ++k) change = std::max(change, std::abs(next.a[k] - g.a[k]));
    g = next;
    if (change == 0.0) break;
    if (change < lowest) {
      lowest = change;
      stalled = 0;
    } else if (change < 1e-14) {
      ++stalled;
    }
    if (iteration > 10000000) throw RunsNeverEnd("free-spin run passage did not converge");
  }

  std::vector<Matrix> gPow(kSpinsPerAward + 1);
  gPow[0] = Matrix::identity(n);
  for (int k = 1; k <= kSpinsPerAward; ++k) gPow[k] = gPow[k - 1] * g;

  // U1 - sum_a (P1 G^a) U1 G^(15-a) = A0 + A1 G^16, as n^2 equations on the
  // row-major entries of U1: vec(X Y Z) = (X kron Z') vec(Y).
  const int n2 = n * n;
  Matrix m = Matrix::identity(n2);
  for (int k = 0; k < kSpinsPerAward; ++k) {
    const Matrix x = p1 * gPow[k];
    const Matrix& z = gPow[kSpinsPerAward - 1 - k];
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        for (int r = 0; r < n; ++r)
          for (int c = 0; c < n; ++c) m(i * n + j, r * n + c) -= x(i, r) * z(c, j);
  }
  const Matrix rhs1 = law.winStay + law.winRetrigger * gPow[kSpinsPerAward];
  Matrix vecRhs(n2, 1);
  vecRhs.a = rhs1.a;
  Matrix u1(n, n);
  u1.a = solve(m, vecRhs).a;

  // V(k): expected win from level k, k = 0..max(16, spinsLeft).
  const int levels = std::max(kSpinsPerAward, spinsLeft);
  const Matrix u = u1 * ones(n);
  std::vector<Matrix> v(levels + 1, Matrix(n, 1));
  for (int k = 1; k <= levels; ++k) v[k] = u + g * v[k - 1];

  // (I - P1 sum_a G^a) U2 = B + 2 A1 V16 + P1 sum_a G^a 2 U1 V(15-a)
  Matrix sumG(n, n), c(n, 1);
  for (int k = 0; k < kSpinsPerAward; ++k) {
    sumG = sumG + gPow[k];
    c = c + gPow[k] * (2.0 * (u1 * v[kSpinsPerAward - 1 - k]));
  }
  const Matrix rhs2 = column(law.winSquare) + 2.0 * (law.winRetrigger * v[kSpinsPerAward]) + p1 * c;
  const Matrix u2 = solve(Matrix::identity(n) - p1 * sumG, rhs2);

  // Second moment from level k: V2(k) = U2 + 2 U1 V(k-1) + G V2(k-1).
  Matrix v2(n, 1);
  for (int k = 1; k <= spinsLeft; ++k) v2 = u2 + 2.0 * (u1 * v[k - 1]) + g * v2;
  return {v[spinsLeft](phase, 0), v2(phase, 0)};
}

}  // namespace zv::par
