// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reels spin and come to rest one after another on the drawn stops.
#include "game/valdoran.h"

namespace zv {

namespace {
// The speed levels the options offer; any other stored value moves like the
// nearest level above it (the slowest for anything above 10), so every reel
// still ends on its target and no frame sleeps longer than at level 5.
struct Pace {
  int16_t speed;
  int32_t step;
};
Pace paceFor(int16_t reelspeed) {
  if (reelspeed <= 1) return {1, 1000};
  if (reelspeed <= 2) return {2, 800};
  if (reelspeed <= 4) return {4, 600};
  if (reelspeed <= 8) return {8, 400};
  return {10, 200};
}
}  // namespace

void Valdoran::animateReels() {
  Draw& draw = state_.draw;
  EventLoop& loop = program_.platform.loop;
  const Pace pace = paceFor(totals().reelspeed);
  const int32_t S = pace.step;
  draw.phasedelay = {13, 15, 17, 18};
  draw.phasedelay5 = 19;
  auto sleepPhase = [&](int p) {
    loop.sleep((p < 5 ? draw.phasedelay[p - 1] : draw.phasedelay5) + pace.speed);
  };

  Control* strip[6] = {nullptr, &ui.reel1, &ui.reel2, &ui.reel3, &ui.reel4, &ui.reel5};
  int32_t settle = 0;

  // A program that is ending shows no more spins: the reels stand on their
  // stops at once.
  if (loop.gate().hurrying()) {
    for (int r = 1; r <= 5; ++r) strip[r]->setTop(draw.reeltops[r]);
    return;
  }

  auto stopSound = [&](int reel, bool scatterAllowed) {
    playsound(Snd::sndreelstop);
    if (draw.spin.scattercell[reel] != 0 && scatterAllowed)
      playsound(static_cast<Snd>(static_cast<int>(Snd::sndscatter1) + reel - 1));
  };

  // Phase 1: all reels spin, reel 1 leads.
  for (int pass = 0; pass < 2; ++pass) {
    for (int32_t y = -32400; y <= draw.reeltops[1]; y += S) {
      strip[1]->setTop(y + 600);
      for (int r = 2; r <= 5; ++r) strip[r]->setTop(y);
      sleepPhase(1);
    }
  }
  settle = 0;
  stopSound(1, true);

  // Phases 2 to 5: reel p leads while reel p - 1 glides back onto its stop.
  for (int lead = 2; lead <= 5; ++lead) {
    for (int pass = 0; pass < 2; ++pass) {
      for (int32_t y = draw.reeltops[lead] - 4050; y <= draw.reeltops[lead]; y += S) {
        if (settle < 600) {
          settle += 60;
          strip[lead - 1]->setTop(draw.reeltops[lead - 1] + 600 - settle);
        }
        strip[lead]->setTop(y + 600);
        for (int r = lead + 1; r <= 5; ++r) strip[r]->setTop(y);
        sleepPhase(lead);
      }
    }
    settle = 0;
    // Reels 4 and 5 sound their Castle only when the spin shows two or more.
    stopSound(lead, lead < 4 || draw.spin.scattercount >= 2);
  }

  // Final settle of reel 5.
  for (int32_t counter = 0; counter <= 600; counter += 50) {
    strip[5]->setTop(draw.reeltops[5] + 600 - counter);
    loop.sleep(pace.speed + 9);
  }
}

}  // namespace zv
