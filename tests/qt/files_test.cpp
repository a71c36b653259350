// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own files on disk and the sound device: files replaced whole in
// the XDG folders, off the game's thread; a device opened only when wanted,
// never waited for, and quiet when there is none.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

#include "platform/posix/filestore.h"
#include "qt/gamefiles.h"
#include "qt/lostrecord.h"
#include "qt/qtplatform.h"
#include "qt/sdlsound.h"
#include "program/soundbank.h"

namespace zv::qt {
namespace {

using Folder = GameFiles::Folder;

std::string slurp(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll().toStdString();
}

// A private pair of XDG folders for one test.
struct Folders {
  QTemporaryDir dir;
  QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME"), oldData = qgetenv("XDG_DATA_HOME");
  Folders() {
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
  }
  ~Folders() {
    qputenv("XDG_CONFIG_HOME", oldConfig);
    qputenv("XDG_DATA_HOME", oldData);
  }
  QString data(const QString& name) const { return dir.path() + "/data/zuruv-valdoran/" + name; }
  QString config(const QString& name) const {
    return dir.path() + "/config/zuruv-valdoran/" + name;
  }
};

TEST(DiskGameFiles, ReplacesFilesWholeInTheXdgFolders) {
  Folders f;
  DiskGameFiles files;
  EXPECT_EQ(files.pathOf(Folder::Data, "history/player2.jsonl"),
            f.data("history/player2.jsonl").toStdString());
  EXPECT_FALSE(files.read(Folder::Data, "history/player2.jsonl").text);
  files.replace(Folder::Data, "history/player2.jsonl", "one\n");
  files.replace(Folder::Data, "history/player2.jsonl", "one\ntwo\n");
  files.replace(Folder::Config, "settings.ini", "[sound]\nmuted=true\n");
  // What was handed over is what a read sees, written or not.
  EXPECT_EQ(files.read(Folder::Data, "history/player2.jsonl").text, "one\ntwo\n");
  files.settle();
  EXPECT_EQ(slurp(f.data("history/player2.jsonl")), "one\ntwo\n");
  EXPECT_EQ(slurp(f.config("settings.ini")), "[sound]\nmuted=true\n");
  // The folders are the game's own; no temporary file is left beside.
  struct stat st {};
  ASSERT_EQ(::stat(f.data("history").toLocal8Bit().constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(QDir(f.data("history")).entryList(QDir::Files), QStringList{"player2.jsonl"});
  // A file keeps its permissions when it is replaced.
  ::chmod(f.config("settings.ini").toLocal8Bit().constData(), 0640);
  files.replace(Folder::Config, "settings.ini", "[sound]\n");
  files.settle();
  ASSERT_EQ(::stat(f.config("settings.ini").toLocal8Bit().constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  files.remove(Folder::Data, "history/player2.jsonl");
  EXPECT_FALSE(files.read(Folder::Data, "history/player2.jsonl").text);
  files.settle();
  EXPECT_FALSE(QFile::exists(f.data("history/player2.jsonl")));
  files.remove(Folder::Data, "history/player2.jsonl");  // already gone: no failure
  files.settle();
  EXPECT_FALSE(files.failure());
}

TEST(DiskGameFiles, ALinkedFileKeepsItsLinkAndLeftoversOfACrashGo) {
  Folders f;
  QDir().mkpath(f.dir.path() + "/dotfiles");
  QDir().mkpath(f.config(""));
  QDir().mkpath(f.data("history"));
  const QString real = f.dir.path() + "/dotfiles/settings.ini";
  {
    QFile out(real);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("[sound]\nmuted=false\n");
  }
  ASSERT_EQ(::symlink(real.toLocal8Bit().constData(),
                      f.config("settings.ini").toLocal8Bit().constData()), 0);
  // What a rewrite cut off by a crash leaves, and files that only look alike.
  const QString leftovers[] = {f.data("history/player1.jsonl.tmp-Ab12Cd"),
                               f.config("settings.ini.tmp-x0Y9zZ")};
  const QString kept[] = {f.data("history/player1.jsonl.tmp-notes"),
                          f.data("history/player1.jsonl")};
  for (const QString& name : leftovers) QFile(name).open(QIODevice::WriteOnly);
  for (const QString& name : kept) QFile(name).open(QIODevice::WriteOnly);
  DiskGameFiles files;
  files.replace(Folder::Config, "settings.ini", "[sound]\nmuted=true\n");
  files.settle();
  QFileInfo link(f.config("settings.ini"));
  EXPECT_TRUE(link.isSymLink());
  EXPECT_EQ(slurp(real), "[sound]\nmuted=true\n");
  EXPECT_EQ(QDir(f.dir.path() + "/dotfiles").entryList(QDir::Files), QStringList{"settings.ini"});
  for (const QString& name : leftovers) EXPECT_FALSE(QFile::exists(name)) << name.toStdString();
  for (const QString& name : kept) EXPECT_TRUE(QFile::exists(name)) << name.toStdString();
}

TEST(DiskGameFiles, FailuresNameTheFileAndWhatCannotBeReadIsNotRead) {
  Folders f;
  QDir().mkpath(f.dir.path() + "/data");
  // A file where the game's folder should be.
  QFile blocker(f.dir.path() + "/data/zuruv-valdoran");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QDir().mkpath(f.config(""));
  ASSERT_EQ(::mkfifo(f.config("settings.ini").toLocal8Bit().constData(), 0600), 0);
  DiskGameFiles files;
  files.replace(Folder::Data, "history/player1.jsonl", "x\n");
  files.settle();
  const auto failed = files.failure();
  ASSERT_TRUE(failed);
  EXPECT_NE(failed->find(f.dir.path().toStdString() + "/data/zuruv-valdoran"), std::string::npos)
      << *failed;
  EXPECT_FALSE(files.failure());  // told once
  // A pipe in place of the settings file: an error at once, no waiting.
  QElapsedTimer t;
  t.start();
  const GameFiles::Text pipe = files.read(Folder::Config, "settings.ini");
  EXPECT_LT(t.elapsed(), 1000);
  EXPECT_FALSE(pipe.text);
  EXPECT_NE(pipe.error.find("not a regular file"), std::string::npos) << pipe.error;
}

TEST(DiskGameFiles, AddsAtTheEndAndReadsWhatWasHandedOver) {
  Folders f;
  DiskGameFiles files;
  const std::string name = "history/player3.jsonl";
  files.append(Folder::Data, name, "a\n");  // made, with its folders
  files.append(Folder::Data, name, "b\n");
  EXPECT_EQ(files.read(Folder::Data, name).text, "a\nb\n");
  files.settle();
  EXPECT_EQ(slurp(f.data("history/player3.jsonl")), "a\nb\n");
  struct stat st {};
  ASSERT_EQ(::stat(f.data("history/player3.jsonl").toLocal8Bit().constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Whole texts, additions and removals, in the order handed over, as a
  // read sees them before and after they are written.
  struct Step {
    const char* what;
    std::function<void()> hand;
    std::optional<std::string> reads;
  };
  const Step steps[] = {
      {"added", [&] { files.append(Folder::Data, name, "c\n"); }, "a\nb\nc\n"},
      {"replaced and added",
       [&] {
         files.replace(Folder::Data, name, "x\n");
         files.append(Folder::Data, name, "y\n");
       },
       "x\ny\n"},
      {"removed", [&] { files.remove(Folder::Data, name); }, std::nullopt},
      {"removed and added",
       [&] {
         files.remove(Folder::Data, name);
         files.append(Folder::Data, name, "z\n");
       },
       "z\n"},
  };
  for (const Step& step : steps) {
    step.hand();
    EXPECT_EQ(files.read(Folder::Data, name).text, step.reads) << step.what;
    files.settle();
    EXPECT_EQ(files.read(Folder::Data, name).text, step.reads) << step.what;
  }
  EXPECT_FALSE(files.failure());
  EXPECT_EQ(QDir(f.data("history")).entryList(QDir::Files), QStringList{"player3.jsonl"});
}

TEST(DiskGameFiles, AnAdditionThatFailsLeavesTheFileAsItWas) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/player1.jsonl";
  const std::string old = "{\"an\":\"entry\"}\n";
  {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old.data(), static_cast<qint64>(old.size()));
  }
  // A file-size limit that lets a part of the addition through: in a child,
  // so that the limit stays there.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit small{};
    ::getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = old.size() + 10;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const auto failed = appendToFile(path, std::string(100, 'x') + "\n");
    std::_Exit(failed && failed->find(path + ": cannot write: File too large") == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(slurp(QString::fromStdString(path)), old);
  // A pipe in the file's place is not written to, and nothing waits for it.
  const std::string pipe = dir.path().toStdString() + "/player2.jsonl";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  QElapsedTimer t;
  t.start();
  const auto refused = appendToFile(pipe, "x\n");
  EXPECT_LT(t.elapsed(), 1000);
  EXPECT_TRUE(refused);
}

TEST(DiskGameFiles, AnEndingProgramWaitsForWhatItHandedOver) {
  Folders f;
  std::string big(4 << 20, 'x');
  {
    DiskGameFiles files;
    for (int i = 0; i < 5; ++i)
      files.replace(Folder::Data, "history/player" + std::to_string(i + 1) + ".jsonl", big);
  }
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(QFileInfo(f.data("history/player" + QString::number(i + 1) + ".jsonl")).size(),
              static_cast<qint64>(big.size()));
}

// The record of a last save that failed, kept beside the player file.
TEST(LostRecord, IsKeptBesideThePlayerFileElseWrittenOut) {
  QTemporaryDir dir;
  const std::string storeFile = dir.path().toStdString() + "/sad.ini";
  const std::string rescue = storeFile + ".rescue";
  auto errText = [](std::FILE* err) {
    std::string text(4096, '\0');
    std::rewind(err);
    text.resize(std::fread(text.data(), 1, text.size(), err));
    std::fclose(err);
    return text;
  };
  std::vector<std::pair<const char*, std::string>> values = {
      {"machinepay", "1"}, {"bank", "985"}, {"games", "1"}, {"currentplayer", "Ann; Bo"}};
  // An earlier rescue of another slot stays as it is.
  {
    QFile earlier(QString::fromStdString(rescue));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("[player3]\nbank=7\n");
  }
  std::FILE* err = std::tmpfile();
  EXPECT_TRUE(
      keepLostRecord(storeFile, "player1", values, storeFile + ": No space left on device", err));
  const std::string told = errText(err);
  EXPECT_NE(told.find("could not be saved: " + storeFile + ": No space left on device\n"),
            std::string::npos)
      << told;
  EXPECT_NE(told.find("kept in " + rescue), std::string::npos) << told;
  EXPECT_EQ(slurp(QString::fromStdString(rescue)),
            "[player3]\nbank=7\n\n[player1]\nmachinepay=1\nbank=985\ngames=1\n"
            "currentplayer=\"Ann; Bo\"\n");
  // The same slot again: its values replaced, nothing added.
  values[1].second = "1000";
  err = std::tmpfile();
  EXPECT_TRUE(keepLostRecord(storeFile, "player1", values, "again", err));
  errText(err);
  EXPECT_NE(slurp(QString::fromStdString(rescue)).find("bank=1000\ngames=1"), std::string::npos);

  // No room beside it either: the record goes to the standard error.
  QFile::remove(QString::fromStdString(rescue));
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(rescue)));
  err = std::tmpfile();
  EXPECT_FALSE(keepLostRecord(storeFile, "player1", values, "disk gone", err));
  const std::string written = errText(err);
  EXPECT_NE(written.find("nor could they be kept in " + rescue), std::string::npos) << written;
  EXPECT_NE(written.find("\n[player1]\nmachinepay=1\nbank=1000\ngames=1\n"
                         "currentplayer=\"Ann; Bo\"\n"),
            std::string::npos)
      << written;
}

// The player file read by the game's own store and by Qt's settings class,
// which wrote it in earlier versions: the same values, whether Qt wrote them
// or a hand did.
TEST(PlayerFile, ReadsAsQtsSettingsClassReadsIt) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/sad.ini");
  const std::vector<QVariant> written = {
      QString::fromUtf8("Zo\xc3\xab \xf0\x9f\x98\x80"),
      QString::fromUtf8("\xf0\x9f\x8f\xb0 Castle, Shield; \"x\""),
      QStringLiteral("@home "),
      QStringLiteral("tab\tnew\nline\x01"
                     "2"),
      QByteArray("Zo\xeb\x00\xff", 5),
      QByteArray("plain"),
  };
  {
    QSettings qs(path, QSettings::IniFormat);
    for (size_t i = 0; i < written.size(); ++i)
      qs.setValue(QStringLiteral("player1/w%1").arg(i), written[i]);
  }
  // As edited by hand, in a file a text editor saved with a byte-order mark.
  const std::vector<std::string> byHand = {
      "\\xd83c\\xdff0 \\xd83d\\xde00",
      "\\154074\\157760",
      "\"\\xd83d\"\\xde00",
      "@ByteArray(Zo\xc3\xab)",
      "@ByteArray(\\x20ac)",
      "@String(Ann)",
      "\"@String(a, b)\"",
      "@String(open",
      "@@String(x)",
      "  @ByteArray(\\x41) ",
  };
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::string text = "\xef\xbb\xbf" + f.readAll().toStdString() + "\n[player2]\n";
    for (size_t i = 0; i < byHand.size(); ++i)
      text += "h" + std::to_string(i) + "=" + byHand[i] + "\n";
    f.close();
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  QSettings qs(path, QSettings::IniFormat);
  zv::store::IniFileStore store(dir.path().toStdString());
  auto asQtReadsIt = [&](const QString& key) {
    const QVariant v = qs.value(key);
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray().toStdString()
                                               : v.toString().toStdString();
  };
  for (size_t i = 0; i < written.size(); ++i) {
    const std::string key = "w" + std::to_string(i);
    EXPECT_EQ(store.read("sad", "player1", key),
              asQtReadsIt(QString::fromStdString("player1/" + key)))
        << key;
  }
  for (size_t i = 0; i < byHand.size(); ++i) {
    const std::string key = "h" + std::to_string(i);
    EXPECT_EQ(store.read("sad", "player2", key),
              asQtReadsIt(QString::fromStdString("player2/" + key)))
        << byHand[i];
  }
}

// Runs what while fd 2 goes to a file; returns what was written there.
std::string stderrOf(const std::function<void()>& what) {
  std::fflush(stderr);
  char path[] = "/tmp/zv-stderr-XXXXXX";
  const int fd = ::mkstemp(path);
  const int saved = ::dup(2);
  ::dup2(fd, 2);
  what();
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  ::close(fd);
  const std::string out = slurp(QString::fromLocal8Bit(path));
  ::unlink(path);
  return out;
}

TEST(SdlSound, MutedOpensNoDeviceAndUnmutedOpensOneInTheBackground) {
  SdlSound sound;
  EXPECT_EQ(sound.state(), SdlSound::State::Closed);
  sound.setMuted(true);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  QtResources resources;
  SoundBank bank(resources, sound);
  bank.loadsounds();
  for (const auto& e : kSoundTable) EXPECT_TRUE(bank.loaded(e.entry)) << e.name;
  bank.playsound(Snd::sndclick);  // silence, at once
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

  sound.setVolume(50);
  QElapsedTimer t;
  t.start();
  sound.setMuted(false);
  bank.playsound(Snd::sndwinhuge);  // never waits for the device
  EXPECT_LT(t.elapsed(), 200);
  sound.waitForDevice();
  ASSERT_EQ(sound.state(), SdlSound::State::Open);
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_EQ(Mix_Playing(0), 1);  // the sound asked for while it opened, fresh: it plays
  bank.playsound(Snd::sndwinhuge);
  bank.playsound(Snd::sndclick);  // cuts the first off
  EXPECT_EQ(Mix_Playing(0), 1);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  bank.stopsound();
  static const uint8_t notAWave[] = {1, 2, 3};
  sound.play(notAWave);  // silence

  sound.setMuted(true);  // the device is closed again
  EXPECT_EQ(sound.state(), SdlSound::State::Closed);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  sound.setMuted(false);
  sound.setMuted(true);  // muted while it opens: closed once it has
  sound.waitForDevice();
  EXPECT_EQ(sound.state(), SdlSound::State::Closed);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// Recordings are played from where the program carries them: not copied,
// and byte for byte the files they were built from, also once the pages that
// finding them mapped in have been let go again.
TEST(QtResources, RecordingsAreTheProgramsOwnBytesUncopiedAndWhole) {
  QtResources resources;
  for (const auto& e : kSoundTable) {
    const auto first = resources.load("WAVE", e.resource);
    const auto again = resources.load("WAVE", e.resource);
    ASSERT_TRUE(first && again) << e.resource;
    EXPECT_EQ(first->bytes().data(), again->bytes().data()) << e.resource << " was copied";
    QFile source(QStringLiteral(ZV_SOUNDS_DIR "/") +
                 QString::fromUtf8(e.resource.data(), qsizetype(e.resource.size())) +
                 QStringLiteral(".wav"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << source.fileName().toStdString();
    const QByteArray want = source.readAll();
    const std::span<const uint8_t> got = first->bytes();
    ASSERT_EQ(qsizetype(got.size()), want.size()) << e.resource;
    EXPECT_EQ(std::memcmp(got.data(), want.constData(), got.size()), 0) << e.resource;
  }
  EXPECT_FALSE(resources.load("WAVE", "RESOURCE_ID_104"));  // there is none
}

// At rest the device is let go, so no audio thread keeps waking; the next
// sound opens it again and is heard.
TEST(SdlSound, ASilentDeviceRestsAndTheNextSoundWakesIt) {
  SdlSound sound;
  sound.setRestAfter(100);
  QtResources resources;
  SoundBank bank(resources, sound);
  bank.loadsounds();
  sound.setMuted(false);
  sound.waitForDevice();
  ASSERT_EQ(sound.state(), SdlSound::State::Open);

  // While a sound plays the device stays open, and it rests once it ends.
  bank.playsound(Snd::sndwinhuge);
  QTest::qWait(300);
  ASSERT_EQ(Mix_Playing(0), 1) << "the test needs a sound longer than 300 ms";
  EXPECT_EQ(sound.state(), SdlSound::State::Open);
  bank.stopsound();
  EXPECT_TRUE(QTest::qWaitFor([&] { return sound.state() == SdlSound::State::Resting; }, 5000));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

  QElapsedTimer t;
  t.start();
  bank.playsound(Snd::sndclick);  // the game never waits for the device
  EXPECT_LT(t.elapsed(), 200);
  sound.waitForDevice();
  ASSERT_EQ(sound.state(), SdlSound::State::Open);
  EXPECT_EQ(Mix_Playing(0), 1);  // the sound that woke it is heard

  // Muted while resting: nothing opens until the sound is wanted again.
  bank.stopsound();
  EXPECT_TRUE(QTest::qWaitFor([&] { return sound.state() == SdlSound::State::Resting; }, 5000));
  sound.setMuted(true);
  bank.playsound(Snd::sndclick);
  EXPECT_EQ(sound.state(), SdlSound::State::Closed);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}


// A sound that wakes the device is never dropped, however long the opening
// takes: nothing is fresh here, every opening counts as too slow.
TEST(SdlSound, TheSoundThatWakesTheDevicePlaysHoweverLongItOpens) {
  SdlSound sound;
  sound.setRestAfter(100);
  sound.setFreshFor(0);
  QtResources resources;
  SoundBank bank(resources, sound);
  bank.loadsounds();
  sound.setMuted(false);
  bank.playsound(Snd::sndwinhuge);
  sound.waitForDevice();
  ASSERT_EQ(sound.state(), SdlSound::State::Open);
  // Whether the first opening's sound plays depends on whether the device
  // opened before it was asked for; the wake-ups below are what counts.
  bank.stopsound();

  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.state() == SdlSound::State::Resting; }, 5000));
    bank.playsound(Snd::sndwinhuge);
    sound.waitForDevice();
    ASSERT_EQ(sound.state(), SdlSound::State::Open);
    EXPECT_EQ(Mix_Playing(0), 1) << "wake-up " << i;
    bank.stopsound();
  }
}
TEST(SdlSound, WithoutADeviceTheTerminalStaysQuiet) {
  // ALSA with no card (or whatever card this machine has): not a word.
  qputenv("SDL_AUDIODRIVER", "alsa");
  qputenv("AUDIODEV", "hw:57,0");
  const std::string said = stderrOf([] {
    SdlSound sound;
    sound.setMuted(false);
    sound.waitForDevice();
    EXPECT_NE(sound.state(), SdlSound::State::Opening);
  });
  EXPECT_EQ(said, "");
  qputenv("SDL_AUDIODRIVER", "dummy");
  qunsetenv("AUDIODEV");
}

}  // namespace
}  // namespace zv::qt
