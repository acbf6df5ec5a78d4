#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/units.hpp"

namespace tumbra {

/// A PNG file, known by its size alone. Its pixels are decoded when they are first needed, and
/// released when nothing holds the picture any more.
struct Picture {
  std::filesystem::path file;
  std::filesystem::path pixelFile;  ///< The file itself, or its "@2x" twin.
  Size size;                        ///< In content units: the pixels of `file`.
};

using PictureRef = std::shared_ptr<const Picture>;

/// Gives everyone who asks for a file the same picture.
class Pictures {
 public:
  /// Throws a ResourceError when `file` is missing or no PNG.
  PictureRef find(const std::filesystem::path& file);

 private:
  std::map<std::string, std::weak_ptr<const Picture>> _known;
};

}  // namespace tumbra
