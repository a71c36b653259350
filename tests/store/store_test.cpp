// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player file on real files in temporary folders.
#include <dirent.h>
#include <pwd.h>
#include <sys/socket.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/posix/copysocket.h"
#include "platform/posix/filestore.h"
#include "platform/posix/homes.h"
#include "platform/posix/initext.h"
#include "platform/posix/storelock.h"
#include "records/playerstore.h"

namespace zv::store {
namespace {

namespace fs = std::filesystem;

struct TempDir {
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "zv-store-XXXXXX").string();
    // mkdtemp replaces the X's in tmpl in place, which data() allows since C++17, and makes the
    // folder with mode 0700.
    path = ::mkdtemp(tmpl.data());
  }
  ~TempDir() {
    ::chmod(path.c_str(), 0700);
    std::error_code ec;
    // This overload reports failure through ec instead of throwing, which a destructor must not
    // do.
    fs::remove_all(path, ec);
  }
  std::string operator/(const std::string& name) const { return path + "/" + name; }
  std::string path;
};

std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void put(const std::string& path, const std::string& bytes) {
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // the next line reads them.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::set<std::string> entries(const std::string& dir) {
  std::set<std::string> names;
  // The exact set of names lets tests prove that a save leaves no temporary or backup file behind.
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// Runs fn in a child process (for limits and users that must not stick to
// the test process) and returns what it returned.
std::string inChild(const std::function<std::string()>& fn) {
  int p[2];
  if (::pipe(p) != 0) return "no pipe";
  // Whatever fn changes (resource limits, user ids) dies with the child. Only the bytes it returns
  // travel back through the pipe.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(p[0]);
    const std::string out = fn();
    // _exit skips atexit handlers and static destructors, so the child cannot run the test
    // framework's shutdown a second time.
    [[maybe_unused]] ssize_t n = ::write(p[1], out.data(), out.size());
    ::_exit(0);
  }
  ::close(p[1]);
  std::string out;
  char buf[4096];
  // The parent closed its write end above, so read returns 0 once the child has exited and its end
  // is closed too.
  for (ssize_t n; (n = ::read(p[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  ::close(p[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return out;
}

// UTF-8 text as UTF-16 with the little end first, its byte-order mark
// turned into UTF-16's.
std::string utf16le(const std::string& utf8) {
  std::string out = "\xff\xfe";
  std::string_view t = utf8;
  if (t.starts_with("\xef\xbb\xbf")) t.remove_prefix(3);
  for (size_t i = 0; i < t.size();) {
    const auto b = static_cast<unsigned char>(t[i]);
    // The lead byte gives the sequence length. The mask 0x7F >> n keeps its payload bits: 0x1F for
    // two bytes, 0x0F for three, 0x07 for four. The input is taken to be well-formed UTF-8.
    const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    uint32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
    i += n;
    auto put = [&](uint32_t u) {
      out += static_cast<char>(u & 0xFF);
      out += static_cast<char>(u >> 8);
    };
    if (cp >= 0x10000) {
      // A code point above 0xFFFF becomes a surrogate pair. For 0x10400, subtracting 0x10000
      // leaves 0x400, giving 0xD800 + 1 = 0xD801 and 0xDC00 + 0 = 0xDC00.
      put(0xD800 + ((cp - 0x10000) >> 10));
      put(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      put(cp);
    }
  }
  return out;
}

// A file in the old layout, six slots, as the game has always written them.
std::string sixSlots() {
  std::string s;
  // Each section is 123 bytes and five blank lines separate them, 743 bytes in all. The
  // write-failure tests rely on this staying under their 1024-byte limit.
  for (int n = 1; n <= 6; ++n) {
    if (n > 1) s += "\n";
    s += "[player" + std::to_string(n) + "]\nmachinepay=4\nwinroll=0\nreelspeed=1\n" +
         "amountinvested=5000\nwager=1200\ntotal=1100\nbank=4900\ngames=60\ncurrentplayer=P" +
         std::to_string(n) + "\n";
  }
  return s;
}

TEST(PlayerFileValues, AwkwardValuesRoundTrip) {
  struct Case {
    std::string value, stored;
  };
  // Each case is checked three ways: the encoder gives the stored form, the decoder gives the
  // value back, and a file written through the store holds that stored form.
  const Case cases[] = {
      {"Ann Bo", "Ann Bo"},
      {"", ""},
      {"-150", "-150"},
      {"a;b", "\"a;b\""},
      {"Ann, Bo", "\"Ann, Bo\""},
      {"x=y", "\"x=y\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"#1", "\"#1\""},
      {"back\\slash", "\"back\\\\slash\""},
      {" lead", "\" lead\""},
      {"trail ", "\"trail \""},
      {"  ", "\"  \""},
      {"\tx", "\"\\tx\""},
      {"Zo\xc3\xab \xe2\x9c\x93", "Zo\xc3\xab \xe2\x9c\x93"},  // UTF-8 as it is
      {"Ren\xe9"
       "e",
       "Ren\xe9"
       "e"},  // Latin-1, not UTF-8: the same bytes
      {"@home", "@@home"},
      {"line\nbreak", "line\\nbreak"},
      {"\x01"
       "2",
       "\\x01\\x32"},  // a digit after a numeric escape is escaped too
      {"[player2]", "[player2]"},
      {"; not a comment", "\"; not a comment\""},
  };
  TempDir d;
  {
    // The store lives in its own scope, so the file is read back by a store that shares nothing
    // with the one that wrote it.
    IniFileStore store(d.path);
    for (size_t i = 0; i < std::size(cases); ++i) {
      EXPECT_EQ(encodeValue(cases[i].value), cases[i].stored) << i;
      EXPECT_EQ(decodeValue(cases[i].stored), cases[i].value) << i;
      EXPECT_TRUE(store.write("sad", "player1", "k" + std::to_string(i), cases[i].value));
    }
    ASSERT_EQ(store.flush(), std::nullopt);
  }
  const std::string text = slurp(d / "sad.ini");
  IniFileStore again(d.path);
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The newline on both sides anchors the match. "\nk1=" cannot match inside "\nk10=", and the
    // trailing "\n" stops an empty or short value from matching the start of a longer one.
    const std::string line = "\nk" + std::to_string(i) + "=" + cases[i].stored + "\n";
    EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(again.read("sad", "player1", "k" + std::to_string(i)), cases[i].value) << i;
  }
}

TEST(PlayerFileValues, ReadsTheFormsFoundInExistingFiles) {
  struct Case {
    std::string stored, value;
  };
  const Case cases[] = {
      {"Ann Bo", "Ann Bo"},
      {"   spaced out  ", "spaced out"},
      {"a, b", "a, b"},  // a list to some readers: here the text with its commas
      {"\"a, b\"", "a, b"},
      {"\" kept \"  ", " kept "},
      {"12 ; a note", "12"},
      {"\"q;r\" ; a note", "q;r"},
      {"\\\"x\\\"", "\"x\""},
      {"a\\\\b", "a\\b"},
      {"@@x", "@x"},
      {"@Invalid()", ""},
      {"@ByteArray(raw)", "raw"},
      {"tab\\there", "tab\there"},
      {"\\x41\\x42", "AB"},
      {"\\x3b1", "\xce\xb1"},
      {"\\101", "A"},
      {"\"open", "open"},  // a quote left open ends with the line
      {"end\\", "end"},
      // Characters outside the Basic Multilingual Plane as pairs of 16-bit
      // escapes, hex or octal, quoted or not; half a pair alone.
      {"\\xd83d\\xde00", "\xf0\x9f\x98\x80"},
      {"\\154075\\157000!", "\xf0\x9f\x98\x80!"},
      {"\\xd83d\"\\xde00\" ", "\xf0\x9f\x98\x80"},
      {"\\xd83d", "\xef\xbf\xbd"},
      {"\\xd83d!\\xde00", "\xef\xbf\xbd!\xef\xbf\xbd"},
      {"\\xde00\\xd83d", "\xef\xbf\xbd\xef\xbf\xbd"},
      // Bytes: each character of the text is one byte, '?' when it is none.
      {"@ByteArray(Zo\\xeb)", "Zo\xeb"},
      {"@ByteArray(Zo\xc3\xab)", "Zo\xeb"},
      {"@ByteArray(\\x20ac|\\xd83d\\xde00)", "?|??"},
      {"@ByteArray(a\xe2\x82"
       "A\xff)",
       "a??A?"},
      {"@ByteArray(open", "@ByteArray(open"},
      // Text marked as text.
      {"@String(Ann)", "Ann"},
      {"@String(@x)", "@x"},
      {"\"@String(a, b)\"", "a, b"},
      {"@String(open", "@String(open"},
      {"@@String(Ann)", "@String(Ann)"},
  };
  for (const Case& c : cases) {
    // IniText parses text without a file, each stored form alone under one key. Numeric escapes
    // give code points: "\101" is 1·64 + 0·8 + 1 = 65, an 'A'.
    IniText t("[player1]\nk=" + c.stored + "\n");
    EXPECT_EQ(t.get("player1", "k"), c.value) << c.stored;
  }
}

TEST(PlayerFile, KeepsWhatTheGameDoesNotOwnByteForByte) {
  using Writes = std::vector<std::array<std::string, 3>>;
  struct Case {
    const char* what;
    std::string before;
    Writes writes;
    std::string after;
  };
  // Each case starts from a file with parts the game never wrote and compares the whole file
  // afterwards. Changed values keep their indentation, spacing and trailing comment, and only the
  // first of a repeated key changes. New keys go after the last key of the section's last
  // appearance, and new sections follow a blank line at the end. Line ends, byte-order mark and
  // UTF-16 follow the old file.
  const Case cases[] = {
      {"comments, foreign sections and keys, a repeated key, a last line without an end",
       "; Written by hand\n"
       "[General]\nvolume=3\n\n"
       "[player1]\nmachinepay= 4\n  bank = 100 ; before the big win\ncolour=blue\nbank=999\n"
       "currentplayer=old name\n\n"
       "[other app]\nkey=\"with, comma\"\nweird line without equals\n"
       "[player2]\ncurrentplayer=Ren\xe9"
       "e\ngames=7",
       {{"player1", "machinepay", "4"},
        {"player1", "bank", "250"},
        {"player1", "games", "3"},
        {"player1", "currentplayer", "old name"},
        {"player2", "games", "8"},
        {"player2", "wager", "5"},
        {"player5", "bank", "1"}},
       "; Written by hand\n"
       "[General]\nvolume=3\n\n"
       "[player1]\nmachinepay= 4\n  bank = 250 ; before the big win\ncolour=blue\nbank=999\n"
       "currentplayer=old name\ngames=3\n\n"
       "[other app]\nkey=\"with, comma\"\nweird line without equals\n"
       "[player2]\ncurrentplayer=Ren\xe9"
       "e\ngames=8\nwager=5\n\n"
       "[player5]\nbank=1\n"},
      {"CR LF line ends",
       "[player1]\r\nbank=1\r\n",
       {{"player1", "bank", "2"}, {"player1", "games", "3"}, {"player3", "bank", "4"}},
       "[player1]\r\nbank=2\r\ngames=3\r\n\r\n[player3]\r\nbank=4\r\n"},
      {"a header at the very end", "[player1]", {{"player1", "bank", "5"}}, "[player1]\nbank=5\n"},
      {"a section that appears twice",
       "[player1]\na=1\n[x]\nb=2\n[player1]\nc=3\n\n; end\n",
       {{"player1", "a", "9"}, {"player1", "d", "4"}},
       "[player1]\na=9\n[x]\nb=2\n[player1]\nc=3\nd=4\n\n; end\n"},
      {"an empty file", "", {{"player1", "bank", "0"}}, "[player1]\nbank=0\n"},
      {"a blank value on a last line without an end",
       "[player1]\nbank=1\ncurrentplayer=",
       {{"player1", "games", "0"}, {"player1", "currentplayer", "Ann"}},
       "[player1]\nbank=1\ncurrentplayer=Ann\ngames=0\n"},
      {"a byte-order mark, kept where it was",
       "\xef\xbb\xbf[player1]\r\nbank=1\r\n",
       {{"player1", "bank", "2"}, {"player2", "bank", "3"}},
       "\xef\xbb\xbf[player1]\r\nbank=2\r\n\r\n[player2]\r\nbank=3\r\n"},
      {"a byte-order mark alone",
       "\xef\xbb\xbf",
       {{"player1", "bank", "0"}},
       "\xef\xbb\xbf[player1]\nbank=0\n"},
      {"CR line ends alone, as old editors save them",
       "; by hand\r[player1]\rbank=4920\rgames=7\r\r[player2]\rbank=1\r",
       {{"player1", "bank", "5000"}, {"player1", "wager", "80"}, {"player3", "bank", "2"}},
       "; by hand\r[player1]\rbank=5000\rgames=7\rwager=80\r\r[player2]\rbank=1\r\r[player3]\r"
       "bank=2\r"},
      {"UTF-16 with its byte-order mark, little end first",
       utf16le("\xef\xbb\xbf[player1]\r\nbank=4920\r\ncurrentplayer=Zo\xc3\xab \xf0\x9f\x8e\xb0\r\n"),
       {{"player1", "bank", "5000"}, {"player1", "games", "1"}},
       utf16le("\xef\xbb\xbf[player1]\r\nbank=5000\r\ncurrentplayer=Zo\xc3\xab \xf0\x9f\x8e\xb0\r\n"
               "games=1\r\n")},
      {"CR LF line ends, the last line's line feed lost",
       "[player1]\r\nbank=1\r",
       {{"player1", "games", "3"}, {"player2", "bank", "4"}},
       "[player1]\r\nbank=1\r\ngames=3\r\n\r\n[player2]\r\nbank=4\r\n"},
  };
  for (const Case& c : cases) {
    TempDir d;
    put(d / "sad.ini", c.before);
    IniFileStore store(d.path);
    // A write of the value already there ("machinepay" = 4, "currentplayer" = old name) must leave
    // its line exactly as it was.
    for (const auto& [section, key, value] : c.writes)
      EXPECT_TRUE(store.write("sad", section, key, value));
    ASSERT_EQ(store.flush(), std::nullopt) << c.what;
    EXPECT_EQ(slurp(d / "sad.ini"), c.after) << c.what;
    // Only sad.ini may remain: a temporary file from the save would show up here.
    EXPECT_EQ(entries(d.path), std::set<std::string>{"sad.ini"}) << c.what;
  }
  // The first of a repeated key is the value, and the one a change rewrote.
  TempDir d;
  put(d / "sad.ini", cases[0].before);
  IniFileStore store(d.path);
  EXPECT_EQ(store.read("sad", "player1", "bank"), "100");
  EXPECT_EQ(store.read("sad", "player2", "currentplayer"),
            "Ren\xe9"
            "e");
  EXPECT_EQ(store.read("sad", "other app", "key"), "with, comma");
  // A key missing from a readable file reads as an empty string. An unreadable file gives no value
  // at all (see the tests below).
  EXPECT_EQ(store.read("sad", "player2", "bank"), "");
}

TEST(PlayerFile, AByteOrderMarkHidesNoSlot) {
  // A text editor saved the file with a byte-order mark before "[player1]".
  TempDir d;
  const std::string bom = "\xef\xbb\xbf";
  put(d / "sad.ini", bom + sixSlots());
  Books books;
  // recordForTests gives the MachineTotals that PlayerStore loads into and saves from.
  MachineTotals& t = books.recordForTests();
  {
    IniFileStore store(d.path);
    PlayerStore records(store, books);
    // The load fills the totals from player1, the section right after the mark, which shows the
    // mark did not spoil that header.
    records.LoadPlayerRecordStartup();
    EXPECT_EQ(t.bank, 4900);
    EXPECT_EQ(t.games, 60);
    EXPECT_EQ(t.currentplayer, "P1");
    t.bank = 4800;
    EXPECT_EQ(records.SavePlayerRecord(), std::nullopt);
  }
  std::string expected = bom + sixSlots();
  // Nine is the length of "bank=4900", and find stops at the first one, player1's, the only slot
  // the save changes.
  expected.replace(expected.find("bank=4900"), 9, "bank=4800");
  // The history number joins the record it belongs to.
  expected.insert(expected.find("currentplayer=P1\n") + 17, "sequence=0\n");
  EXPECT_EQ(slurp(d / "sad.ini"), expected);
}

TEST(PlayerFile, FirstSaveMakesFolderAndFileLaterSavesKeepItsMode) {
  TempDir d;
  const std::string folder = d / "config/deeper";
  const std::string file = folder + "/sad.ini";
  Books books;
  MachineTotals& t = books.recordForTests();
  // The slot "1" sends the save to section player1. Fields left unset are written as 0 or empty,
  // as the expected text below shows.
  t.playerslot = "1";
  t.machinepay = 4;
  t.reelspeed = 1;
  {
    // The player's file is the player's alone, whatever the umask lets others.
    const mode_t mask = ::umask(022);
    IniFileStore store(folder);
    // Neither the folder nor the file exists yet. The read gives an empty string rather than no
    // value, and making them is left to the save.
    EXPECT_EQ(store.read("sad", "player1", "bank"), "");
    EXPECT_EQ(PlayerStore(store, books).SavePlayerRecord(), std::nullopt);
    ::umask(mask);
  }
  struct stat made {};
  ASSERT_EQ(::stat(file.c_str(), &made), 0);
  // Under umask 022 a plain create would give 0644. The save still makes 0600.
  EXPECT_EQ(made.st_mode & 0777, 0600u);
  EXPECT_EQ(slurp(file),
            "[player1]\nmachinepay=4\nwinroll=0\nreelspeed=1\namountinvested=0\nwager=0\ntotal=0\n"
            "bank=0\ngames=0\ncurrentplayer=\nsequence=0\n");

  ::chmod(file.c_str(), 0640);
  struct stat before {};
  ::stat(file.c_str(), &before);
  IniFileStore store(folder);
  PlayerStore records(store, books);
  // A flush with nothing written since the last one leaves the file alone.
  EXPECT_EQ(store.read("sad", "player1", "bank"), "0");
  EXPECT_EQ(store.flush(), std::nullopt);
  struct stat same {};
  ::stat(file.c_str(), &same);
  // The same inode means the flush after a mere read wrote nothing and did not swap the file.
  EXPECT_EQ(same.st_ino, before.st_ino);
  t.bank = 15;
  EXPECT_EQ(records.SavePlayerRecord(), std::nullopt);
  struct stat after {};
  ::stat(file.c_str(), &after);
  EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written over
  // The replacement is a new inode, yet it carries the old 0640, and the folder holds nothing
  // else.
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(entries(folder), std::set<std::string>{"sad.ini"});
  EXPECT_EQ(IniFileStore(folder).read("sad", "player1", "bank"), "15");
}

// In a child: files this process writes may grow to bytes and no further
// (a write past it fails instead of killing the process). Returns the limit
// that was, to put back.
rlimit limitFileSize(rlim_t bytes) {
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit was{};
  ::getrlimit(RLIMIT_FSIZE, &was);
  rlimit small = was;
  // Only the soft limit is lowered. A process may raise it again up to the hard limit, which is
  // how the tests put it back.
  small.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &small);
  return was;
}

TEST(PlayerFile, AWriteThatFailsKeepsTheOldFileAndSaysWhy) {
  TempDir d;
  const std::string file = d / "sad.ini";
  const std::string old = sixSlots();
  put(file, old);
  const std::string out = inChild([&] {
    // The 743-byte old file fits under 1024 bytes, while adding 1000 'x' pushes the new one over,
    // so only the save fails.
    const rlimit was = limitFileSize(1024);  // the old file is smaller, the new one larger
    IniFileStore store(d.path);
    store.write("sad", "player3", "currentplayer", std::string(1000, 'x'));
    const auto first = store.flush();
    // The old file is byte-for-byte the same and no partial file was left next to it.
    const bool intact = slurp(file) == old && entries(d.path) == std::set<std::string>{"sad.ini"};
    ::setrlimit(RLIMIT_FSIZE, &was);
    // No write comes between the two flushes, so the second one only succeeds if the failed change
    // stayed pending.
    const auto second = store.flush();  // the change waited for this save
    return first.value_or("saved") + "|" + (intact ? "intact" : "damaged") + "|" +
           second.value_or("saved");
  });
  EXPECT_EQ(out, file + ": File too large|intact|saved");
  EXPECT_EQ(IniFileStore(d.path).read("sad", "player3", "currentplayer"), std::string(1000, 'x'));
  // A slot the change never touched survives the failure and the retry.
  EXPECT_EQ(IniFileStore(d.path).read("sad", "player6", "bank"), "4900");
}

TEST(PlayerFile, TheBackgroundWriterTellsEachOutcomeAndKeepsTheOldFileOnFailure) {
  TempDir d;
  const std::string file = d / "sad.ini";
  const std::string old = sixSlots();
  put(file, old);
  const std::string out = inChild([&] {
    const rlimit was = limitFileSize(1024);
    std::vector<std::string> told;
    std::mutex m;
    IniFileStore store(d.path);
    // The callback is guarded by m because it may be called from the store's writer while this
    // thread reads told.
    store.writeInBackground([&](const std::optional<std::string>& why) {
      std::lock_guard lock(m);
      told.push_back(why.value_or("saved"));
    });
    store.write("sad", "player3", "currentplayer", std::string(1000, 'x'));
    // The flush hands the work over and returns at once, so it cannot know the outcome. drain then
    // waits for the writer.
    const auto first = store.flush();  // handed over: nothing known yet
    store.drain();
    const bool intact = slurp(file) == old && entries(d.path) == std::set<std::string>{"sad.ini"};
    ::setrlimit(RLIMIT_FSIZE, &was);
    store.write("sad", "player3", "bank", "1");
    // This flush reports the failure the writer met last time. The write it hands over carries
    // both changes and succeeds, as told[1] and the reads afterwards show.
    const auto second = store.flush();  // tells the failure that came back
    store.drain();
    std::lock_guard lock(m);
    return first.value_or("none") + "|" + (intact ? "intact" : "damaged") + "|" +
           second.value_or("none") + "|" + told.at(0) + "|" + told.at(1);
  });
  EXPECT_EQ(out, "none|intact|" + file + ": File too large|" + file + ": File too large|saved");
  EXPECT_EQ(IniFileStore(d.path).read("sad", "player3", "currentplayer"), std::string(1000, 'x'));
  EXPECT_EQ(IniFileStore(d.path).read("sad", "player3", "bank"), "1");
}

TEST(PlayerFile, AReadOnlyFolderOrFileIsLeftAsItIsAndSaysWhy) {
  // The superuser writes anywhere: the save runs as nobody then.
  const bool root = ::geteuid() == 0;
  const uid_t nobody = 65534;
  for (const bool folder : {true, false}) {
    TempDir d;
    const std::string file = d / "sad.ini";
    put(file, sixSlots());
    if (root) {
      // Handing folder and file to the unprivileged id lets the child, once it runs as that id,
      // meet the same permission rules as an ordinary user.
      ASSERT_EQ(::chown(d.path.c_str(), nobody, nobody), 0);
      ASSERT_EQ(::chown(file.c_str(), nobody, nobody), 0);
    }
    ::chmod(folder ? d.path.c_str() : file.c_str(), folder ? 0555 : 0444);
    const std::string out = inChild([&] {
      // setgid comes first, because once setuid has dropped root, changing the group is no longer
      // allowed.
      if (root && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) return std::string("no user");
      IniFileStore store(d.path);
      // A failed read here would make the later failure say nothing about writing, so it is
      // reported apart.
      if (store.read("sad", "player1", "bank") != "4900") return std::string("not read");
      store.write("sad", "player1", "bank", "5000");
      return store.flush().value_or("saved");
    });
    EXPECT_EQ(out, file + ": Permission denied") << (folder ? "folder" : "file");
    EXPECT_EQ(slurp(file), sixSlots());
    EXPECT_EQ(entries(d.path), std::set<std::string>{"sad.ini"});
  }
}

TEST(PlayerFile, WhatIsNotARegularFileIsUnreadableAtOnce) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    // "fifo" stands for the FIFO the link points to, file + ".fifo", since that path is only known
    // inside the loop.
    std::string named;  // the file the reason names, "" for sad.ini itself
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, ""},
      {"a folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }, ""},
      {"a link to /dev/null",
       [](const std::string& p) { ASSERT_EQ(::symlink("/dev/null", p.c_str()), 0); },
       "/dev/null"},
      {"a link to a FIFO",
       [](const std::string& p) {
         ASSERT_EQ(::mkfifo((p + ".fifo").c_str(), 0600), 0);
         // The relative target is resolved against the link's own folder, so it points at
         // sad.ini.fifo beside it.
         ASSERT_EQ(::symlink("sad.ini.fifo", p.c_str()), 0);
       },
       "fifo"},
  };
  for (const Case& c : cases) {
    TempDir d;
    const std::string file = d / "sad.ini";
    c.make(file);
    struct stat was {};
    ::lstat(file.c_str(), &was);
    ::alarm(20);  // a read that waits on a FIFO ends the test here
    IniFileStore store(d.path);
    EXPECT_EQ(store.read("sad", "player1", "bank"), std::nullopt) << c.what;
    // Once the file is known to be unusable, writes are refused at once instead of being queued.
    EXPECT_FALSE(store.write("sad", "player1", "bank", "1")) << c.what;
    // The reason names what the path leads to: the link's target when there is one, otherwise
    // sad.ini itself.
    const std::string named = c.named.empty() ? file : c.named == "fifo" ? file + ".fifo" : c.named;
    EXPECT_EQ(store.flush(), named + ": not a regular file") << c.what;
    ::alarm(0);
    struct stat is {};
    ::lstat(file.c_str(), &is);
    // lstat looks at the name itself, so the matching mode and inode show the store neither
    // replaced it nor followed it into a change.
    EXPECT_EQ(is.st_mode, was.st_mode) << c.what;
    EXPECT_EQ(is.st_ino, was.st_ino) << c.what;
  }
}

TEST(PlayerFile, ASymbolicLinkIsWrittenThroughAndKept) {
  TempDir d;
  ::mkdir((d / "data").c_str(), 0700);
  put(d / "data/real.ini", "[player1]\nbank=1\n");
  ASSERT_EQ(::symlink("data/real.ini", (d / "sad.ini").c_str()), 0);
  // A link to a file not made yet: the first save makes it, folder and all.
  TempDir e;
  ASSERT_EQ(::symlink("later/real.ini", (e / "sad.ini").c_str()), 0);
  for (const TempDir* t : {&d, &e}) {
    IniFileStore store(t->path);
    store.write("sad", "player1", "bank", "2");
    ASSERT_EQ(store.flush(), std::nullopt);
  }
  // readlink does not add a terminator. The zeroed buffer and sizeof − 1 keep target a C string.
  char target[256] = {};
  ASSERT_GT(::readlink((d / "sad.ini").c_str(), target, sizeof target - 1), 0);
  // The link still names the same target, so the save wrote through the link and did not put a
  // regular file in its place.
  EXPECT_STREQ(target, "data/real.ini");
  EXPECT_EQ(slurp(d / "data/real.ini"), "[player1]\nbank=2\n");
  // The new file was made in the target's folder and nothing was left there.
  EXPECT_EQ(entries(d / "data"), std::set<std::string>{"real.ini"});
  EXPECT_EQ(slurp(e / "later/real.ini"), "[player1]\nbank=2\n");
  struct stat st {};
  ASSERT_EQ(::lstat((e / "sad.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(PlayerFile, RandomBytesAndOversizedFilesDoNoHarm) {
  TempDir d;
  const std::string file = d / "sad.ini";
  // A fixed seed makes the noise the same on every run, so a failure can be reproduced.
  std::mt19937 rng(7);
  std::string noise(1 << 20, '\0');
  for (char& c : noise) c = static_cast<char>(rng());
  put(file, noise);
  {
    IniFileStore store(d.path);
    // Reading every slot makes the parser walk the whole noise before anything is written.
    for (int n = 1; n <= 6; ++n) (void)store.read("sad", "player" + std::to_string(n), "bank");
    store.write("sad", "player1", "bank", "42");
    store.write("sad", "player1", "currentplayer", "Kim");
    ASSERT_EQ(store.flush(), std::nullopt);
  }
  const std::string after = slurp(file);
  // The save keeps the unparseable bytes as they were and adds its section after them.
  EXPECT_EQ(after.substr(0, noise.size()), noise);
  IniFileStore again(d.path);
  EXPECT_EQ(again.read("sad", "player1", "bank"), "42");
  EXPECT_EQ(again.read("sad", "player1", "currentplayer"), "Kim");

  // Larger than any file of player records: not read, and so not replaced.
  TempDir big;
  const std::string huge = big / "sad.ini";
  put(huge, "");
  // truncate makes a sparse file just over the limit without writing its bytes.
  ASSERT_EQ(::truncate(huge.c_str(), IniFileStore::kMaxFileBytes + 1), 0);
  IniFileStore store(big.path);
  EXPECT_EQ(store.read("sad", "player1", "bank"), std::nullopt);
  // An oversized file is never read, so the flush cannot replace it and gives this reason instead.
  EXPECT_EQ(store.flush(), huge + ": too large for a file of player records (over 64 MB)");
}

TEST(StoreLock, OneHolderPerFileAndFreedWhenTheHolderEnds) {
  TempDir d;
  const std::string file = d / "config/sad.ini";  // the folder does not exist yet
  StoreLock a, b, c;
  // The lock file is file + ".lock". The acquire succeeds though the config folder did not exist
  // beforehand.
  ASSERT_EQ(a.acquire(file), StoreLock::Result::Held) << a.error();
  EXPECT_EQ(a.lockPath(), file + ".lock");
  // Two StoreLocks in one process still exclude each other.
  EXPECT_EQ(b.acquire(file), StoreLock::Result::Busy);
  // Another name for the same file shares its lock.
  ASSERT_EQ(::symlink("config/sad.ini", (d / "alias.ini").c_str()), 0);
  // The link resolves to the same file, so its lock is the same lock.
  EXPECT_EQ(c.acquire(d / "alias.ini"), StoreLock::Result::Busy);
  a.release();
  EXPECT_EQ(b.acquire(file), StoreLock::Result::Held);
  b.release();

  // A holder killed outright leaves nothing behind.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t pid = ::fork();
  // The child holds the lock and then waits forever. The pipe tells the parent the moment the lock
  // is held, with no sleep involved.
  if (pid == 0) {
    StoreLock held;
    const char r = held.acquire(file) == StoreLock::Result::Held ? '1' : '0';
    [[maybe_unused]] ssize_t n = ::write(ready[1], &r, 1);
    for (;;) ::pause();
  }
  char r = 0;
  ASSERT_EQ(::read(ready[0], &r, 1), 1);
  EXPECT_EQ(r, '1');
  EXPECT_EQ(a.acquire(file), StoreLock::Result::Busy);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  // SIGKILL allows no cleanup, yet the lock is free once the child is gone.
  EXPECT_EQ(a.acquire(file), StoreLock::Result::Held);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(StoreLock, ASecondHolderIsFoundWhateverBecomesOfTheLockFile) {
  struct Case {
    const char* what;
    std::function<void(const std::string& lock)> before, during;
  };
  // "before" spoils the lock path before the first acquire, which must still succeed. "during"
  // spoils it while held, and the second acquire must still see Busy.
  const Case cases[] = {
      {"deleted", nullptr, [](const std::string& l) { ::unlink(l.c_str()); }},
      {"replaced", nullptr,
       [](const std::string& l) {
         ::unlink(l.c_str());
         put(l, "");
       }},
      {"a folder", [](const std::string& l) { ::mkdir(l.c_str(), 0700); }, nullptr},
      {"a FIFO", [](const std::string& l) { ::mkfifo(l.c_str(), 0600); }, nullptr},
  };
  for (const Case& c : cases) {
    TempDir d;
    const std::string file = d / "sad.ini";
    if (c.before) c.before(file + ".lock");
    StoreLock first, second;
    ASSERT_EQ(first.acquire(file), StoreLock::Result::Held) << c.what << ": " << first.error();
    if (c.during) c.during(file + ".lock");
    EXPECT_EQ(second.acquire(file), StoreLock::Result::Busy) << c.what;
    first.release();
    EXPECT_EQ(second.acquire(file), StoreLock::Result::Held) << c.what;
  }
  // The lock file a copy makes is the user's alone.
  TempDir d;
  StoreLock lock;
  const mode_t mask = ::umask(022);
  ASSERT_EQ(lock.acquire(d / "sad.ini"), StoreLock::Result::Held);
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat((d / "sad.ini.lock").c_str(), &st), 0);
  // The umask alone would allow 0644. The lock file is 0600 all the same.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(CopySocket, ANameHeldByAnotherUserIsToldNothing) {
  // Peers are told apart by their user.
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  // With a socketpair the peer is this process, so only its own uid matches.
  EXPECT_TRUE(posix::peerIsUser(pair[0], ::getuid()));
  EXPECT_FALSE(posix::peerIsUser(pair[0], ::getuid() + 1));
  ::close(pair[0]);
  ::close(pair[1]);
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can hold a name as another user";

  // Another user takes the name first and listens, as a local attacker
  // would: this user's copy is not fooled into taking it for a copy of its
  // own, sends it nothing, and plays on the file lock alone.
  TempDir d;
  const std::string file = d / "sad.ini";
  const std::string name = posix::copySocketName(file + ".lock");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The child takes the name as the unprivileged id. Exit code 1 means it could not switch, and
    // the parent's read then fails.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
    const posix::CopyName held = posix::claimCopyName(name);
    const char r = held.hold == posix::CopyName::Hold::Ours ? '1' : '0';
    [[maybe_unused]] ssize_t n = ::write(ready[1], &r, 1);
    for (;;) ::pause();
  }
  char r = 0;
  ASSERT_EQ(::read(ready[0], &r, 1), 1);
  ASSERT_EQ(r, '1');
  // The name is already held by a different user, and claiming it again says so instead of taking
  // it over.
  EXPECT_EQ(posix::claimCopyName(name).hold, posix::CopyName::Hold::OtherUsers);
  EXPECT_EQ(posix::connectToCopy(name), -1);
  StoreLock lock, second;
  EXPECT_EQ(lock.acquire(file), StoreLock::Result::Held);
  // The lock is held all the same, but error() explains the socket trouble and no call socket is
  // handed out.
  EXPECT_NE(lock.error(), "");
  EXPECT_EQ(lock.takeCallSocket(), -1);
  EXPECT_EQ(second.acquire(file), StoreLock::Result::Busy);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(UserFolders, OneRuleForEveryFile) {
  struct Saved {
    std::string name;
    std::optional<std::string> value;
  };
  // The four variables are saved here and put back at the end. No ASSERT comes before that, so the
  // restore is reached.
  std::vector<Saved> saved;
  for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
    const char* now = std::getenv(v);
    saved.push_back({v, now ? std::optional<std::string>(now) : std::nullopt});
  }
  TempDir home;
  ::setenv("HOME", home.path.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", "/elsewhere/config", 1);
  ::setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: not used
  ::unsetenv("XDG_CACHE_HOME");
  using posix::UserFolder;
  EXPECT_EQ(posix::userFolder(UserFolder::Config), "/elsewhere/config");
  EXPECT_EQ(posix::userFolder(UserFolder::Data), home.path + "/.local/share");
  EXPECT_EQ(posix::userFolder(UserFolder::Cache), home.path + "/.cache");
  // A HOME that is not a folder, or not set, gives way to the account's home.
  ::setenv("HOME", (home / "missing").c_str(), 1);
  const passwd* pw = ::getpwuid(::getuid());
  // The account's home from the password database. The fallback uses it only when it is absolute
  // and the user may write and search it, otherwise there is no folder.
  const std::string account = pw && pw->pw_dir ? pw->pw_dir : "";
  const bool accountUsable = !account.empty() && account[0] == '/' &&
                             ::access(account.c_str(), W_OK | X_OK) == 0;
  for (const bool set : {true, false}) {
    if (!set) ::unsetenv("HOME");
    const auto data = posix::userFolder(UserFolder::Data);
    if (accountUsable)
      EXPECT_EQ(data, (account == "/" ? "" : account) + "/.local/share");
    else
      EXPECT_EQ(data, std::nullopt);
  }
  for (const Saved& s : saved)
    if (s.value)
      ::setenv(s.name.c_str(), s.value->c_str(), 1);
    else
      ::unsetenv(s.name.c_str());
}

}  // namespace
}  // namespace zv::store
