/*
 * Turns a sheet's JSON frame table and its PNG into the SpriteSet that sprites are made from. Each
 * record is checked as it is read, and the finished table is kept in game.frameTables, so sets of
 * the same table share it. createSpriteSet then joins the table to an image held by the owner, and
 * checks what only the two together can show: that the animation and the frames fit.
 */
#include "animation/sprite_set.hpp"

#include <nlohmann/json.hpp>

#include "engine/files.hpp"

namespace tumbra {
namespace {

using Json = nlohmann::json;

// The path is relative to the assets folder: "coin" and ".json" give sheets/coin.json.
std::filesystem::path sheetFile(std::string_view table, std::string_view ending) {
  return std::filesystem::path("sheets") / (std::string(table) += ending);
}

double pixels(const Json& record, const char* field) {
  constexpr std::uint64_t most = 1 << 14;
  const Json& value = record.at(field);
  // Negative numbers and fractions are refused, even 12.0, which JSON parsing stores as a float.
  // The limit is 16384.
  if (!value.is_number_unsigned() || value.get<std::uint64_t>() > most) {
    throw std::runtime_error(std::string(field) + " is no count of pixels");
  }
  return value.get<double>();
}

Rect toRect(const Json& r) {
  return {pixels(r, "x"), pixels(r, "y"), pixels(r, "width"), pixels(r, "height")};
}

// Touching the edge still counts as inside. Only the far edges need a test, because pixels lets no
// negative origin through.
bool liesInside(Rect rect, Size size) {
  return rect.x + rect.width <= size.width && rect.y + rect.height <= size.height;
}

// The picture is the part of the full frame that has content, and the texture is the same part on
// the sheet, so their sizes must agree. In a 64 by 64 frame, a 40 by 50 picture at (10, 4) ends at
// (50, 54) and fits.
SpriteFrame toFrame(const Json& record) {
  const Json& source = record.at("spriteSourceSize");
  const Rect picture = toRect(record.at("spriteColorRect"));
  const Rect texture = toRect(record.at("textureRect"));
  const Size size{pixels(source, "width"), pixels(source, "height")};
  if (record.at("textureRotated").get<bool>() || picture.width != texture.width ||
      picture.height != texture.height || !liesInside(picture, size)) {
    throw std::runtime_error("a picture does not fit its frame");
  }
  return {picture, texture, size};
}

FrameTable readFrameTable(const std::filesystem::path& file) {
  const auto text = readFile(file);
  if (!text) throw ResourceError(file, "the frame table is missing");
  // Parse errors, absent fields and the checks in toFrame all end up here, where the file's name
  // is added to their message.
  try {
    const Json table = Json::parse(*text);
    FrameTable frames;
    for (const Json& record : table.at("frames")) frames.push_back(toFrame(record));
    return frames;
  } catch (const std::exception& error) {
    throw ResourceError(file, std::string("the frame table is malformed: ") + error.what());
  }
}

}  // namespace

std::shared_ptr<const FrameTable> getSpriteSheetData(Game& game, std::string_view table) {
  // The lookup creates an empty entry. If reading throws, the entry stays empty, and the next call
  // tries the file again.
  auto& frames = game.frameTables[std::string(table)];
  if (!frames) {
    frames = std::make_shared<const FrameTable>(
        readFrameTable(game.engine.settings().assets / sheetFile(table, ".json")));
  }
  return frames;
}

SpriteSet createSpriteSet(Game& game, Scope& owner, const Animation& animation) {
  SpriteSet set{.sequence = std::string(animation.sequence),
                .count = animation.count,
                .time = animation.time,
                .loop = animation.loop};
  set.frames = getSpriteSheetData(game, animation.table);
  set.image = owner.picture(sheetFile(animation.table, ".png"));
  // A table may have more frames than the animation plays, but not fewer: 12 frames from a table
  // of 11 throws.
  if (set.count < 1 || set.count > std::ssize(*set.frames)) {
    throw ResourceError(game.engine.settings().assets / sheetFile(animation.table, ".json"),
                        "the frame table has " + std::to_string(set.frames->size()) +
                            " frames, and \"" + std::string(animation.sequence) + "\" plays " +
                            std::to_string(set.count));
  }
  // Every frame is tested, also those beyond the animation's count.
  for (const SpriteFrame& frame : *set.frames) {
    if (!liesInside(frame.textureRect, set.image->size)) {
      throw ResourceError(set.image->file, "the sheet is smaller than its frame table says");
    }
  }
  return set;
}

std::optional<SpriteSet> createSpriteSetOf(Game& game, const Animation& animation) {
  if (animation.table.isNull()) return std::nullopt;
  return createSpriteSet(game, animation);
}

}  // namespace tumbra
