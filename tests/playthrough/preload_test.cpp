#include <gmock/gmock.h>

#include <set>

#include "playthrough/arrival.hpp"
#include "playthrough/player.hpp"

namespace tumbra {
namespace {

/// The names of the pictures that are on the screen and not among `known`, which they join.
std::vector<std::string> newlyShown(Engine& engine, std::set<PictureRef>& known) {
  std::vector<std::string> names;
  for (const DrawItem& item : engine.drawList(1).items) {
    const auto* region = std::get_if<Region>(&item.content);
    if (region != nullptr && known.insert(region->picture).second) {
      names.push_back(region->picture->file.filename());
    }
  }
  return names;
}

TEST(Playthrough, NoPictureIsDecodedDuringPlay) {
  for (const StageId stage : playedStages()) {
    for (const bool isKurt : {true, false}) {
      const auto phone = arriveAt(stage, isKurt);
      const std::vector<PictureRef> wanted = phone->engine().takeWantedPictures();
      std::set<PictureRef> decoded(wanted.begin(), wanted.end());
      newlyShown(phone->engine(), decoded);  // The first frame may still take its time.
      phone->afterTick = [&] {
        if (!phone->game().flags.isStageInPlay) return;
        EXPECT_THAT(newlyShown(phone->engine(), decoded), testing::IsEmpty()) << nameOf(stage);
      };
      Player(*phone, Style::good, 1).playStage();
    }
  }
}

}  // namespace
}  // namespace tumbra
