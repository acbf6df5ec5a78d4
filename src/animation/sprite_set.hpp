#pragma once

#include "game/game.hpp"

namespace tumbra {

/// The frame table of that name, which is read only once. Throws a ResourceError that names the
/// file when it is missing or malformed.
std::shared_ptr<const FrameTable> getSpriteSheetData(Game& game, std::string_view table);

/// What sprites of `animation` are made from. `owner` holds the sheet's image. Throws a
/// ResourceError when the table or its image is missing, or too small for the animation.
SpriteSet createSpriteSet(Game& game, Scope& owner, const Animation& animation);

/// A set for the stage being built.
inline SpriteSet createSpriteSet(Game& game, const Animation& animation) {
  return createSpriteSet(game, game.stage, animation);
}

/// A set for the stage being built, of an animation that a content table names. That table's empty
/// slot, `nullIm`, names none, and gives none.
std::optional<SpriteSet> createSpriteSetOf(Game& game, const Animation& animation);

/// Has the stage load the sheet of an animation whose set is only made during play.
inline void holdSheet(Game& game, const Animation& animation) {
  createSpriteSet(game, animation);
}

}  // namespace tumbra
