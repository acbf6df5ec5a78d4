/*
 * Sets up a phone at the start of a chosen stage, with the score, coins and upgrades that a
 * typical run has by then. A table holds one row per stage in playing order; a row is turned into
 * a Progress, the phone is launched with it and waits out the splash, and only then is the stage
 * entered. The same table supplies the progress for a fully unlocked game.
 */
#include "playthrough/arrival.hpp"

#include <algorithm>

#include "shell/progress.hpp"
#include "shell/stage_flow.hpp"

namespace tumbra {
namespace {

struct Arrival {
  StageId stage;
  double score;
  int coins;
  int magnetLevel;
  int nullifierLevel;
  int shootingRateLevel;
  int armorLevel;
};

// The medians of what the campaign notes, over the runs that docs/campaign.md describes.
// clang-format off
constexpr std::array<Arrival, 27> arrivals{{
    {{1, 1}, 0, 0, 0, 0, 0, 0},
    {{1, 2}, 57, 108, 1, 0, 0, 0},
    {{1, 3}, 164, 254, 1, 1, 0, 0},
    {{1, 4}, 286, 118, 1, 1, 1, 1},
    {{1, 5}, 412, 372, 1, 1, 1, 1},
    {{1, 6}, 632, 668, 1, 1, 1, 1},
    {{2, 1}, 1198, 402, 1, 1, 2, 1},
    {{2, 2}, 1459, 738, 1, 1, 2, 1},
    {{2, 3}, 1720, 476, 1, 1, 2, 2},
    {{2, 4}, 2017, 426, 2, 1, 2, 2},
    {{2, 5}, 2382, 380, 2, 2, 2, 2},
    {{2, 6}, 2845, 794, 2, 2, 2, 2},
    {{3, 1}, 3265, 794, 2, 2, 2, 2},
    {{3, 2}, 3802, 1198, 2, 2, 2, 2},
    {{3, 3}, 4348, 1590, 2, 2, 2, 2},
    {{3, 4}, 4905, 500, 2, 2, 3, 2},
    {{3, 6}, 5530, 876, 2, 2, 3, 2},
    {{4, 1}, 5530, 1660, 2, 2, 3, 2},
    {{4, 2}, 6278, 592, 2, 2, 3, 3},
    {{4, 3}, 7099, 934, 2, 2, 3, 3},
    {{4, 4}, 7886, 1228, 2, 2, 3, 3},
    {{4, 6}, 8904, 810, 3, 2, 3, 3},
    {{5, 1}, 13137, 96, 3, 2, 3, 3},
    {{5, 2}, 14423, 518, 3, 2, 3, 3},
    {{5, 3}, 14843, 510, 3, 2, 3, 3},
    {{5, 4}, 18910, 112, 3, 2, 3, 3},
    {{5, 5}, 18911, 502, 3, 2, 3, 3},
}};
// clang-format on

Progress progressOf(const Arrival& arrival) {
  // The hero's level is derived from the score, and a score equal to a threshold already counts as
  // reaching it. The loop ends only once xpOfLevel exceeds the score.
  int dudeLevel = 1;
  while (arrival.score >= xpOfLevel(dudeLevel + 1)) ++dudeLevel;
  return {.highest = arrival.stage,
          .current = arrival.stage,
          .bestScore = arrival.score,
          .dudeLevel = dudeLevel,
          .coinCount = arrival.coins,
          .magnetLevel = arrival.magnetLevel,
          .nullifierLevel = arrival.nullifierLevel,
          .shootingRateLevel = arrival.shootingRateLevel,
          .armorLevel = arrival.armorLevel};
}

}  // namespace

// Takes the upgrades and score of the last row, but replaces its 502 coins with 5000; the current
// stage stays {5, 5}.
Progress unlockedProgress() {
  Progress progress = progressOf(arrivals.back());
  progress.highest = creditsStage;
  progress.coinCount = 5000;
  return progress;
}

std::unique_ptr<Phone> arriveAt(StageId stage, bool isKurt, std::uint64_t seed) {
  // A stage without a row, such as {3, 5}, gives the index 27, and at() below then throws.
  const auto row = static_cast<std::size_t>(std::ranges::find(arrivals, stage, &Arrival::stage) -
                                            arrivals.begin());
  auto phone = std::make_unique<Phone>(Launch{progressOf(arrivals.at(row)), isKurt, seed});
  phone->wait(splashTime);
  // The factor is not part of Progress, so it is set by hand from the row before: {4, 1} takes it
  // from {3, 6}. The first stage keeps the launch value.
  if (row > 0) {
    phone->game().hero.enemyHealthFactor = enemyHealthFactorAfter(arrivals.at(row - 1).stage);
  }
  // Comes last, so that the factor is already in place.
  main(phone->scene());
  return phone;
}

}  // namespace tumbra
