// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The production random source, the shell that opens the About window's
// link, and the socket that carries the system's requests to end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/posix/signalpipe.h"
#include "qt/qtplatform.h"
#include "qt/shell.h"
#include "platform/sim/testplatform.h"

namespace zv::qt {
namespace {

// The chi-square value that a true distribution exceeds with chance 1 in
// 1000, by the Wilson-Hilferty approximation (accurate to a fraction of a
// percent at these degrees of freedom).
double chiSquareLimit(int dof) {
  const double z = 3.090232;  // the normal quantile of 0.999
  const double k = dof, a = 2.0 / (9.0 * k);
  return k * std::pow(1.0 - a + z * std::sqrt(a), 3);
}

// A whole spin's draw as the game makes it: each reel reseeds from the clock,
// takes u and stops at floor(22 u) + 1.
TEST(QtRandom, StopsAreUniformAndTheReelsIndependent) {
  sim::FakeEventLoop clock;  // the time of day stands still: every reseed reads the same
  QtRandom random(clock, 20240611);
  constexpr int kSpins = 1'000'000, kStops = 22;
  std::array<std::array<int64_t, kStops>, 5> perReel{};
  std::array<std::array<int64_t, kStops * kStops>, 4> pairs{};  // reel r with reel r + 1
  double lowest = 1, highest = 0;
  for (int spin = 0; spin < kSpins; ++spin) {
    int previous = 0;
    for (int reel = 0; reel < 5; ++reel) {
      random.reseedFromClock();
      const double u = random.uniform();
      ASSERT_GE(u, 0.0);
      ASSERT_LT(u, 1.0);
      lowest = std::min(lowest, u);
      highest = std::max(highest, u);
      const int stop = static_cast<int>(std::floor(kStops * u));  // 0-based
      ++perReel[reel][stop];
      if (reel > 0) ++pairs[reel - 1][previous * kStops + stop];
      previous = stop;
    }
  }
  EXPECT_LT(lowest, 1e-4);
  EXPECT_GT(highest, 1 - 1e-4);
  for (int reel = 0; reel < 5; ++reel) {
    const double expected = double(kSpins) / kStops;
    double chi = 0;
    for (int64_t n : perReel[reel]) {
      EXPECT_GT(n, 0) << "a stop of reel " << reel + 1 << " never came";
      chi += (n - expected) * (n - expected) / expected;
    }
    EXPECT_LT(chi, chiSquareLimit(kStops - 1)) << "reel " << reel + 1;
  }
  for (int r = 0; r < 4; ++r) {
    const double expected = double(kSpins) / (kStops * kStops);
    double chi = 0;
    for (int64_t n : pairs[r]) chi += (n - expected) * (n - expected) / expected;
    EXPECT_LT(chi, chiSquareLimit(kStops * kStops - 1)) << "reels " << r + 1 << " and " << r + 2;
  }
}

TEST(QtRandom, AReseedFromTheSameClockReadingDoesNotRestartTheSequence) {
  sim::FakeEventLoop clock;
  QtRandom random(clock, 7);
  std::set<double> seen;
  for (int i = 0; i < 10000; ++i) {
    random.reseedFromClock();
    seen.insert(random.uniform());
  }
  EXPECT_EQ(seen.size(), 10000u);
  // Two generators on the same clock still differ by their seeds.
  QtRandom a(clock, 1), b(clock, 2);
  a.reseedFromClock();
  b.reseedFromClock();
  EXPECT_NE(a.uniform(), b.uniform());
}

// A folder standing in for the PATH, with an xdg-open of the test's making.
struct Opener : ::testing::Test {
  QTemporaryDir dir;
  std::string oldPath;

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", dir.path().toLocal8Bit().constData(), 1);
  }
  void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }

  // An xdg-open that runs body; its arguments are written to args.txt.
  void install(const std::string& body, bool executable = true) {
    QFile f(dir.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const std::string script =
        "#!/bin/sh\nPATH=/usr/bin:/bin\n"
        "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" +
        dir.path().toStdString() + "/args.txt'\n" + body + "\n";
    f.write(script.c_str());
    f.close();
    f.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                : QFile::ReadOwner | QFile::WriteOwner);
  }
  std::string arguments() {
    QFile f(dir.filePath(QStringLiteral("args.txt")));
    if (!f.open(QIODevice::ReadOnly)) return "(not run)";
    return f.readAll().toStdString();
  }
};

TEST_F(Opener, TheAddressIsOneArgumentAndNeverReachesAShell) {
  install("exit 0");
  const std::string address = "https://example.org/a b?x=1&y='2';touch pwned;$(touch pwned2)";
  QtShell shell;
  ShellError error;
  EXPECT_TRUE(shell.open(address, error));
  EXPECT_EQ(arguments(), "[" + address + "]\n");
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pwned"))));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pwned2"))));
  EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
}

TEST_F(Opener, FailuresGiveTheSystemsErrorOrTheOpenersStatus) {
  struct Case {
    const char* what;
    std::string script;  // empty: no xdg-open at all
    bool executable;
    int32_t code;
    const char* says;
  };
  const Case cases[] = {
      {"no opener installed", "", true, ENOENT, "xdg-open could not be started: No such file"},
      {"opener not executable", "exit 0", false, EACCES,
       "xdg-open could not be started: Permission denied"},
      {"no program for the address", "exit 3", true, 3,
       "xdg-open could not find a program it needs"},
      {"the program failed", "exit 4", true, 4, "xdg-open failed to open the address"},
      {"an unknown status", "exit 9", true, 9, "xdg-open ended with exit status 9"},
      {"killed", "kill -KILL $$", true, 128 + SIGKILL, "xdg-open was ended by signal 9"},
  };
  for (const Case& c : cases) {
    QFile::remove(dir.filePath(QStringLiteral("xdg-open")));
    if (!c.script.empty()) install(c.script, c.executable);
    QtShell shell;
    ShellError error;
    EXPECT_FALSE(shell.open("https://example.org/", error)) << c.what;
    EXPECT_EQ(error.code, c.code) << c.what;
    EXPECT_EQ(error.text.rfind(c.says, 0), 0u) << c.what << ": " << error.text;
  }
}

TEST_F(Opener, AnOpenerStillAtWorkHasHandedTheAddressOn) {
  // xdg-open waits for a browser it started itself until the browser ends.
  install("sleep 5; exit 4");
  QtShell shell(200);
  ShellError error;
  EXPECT_TRUE(shell.open("https://example.org/", error));
  EXPECT_EQ(error.code, 0);
}

// The opener is handed neither end of the socket that carries the
// system's requests to end the game.
TEST_F(Opener, TheOpenerInheritsNoEndOfTheSignalSocket) {
  ASSERT_TRUE(posix::catchSignals({SIGUSR2}));
  const posix::SignalSocket ends = posix::signalSocket();
  std::set<std::string> ours;
  for (const int fd : {ends.readEnd, ends.writeEnd}) {
    struct stat st {};
    ASSERT_EQ(::fstat(fd, &st), 0);
    ours.insert("socket:[" + std::to_string(st.st_ino) + "]");
  }
  install("for f in /proc/$$/fd/*; do readlink \"$f\"; done > '" + dir.path().toStdString() +
          "/fds.txt'; exit 0");
  QtShell shell;
  ShellError error;
  ASSERT_TRUE(shell.open("https://example.org/", error)) << error.text;
  QFile f(dir.filePath(QStringLiteral("fds.txt")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList open = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(open.isEmpty());  // the opener's own standard streams at least
  for (const QString& target : open)
    EXPECT_EQ(ours.count(target.toStdString()), 0u) << "the opener holds " << target.toStdString();
}

// However many signals come while nothing reads the socket, the handler
// returns at once and leaves errno as it was; the requests wait, as one or
// more bytes, for the event loop to take them.
TEST(SignalSocket, ManySignalsWithNobodyReadingNeverBlockTheHandler) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    // In a child: a handler that blocks blocks here, not the tests.
    if (!posix::catchSignals({SIGUSR1})) ::_exit(10);
    for (int i = 0; i < 5000; ++i) ::raise(SIGUSR1);
    errno = EDOM;
    ::raise(SIGUSR1);
    if (errno != EDOM) ::_exit(11);
    if (posix::takeSignals() < 1) ::_exit(12);
    if (posix::takeSignals() != 0) ::_exit(13);  // all taken, and no waiting for more
    ::raise(SIGUSR1);
    ::_exit(posix::takeSignals() == 1 ? 0 : 14);
  }
  ASSERT_GT(pid, 0);
  int status = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  pid_t done = 0;
  while ((done = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until)
    ::usleep(10000);
  if (done == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    FAIL() << "the signal handler blocked";
  }
  ASSERT_TRUE(WIFEXITED(status)) << status;
  // 11: errno changed; 12 to 14: the requests were not all there to take.
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace zv::qt
