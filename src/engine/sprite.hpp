#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/picture.hpp"

namespace tumbra {

/// One frame of an animation. All in pixels of the sheet's image.
struct SpriteFrame {
  Rect spriteColorRect;   ///< The part of the frame that holds the picture.
  Rect textureRect;       ///< Where that picture lies in the sheet's image.
  Size spriteSourceSize;  ///< The whole frame, whose centre is the sprite's place.
};

using FrameTable = std::vector<SpriteFrame>;

enum class Loop { forever = 0, once = 1, twice = 2, backAndForth = -2 };

/// The first `count` frames of a sheet, played in `time` for each pass.
struct SpriteSet {
  std::string sequence;  ///< The name that it plays under.
  PictureRef image;
  std::shared_ptr<const FrameTable> frames;
  int count = 0;
  Millis time{};
  Loop loop = Loop::forever;
};

/// A sprite set and how far it has been played. A new one stands on its first frame.
class Sprite {
 public:
  Sprite(SpriteSet set) : _set(std::move(set)) {}  // NOLINT(google-explicit-constructor)

  /// Goes back to the first frame and stands still.
  void prepare() { *this = Sprite(_set); }
  void play() { _isPlaying = !_hasRunOut; }
  void pause() { _isPlaying = false; }

  /// Moves on by at most one frame, so that a fast sequence still shows every picture.
  void tick();

  [[nodiscard]] bool hasRunOut() const { return _hasRunOut; }
  [[nodiscard]] int frameNumber() const;
  [[nodiscard]] const SpriteFrame& frame() const { return (*_set.frames)[frameNumber() - 1]; }
  [[nodiscard]] const PictureRef& image() const { return _set.image; }
  [[nodiscard]] const SpriteSet& set() const { return _set; }
  [[nodiscard]] const std::string& sequence() const { return _set.sequence; }

 private:
  SpriteSet _set;
  std::int64_t _step = 0;
  std::int64_t _progress = 0;  ///< Towards the next step.
  bool _isPlaying = false;
  bool _hasRunOut = false;
};

}  // namespace tumbra
