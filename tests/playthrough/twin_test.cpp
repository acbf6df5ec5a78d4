#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "playthrough/abuse.hpp"
#include "playthrough/arrival.hpp"
#include "playthrough/campaign.hpp"
#include "playthrough/player.hpp"

namespace tumbra {
namespace {

/// Up to this scale a picture has a pixel of its own for every pixel of a 960 by 640 window.
constexpr double mostScaleWithoutTwin = 0.5 + 1e-9;

/// Soft on purpose: the red glow round the screen when health is low is a gradient with no edge.
const std::set<std::string> exempt{"lowHealth.png"};

struct Largest {
  double scale = 0;
  PictureRef picture;
};

/// The largest scale, in content units, at which each picture file has been drawn.
using Scales = std::map<std::filesystem::path, Largest>;

void record(const DrawList& list, double around, Scales& scales) {
  for (const DrawItem& item : list.items) {
    const double scale = around * std::max(std::abs(item.pose.xScale), std::abs(item.pose.yScale));
    if (const auto* region = std::get_if<Region>(&item.content)) {
      Largest& largest = scales[region->picture->file];
      if (scale > largest.scale) largest = {scale, region->picture};
    } else if (const auto* capture = std::get_if<Capture>(&item.content)) {
      record(*capture->screen, scale, scales);
    }
  }
}

/// "name.png at 0.6" for each picture drawn above 0.5 that lacks a twin of twice its size.
std::vector<std::string> blurred(const Scales& scales) {
  Pictures pictures;
  std::vector<std::string> faults;
  for (const auto& [file, largest] : scales) {
    if (largest.scale <= mostScaleWithoutTwin || exempt.contains(file.filename().string())) {
      continue;
    }
    const Picture& picture = *largest.picture;
    const Size twice{picture.size.width * 2, picture.size.height * 2};
    if (picture.pixelFile == picture.file || pictures.find(picture.pixelFile)->size != twice) {
      std::ostringstream fault;
      fault << file.filename().string() << " at " << largest.scale;
      faults.push_back(fault.str());
    }
  }
  return faults;
}

struct Tour {
  const char* name;
  bool isKurt;
  bool isAbuse;  ///< Else the campaign, played well.
};

void PrintTo(const Tour& tour, std::ostream* out) {
  *out << tour.name;
}

class Twins : public testing::TestWithParam<Tour> {};

// The campaign shows every stage, strip and summary; the abuse the pause box, the lost summary and
// the screens that a good player passes by.
TEST_P(Twins, EveryPictureDrawnAboveHalfScaleHasATwin) {
  const Tour& tour = GetParam();
  Launch launch{.isKurt = tour.isKurt};
  if (tour.isAbuse) launch.saved = unlockedProgress();
  Phone phone(launch);
  Scales scales;
  phone.afterTick = [&] { record(phone.engine().drawList(1), 1, scales); };
  std::ostringstream log;
  if (tour.isAbuse) {
    abuse(phone, 1, log);
  } else {
    Player player(phone, Style::good, 1);
    playCampaign(player, log, log);
  }
  EXPECT_THAT(blurred(scales), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Playthrough, Twins,
                         testing::Values(Tour{"kurt", true, false}, Tour{"jane", false, false},
                                         Tour{"abuse", true, true}),
                         [](const auto& tour) { return std::string(tour.param.name); });

}  // namespace
}  // namespace tumbra
