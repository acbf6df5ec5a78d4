#include "playthrough/arrival.hpp"

#include <algorithm>

#include "playthrough/view.hpp"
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
    {{1, 2}, 57, 106, 1, 0, 0, 0},
    {{1, 3}, 164, 254, 1, 1, 0, 0},
    {{1, 4}, 286, 112, 1, 1, 1, 1},
    {{1, 5}, 412, 374, 1, 1, 1, 1},
    {{1, 6}, 632, 668, 1, 1, 1, 1},
    {{2, 1}, 1200, 406, 1, 1, 2, 1},
    {{2, 2}, 1461, 736, 1, 1, 2, 1},
    {{2, 3}, 1720, 478, 1, 1, 2, 2},
    {{2, 4}, 1993, 418, 2, 1, 2, 2},
    {{2, 5}, 2352, 370, 2, 2, 2, 2},
    {{2, 6}, 2809, 774, 2, 2, 2, 2},
    {{3, 1}, 3231, 774, 2, 2, 2, 2},
    {{3, 2}, 3763, 1190, 2, 2, 2, 2},
    {{3, 3}, 4328, 1582, 2, 2, 2, 2},
    {{3, 4}, 4906, 496, 2, 2, 3, 2},
    {{3, 6}, 5531, 864, 2, 2, 3, 2},
    {{4, 1}, 5531, 1640, 2, 2, 3, 2},
    {{4, 2}, 6279, 566, 2, 2, 3, 3},
    {{4, 3}, 7100, 914, 2, 2, 3, 3},
    {{4, 4}, 7853, 1194, 2, 2, 3, 3},
    {{4, 6}, 8844, 732, 3, 2, 3, 3},
    {{5, 1}, 12976, 106, 3, 2, 3, 3},
    {{5, 2}, 14058, 494, 3, 2, 3, 3},
    {{5, 3}, 14476, 494, 3, 2, 3, 3},
    {{5, 4}, 18400, 108, 3, 2, 3, 3},
    {{5, 5}, 18402, 500, 3, 2, 3, 3},
}};
// clang-format on

Progress progressOf(const Arrival& arrival) {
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

Progress unlockedProgress() {
  Progress progress = progressOf(arrivals.back());
  progress.highest = creditsStage;
  progress.coinCount = 5000;
  return progress;
}

std::unique_ptr<Phone> arriveAt(StageId stage, bool isKurt, std::uint64_t seed) {
  const auto row = static_cast<std::size_t>(std::ranges::find(arrivals, stage, &Arrival::stage) -
                                            arrivals.begin());
  auto phone = std::make_unique<Phone>(Launch{progressOf(arrivals.at(row)), isKurt, seed});
  phone->wait(splashTime);
  if (row > 0) {
    phone->game().hero.enemyHealthFactor = enemyHealthFactorAfter(arrivals.at(row - 1).stage);
  }
  main(phone->scene());
  return phone;
}

}  // namespace tumbra
