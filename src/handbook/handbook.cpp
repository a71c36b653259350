// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "handbook/handbook.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <map>

#include "rules/rules.h"

// The returns, built into the program beside this text.
static void initReturns() { Q_INIT_RESOURCE(zv_returns); }

namespace zv::handbook {

namespace {

// Builds a block of the paragraph kind that carries only text; its list of rows stays empty.
Block paragraph(const QString& text) { return {Block::Kind::Paragraph, text, {}}; }
// Builds a block of the rows kind that carries only rows; its text stays empty.
Block rows(std::vector<Row> r) { return {Block::Kind::Rows, {}, std::move(r)}; }

// The symbols' names as the game's texts name them.
QString symbolTitle(rules::Symbol s) {
  // Each symbol maps to its name in the "Handbook" context, so a translation of the handbook
  // renames the symbols in every page that calls this.
  switch (s) {
    case rules::Symbol::Mace: return QCoreApplication::translate("Handbook", "Mace");
    //: A pavilion, the tent of a tournament.
    case rules::Symbol::Tent: return QCoreApplication::translate("Handbook", "Tent");
    case rules::Symbol::Banner: return QCoreApplication::translate("Handbook", "Banner");
    case rules::Symbol::Lion: return QCoreApplication::translate("Handbook", "Lion");
    case rules::Symbol::Knight: return QCoreApplication::translate("Handbook", "Knight");
    case rules::Symbol::Helmet: return QCoreApplication::translate("Handbook", "Helmet");
    //: The card symbols K, Q, J and 9 of the reels.
    case rules::Symbol::King: return QCoreApplication::translate("Handbook", "King");
    case rules::Symbol::Queen: return QCoreApplication::translate("Handbook", "Queen");
    case rules::Symbol::Jack: return QCoreApplication::translate("Handbook", "Jack");
    case rules::Symbol::Nine: return QCoreApplication::translate("Handbook", "Nine");
    case rules::Symbol::Castle: return QCoreApplication::translate("Handbook", "Castle");
    case rules::Symbol::Shield: return QCoreApplication::translate("Handbook", "Shield");
  }
  // Reached only by a value outside the listed symbols; the caller then gets an empty title rather
  // than a crash.
  return {};
}

// How often each multiplier of a free spin is drawn, in draws of 25.
std::map<int, int> multiplierDraws() {
  // Walks every draw number from 1 to rules::kMultiplierDraws and counts the multiplier each one
  // gives, so the map's counts always add up to kMultiplierDraws; a multiplier that no draw gives
  // has no key at all.
  std::map<int, int> counts;
  for (int r = 1; r <= rules::kMultiplierDraws; ++r) ++counts[rules::multiplierForDraw(r).multiplier];
  return counts;
}

// The payout levels as the options window offers them, from the tightest.
struct Level {
  // Names go through QT_TRANSLATE_NOOP so that they are collected for translation in the
  // "Handbook" context while staying plain C strings; howToPlay translates them with that same
  // context when it builds the rows.
  const char* name;
  int16_t machinepay;
};
// The order, Tight then Loose then Looser, must match the order of the three returns that
// howToPlay pairs with them by index.
constexpr std::array<Level, 3> kLevels = {{{QT_TRANSLATE_NOOP("Handbook", "Tight"), 4},
                                           {QT_TRANSLATE_NOOP("Handbook", "Loose"), 2},
                                           {QT_TRANSLATE_NOOP("Handbook", "Looser"), 1}}};

// Zero or a negative chance reads "never"; any other p is taken as (n - 1) / n and n is found by
// rounding 1 / (1 - p) to the nearest whole number.
QString chance(double p) {
  if (p <= 0) return QCoreApplication::translate("Handbook", "never");
  // p is (n - 1) / n.
  const int n = static_cast<int>(1.0 / (1.0 - p) + 0.5);
  //: A chance as a fraction: "with a chance of 3/4".
  return QCoreApplication::translate("Handbook", "with a chance of %1/%2").arg(n - 1).arg(n);
}

}  // namespace

Returns returns() {
  // Every field starts as "?", which is what the handbook shows for any return it cannot read.
  Returns r{QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
  // The static initialiser runs the comma expression only on the first call, so the resource is
  // registered once however often the returns are read.
  static const bool registered = (initReturns(), true);
  (void)registered;
  QFile f(QStringLiteral(":/handbook/returns.txt"));
  // A file that cannot be opened leaves all three returns as "?".
  if (!f.open(QIODevice::ReadOnly)) return r;
  const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  // Only the first three lines count, in the order tight, loose, looser; trimming drops spaces and
  // a carriage return left by a CRLF file. With fewer than three lines all three stay "?".
  if (lines.size() >= 3) r = {lines[0].trimmed(), lines[1].trimmed(), lines[2].trimmed()};
  return r;
}

QString plain(QString text) {
  // The pattern is compiled once. It removes every tag, from "<" to the next ">", before any
  // entity is decoded, so a "&lt;" in the text never turns into a tag that gets stripped.
  static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
  text.remove(tags);
  text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  // "&amp;" is decoded last, so "&amp;lt;" becomes the literal "&lt;" and not "<". Example:
  // "<b>COINS</b> &amp; more" becomes "COINS & more".
  text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return text;
}

// Pages are pushed in reading order, and several steps below add rows to pages.back(), so a new
// page must not be pushed between a page and the rows that belong to it.
std::vector<Section> howToPlay() {
  std::vector<Section> pages;

  // The 15, 5000 and 50000 credits are literals written into this text; nothing from rules
  // supplies them.
  pages.push_back(
      {QCoreApplication::translate("Handbook", "The machine"),
       {paragraph(QCoreApplication::translate(
            "Handbook",
            "Zuruv Valdoran is a slot machine with five reels of three rows each and "
            "%1 paylines. It is played with credits you insert yourself: one credit is "
            "one cent of play money, and nothing here is ever real money.")
                      .arg(rules::kLines)),
        paragraph(QCoreApplication::translate(
            "Handbook",
            "Insert credits with <b>COINS</b> (%1 credits a press) or <b>Fast Money</b> "
            "(%2 credits, as long as the credits come to at most %3 with them).")
                      .arg(15)
                      .arg(5000)
                      .arg(50000))}});

  // This page carries a third value, "pays"; the table of pays is added to it just below, not
  // inside this call.
  pages.push_back(
      {QCoreApplication::translate("Handbook", "Lines and bets"),
       {paragraph(QCoreApplication::translate(
            "Handbook",
            "The <b>PLAY</b> buttons choose how many lines a spin plays: 1, 5, 10, 15 or "
            "20. A <b>BET</b> button sets the bet per line (1, 2, 3, 5, 10 or 20 credits) "
            "and spins. A spin costs the bet per line times the lines played; when that "
            "is more than your credits, the machine says \"Not enough credit !\" and does "
            "not spin. The space bar spins again at the last bet.")),
        paragraph(QCoreApplication::translate(
            "Handbook",
            "A played line pays when the same symbol stands on it on the first three reels "
            "from the left (three of a kind), on the fourth too (four of a kind) or on all "
            "five (five of a kind). Pays are in credits for each credit bet per line:"))},
       "pays"});

  std::vector<Row> pays;
  // Only the first rules::kLineSymbols values of the symbol enumeration are line symbols; kPays
  // holds, for each one, the pays for three, four and five of a kind in that order.
  for (int i = 0; i < rules::kLineSymbols; ++i) {
    const auto s = static_cast<rules::Symbol>(i);
    const auto& p = rules::kPays[static_cast<size_t>(i)];
    pays.push_back(
        {symbolTitle(s),
         //: The pays of a symbol for three, four and five of a kind.
         QCoreApplication::translate("Handbook", "three %1, four %2, five %3")
             .arg(p[0])
             .arg(p[1])
             .arg(p[2]),
         QString::fromLatin1(rules::symbolName(s))});
  }
  // Must follow the "Lines and bets" push directly, because pages.back() is the page that gets the
  // table.
  pages.back().blocks.push_back(rows(std::move(pays)));

  std::vector<Row> special;
  special.push_back(
      {symbolTitle(rules::Symbol::Shield),
       QCoreApplication::translate("Handbook",
                                   "The wild symbol: on every line through it, it stands in "
                                   "for whichever line symbol makes the line pay."),
       QStringLiteral("Shield")});
  QStringList scatter;
  // kScatterMultiples is indexed by the number of Castles; a count whose multiple is zero pays
  // nothing and is left out of the list. For example, if only 3, 4 and 5 Castles pay, the list
  // starts at "3 Castles".
  for (int n = 2; n <= 5; ++n)
    if (const int m = rules::kScatterMultiples[static_cast<size_t>(n)]; m > 0)
      //: What n Castles pay, in multiples of the stake: "3 Castles: 5 x".
      scatter << QCoreApplication::translate("Handbook", "%1 Castles: %2 x").arg(n).arg(m);
  special.push_back(
      {symbolTitle(rules::Symbol::Castle),
       QCoreApplication::translate("Handbook",
                                   "The scatter: Castles pay wherever they stand, on any "
                                   "line or none, in multiples of the whole stake (%1). "
                                   "Three or more start a free-spin run.")
           .arg(scatter.join(QStringLiteral(", "))),
       QStringLiteral("Castle")});
  pages.push_back({QCoreApplication::translate("Handbook", "The Shield and the Castle"),
                   {rows(std::move(special))}});

  const std::map<int, int> draws = multiplierDraws();
  // A multiplier that no draw gives reads as 0 draws instead of failing the lookup.
  auto drawn = [&](int m) {
    const auto it = draws.find(m);
    return it == draws.end() ? 0 : it->second;
  };
  // QString::arg replaces every copy of the lowest-numbered marker, so both "%1" in the first
  // paragraph receive kFreeSpinsPerAward. In the second paragraph drawn(0) counts the draws that
  // keep the earlier multiplier, and %6 is the total number of draws.
  pages.push_back(
      {QCoreApplication::translate("Handbook", "Free-spin runs and their multipliers"),
       {paragraph(QCoreApplication::translate(
            "Handbook",
            "Three or more Castles start a run of %1 free spins, the spin that started it "
            "counted among them; three or more Castles during a run add %1 more. The run "
            "plays itself at the same bet and lines, a spin every four seconds, and only "
            "the spin that started it is paid for. Its wins are added up in the run's "
            "total instead of your credits.")
                      .arg(rules::kFreeSpinsPerAward)),
        paragraph(QCoreApplication::translate(
            "Handbook",
            "Each later spin of a run draws a multiplier, shown as a badge on every "
            "Shield: x10 with a chance of %1/%6, x5 %2/%6, x3 %3/%6 and x2 %4/%6; "
            "otherwise (%5/%6) the multiplier stays as it was. A win in which a Shield "
            "takes part is multiplied by it.")
                      .arg(drawn(10))
                      .arg(drawn(5))
                      .arg(drawn(3))
                      .arg(drawn(2))
                      .arg(drawn(0))
                      .arg(rules::kMultiplierDraws)),
        paragraph(QCoreApplication::translate(
            "Handbook",
            "When the run is over, <b>TAKE WIN</b> pays its total into your credits. While "
            "a run plays, the options and the History cannot be opened, and once it has "
            "played two spins neither can the pay table nor the About window; exit always "
            "works."))}});

  pages.push_back(
      {QCoreApplication::translate("Handbook", "Double up"),
       {paragraph(QCoreApplication::translate(
            "Handbook",
            "After a winning spin (and after <b>TAKE WIN</b> of a run), <b>DOUBLE UP</b> "
            "lets you gamble the win on a card that is about to be drawn. Guess its colour "
            "with <b>Red</b> or <b>Black</b> to double the amount at risk, or its suit to "
            "quadruple it; a wrong guess loses it. Guess again as long as you are right, "
            "and take the amount into your credits with <b>Take Win</b> whenever you "
            "like."))}});

  // Read from the resource each time the pages are built; a resource that cannot be read gives "?"
  // for every level.
  const Returns r = returns();
  const QString byLevel[3] = {r.tight, r.loose, r.looser};
  std::vector<Row> levels;
  // Index i links kLevels[i] to byLevel[i]. The level's name goes back through translate with the
  // context it was marked with by QT_TRANSLATE_NOOP.
  for (size_t i = 0; i < kLevels.size(); ++i)
    levels.push_back(
        {QCoreApplication::translate("Handbook", kLevels[i].name),
         //: A payout level: how often a large win is drawn again, and the machine's
         //: return to player at twenty lines.
         QCoreApplication::translate("Handbook", "a large win is drawn again %1; returns %2")
             .arg(chance(rules::redrawProbability(kLevels[i].machinepay)), byLevel[i]),
         {}});
  pages.push_back(
      {QCoreApplication::translate("Handbook", "Payout levels"),
       {paragraph(QCoreApplication::translate(
            "Handbook",
            "The payout level is yours to choose in the options. The tighter it is, the "
            "more often a spin that would win more than 1.9 times its stake is thrown away "
            "and drawn again. Over many spins at twenty lines the machine returns, of "
            "every credit staked, exactly:")),
        rows(std::move(levels)),
        paragraph(QCoreApplication::translate(
            "Handbook",
            "At Looser it returns more than it takes, on average; any single evening may "
            "go either way."))}});

  pages.push_back(
      {QCoreApplication::translate("Handbook", "Six player slots and their statistics"),
       {paragraph(QCoreApplication::translate(
            "Handbook",
            "The machine keeps six player slots. Each keeps a name, its payout level, "
            "reel speed and win counter, and its running totals. The game starts with "
            "slot 1; choose another in the options (<b>Options</b> in the menu bar), "
            "where you also name the slot and set its payout level, reel speed and win "
            "counter, and where \"640 X 480 Large\" draws the game larger.")),
        paragraph(QCoreApplication::translate(
            "Handbook",
            "The options show the slot's statistics: games played, total wagered, total "
            "won, winning or losing so far, the share returned to the player and the total "
            "invested (credits inserted). Resetting a slot asks first, then clears its "
            "credits and totals and its history.")),
        paragraph(QCoreApplication::translate(
            "Handbook",
            "<b>History</b> shows the slot's last games: the reels as they stopped, the "
            "lines that paid, the gambles that followed and the credits after each game. "
            "<b>Sound</b> mutes the game or sets its loudness; <b>View</b> puts it in full "
            "screen."))}});

  pages.push_back(
      {QCoreApplication::translate("Handbook", "Where your records live"),
       {paragraph(QCoreApplication::translate(
            "Handbook",
            "The game saves the live slot every time it comes to rest, so closing it at "
            "any moment costs nothing: a spin or a card in progress finishes first, and a "
            "free-spin run plays out and is paid."))}});
  // Adds the file table to the "Where your records live" page that was just pushed.
  pages.back().blocks.push_back(rows({
      {QStringLiteral("$XDG_CONFIG_HOME/sad.ini"),
       QCoreApplication::translate(
           "Handbook",
           "the six player slots (in ~/.config when XDG_CONFIG_HOME is not set)"),
       {}},
      {QStringLiteral("$XDG_CONFIG_HOME/zuruv-valdoran/settings.ini"),
       QCoreApplication::translate("Handbook", "the sound and whether the game fills the screen"),
       {}},
      {QStringLiteral("$XDG_DATA_HOME/zuruv-valdoran/history/"),
       QCoreApplication::translate(
           "Handbook",
           "the last games of each slot (in ~/.local/share when XDG_DATA_HOME is not set)"),
       {}},
      {QStringLiteral("$XDG_CACHE_HOME/zuruv-valdoran/"),
       QCoreApplication::translate(
           "Handbook", "pictures drawn once and kept, always safe to delete (in ~/.cache)"),
       {}},
  }));
  return pages;
}

// Two pages: keys that play the game, then keys for the menus and windows, each one a single table
// of rows.
std::vector<Section> keys() {
  std::vector<Row> game = {
      {QCoreApplication::translate("Handbook", "Space"),
       QCoreApplication::translate("Handbook", "spins again at the last bet"), {}},
      {QCoreApplication::translate("Handbook", "Tab, Shift+Tab"),
       QCoreApplication::translate("Handbook",
                                   "go from button to button among those you can press now"),
       {}},
      {QCoreApplication::translate("Handbook", "Enter"),
       QCoreApplication::translate("Handbook",
                                   "presses the button with the focus (the black and white "
                                   "ring)"),
       {}},
  };
  std::vector<Row> menus = {
      {QCoreApplication::translate("Handbook", "Alt+underlined letter"),
       QCoreApplication::translate("Handbook",
                                   "opens that menu or runs that command: Alt+A About, Alt+P "
                                   "the pay table, Alt+E exit, Alt+H History, Alt+S Sound, "
                                   "Alt+V View, Alt+L Help"),
       {}},
      {QCoreApplication::translate("Handbook", "F10, or Alt alone"),
       QCoreApplication::translate("Handbook",
                                   "goes to the menu bar: the arrow keys go from command to "
                                   "command, Enter runs one, Escape goes back to the game"),
       {}},
      {QCoreApplication::translate("Handbook", "F1"),
       QCoreApplication::translate("Handbook", "opens this handbook"), {}},
      {QCoreApplication::translate("Handbook", "F11"),
       QCoreApplication::translate("Handbook", "full screen, or back to a window"), {}},
      {QCoreApplication::translate("Handbook", "Escape"),
       QCoreApplication::translate("Handbook",
                                   "leaves full screen; closes the pay table and this "
                                   "handbook"),
       {}},
      {QCoreApplication::translate("Handbook", "Ctrl+Q"),
       QCoreApplication::translate("Handbook",
                                   "ends the game as exit does, at any moment: what is in "
                                   "play is settled and saved first"),
       {}},
  };
  // The pages are built as a list here, in the order the sections appear.
  return {{QCoreApplication::translate("Handbook", "Playing"), {rows(std::move(game))}},
          {QCoreApplication::translate("Handbook", "Menus and windows"),
           {rows(std::move(menus))}}};
}

}  // namespace zv::handbook
