#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace tumbra::bake {

struct Order {
  std::filesystem::path art = "art";
  std::filesystem::path assets = "assets";
  std::filesystem::path contact;   ///< Where contact sheets go; none are made when it is empty.
  std::vector<std::string> names;  ///< Pictures, or folders of them; none stands for all.
};

/// Bakes art/stills/ into assets/images/ and art/sheets/ into assets/sheets/, with a line in `log`
/// for each source. A bad source does not stop the others; the result says whether all were good.
bool bake(const Order& order, std::ostream& log);

/// Renders any drawing, `width` pixels wide, to be looked at.
void preview(const std::filesystem::path& art, const std::filesystem::path& drawing,
             const std::filesystem::path& png, int width);

}  // namespace tumbra::bake
