/*
 * Holds the shipped sprite sheets to a hand-written catalogue, and the loader to its error
 * messages. The first test loads each sheet named in the catalogue through createSpriteSet, reads
 * the same JSON again, and compares both with the row, whose short list of names expandNames
 * writes out in full. The second pins the picture sizes of the heroes' sheets. The third spoils
 * copies of the bat's sheet, one fault at a time, and expects an exception that names the file and
 * the fault.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "animation/sprite_set.hpp"
#include "engine/files.hpp"
#include "support/phone.hpp"

namespace tumbra {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

// What one sheet must contain. The last three fields have defaults for the common case: each
// picture is trimmed, no two frames share one, and the last picture is wider than 2. A new sheet
// needs a row here, as the number of rows is compared with the number of JSON files.
struct Table {
  const char* name;
  int frames;
  // The size of the frame before its transparent border was cut off, not the size of the picture
  // in the sheet.
  Size source;
  const char* names;  ///< Of every frame, as the drawings list them: "a{00000..46..2}.png b.png".
  // Frames whose picture fills the whole source size, so that nothing was cut off: all 10 of
  // lowHealth, but only 2 of the 8 of coin.
  int untrimmed = 0;
  // Frames less distinct pictures: redArrow has 11 frames and 6 repeats, so its sheet holds 5
  // pictures.
  int repeats = 0;
  // The width of that picture, from 0 to 2. The default of -1 stands for a last picture that is
  // wider.
  int lastSide = -1;  ///< Of the empty or nearly empty picture on which an effect ends.
};

// clang-format off
constexpr auto catalogue = std::to_array<Table>({
  {"dude_sprite", 24, {480, 320}, "kurt6runonearm{00000..46..2}.png"},
  {"jane_sprite", 24, {460, 307}, "jane2runonearm{00001..47..2}.png"},
  {"kurtScoot", 24, {460, 307}, "kurtscooting{00001..47..2}.png"},
  {"janeScoot", 24, {480, 320}, "janescooting{00000..10..2,11,12..44..2}.png"},
  {"kurtHoverBoard", 24, {480, 320}, "kurthoverboard{00000,1,3,4,6,7,9,10,12,13,15,16,18,19,21,22,24,25,27,28,30,31,33,34}.png"},
  {"janeHoverBoard", 24, {460, 307}, "jane2hoverboard{00000,1,3,4,6,7,9,10,12,13,15,16,18,19,21,22,24,25,27,28,30,31,33,34}.png"},
  {"dudeFight", 24, {213, 142}, "kurt6jetpackshootinghuff1{00000..46..2}.png"},
  {"janeFight", 24, {213, 142}, "jane2jetpackshootinghuff1{00000..46..2}.png"},
  {"riddingCamel", 24, {480, 320}, "camelrun2withkurt1{00000..23}.png"},
  {"janeCamel", 24, {480, 320}, "camelrun2withjane2{00000..23}.png"},
  {"rhinoRidding", 24, {576, 384}, "rhinorun2withkurt{00000..23}.png"},
  {"janeRhino", 24, {576, 384}, "rhinorun2withjane2{00000..23}.png"},
  {"kurtBike", 12, {240, 120}, "{1..12}.png"},
  {"janeBike", 12, {240, 120}, "{1..12}.png"},

  {"boltVoltage", 11, {512, 512}, "bolt_tesla_{0001..11}.png", 0, 0, 0},
  {"flameDeath", 12, {512, 512}, "flamethrower_{0004..14,29}.png", 0, 0, 0},
  {"lowHealth", 10, {500, 288}, "{01..10}.png", 10},
  {"coinMagnetSprite", 12, {72, 72}, "{01..12}.png", 11, 5},
  {"stopShootingSprite", 12, {72, 72}, "{01..12}.png", 11, 5},
  {"bombExplosion", 10, {102, 102}, "fireball_hit_{0001..10}.png", 0, 0, 2},
  {"greenRedExplo", 10, {205, 205}, "greenredsmoke_{0001..10}.png", 0, 0, 1},
  {"blood_d", 7, {256, 256}, "blood_d_{0001..6}.png flash_c_0007.png", 0, 0, 2},
  {"flash", 7, {256, 256}, "flash_c_{0001..7}.png", 0, 0, 2},
  {"bigElectricBullet", 9, {100, 100}, "{1..9}.png"},
  {"fireBall", 7, {102, 102}, "circularfireball_{0001..7}.png", 0, 0, 2},
  {"jetFlame", 6, {51, 51}, "jetflame_a_{0001..6}.png"},
  {"jetFlameBig", 6, {154, 154}, "jetflame_a_{0001..6}.png"},
  {"coin", 8, {36, 37}, "c{1..8}.png", 2, 1},
  {"redArrow", 11, {27, 100}, "{01..11}.png", 0, 6},
  {"smoke_puff", 10, {154, 154}, "smoke_puff_{0001..10}.png", 0, 0, 2},
  {"whiteSmoke", 10, {154, 154}, "whitesmoke_{0001..10}.png", 0, 0, 2},
  {"yellowExplodeSprite", 10, {205, 205}, "yellowexplode_{0001..10}.png", 0, 0, 2},

  {"egyptEnemy1", 20, {192, 128}, "egyptianenemy1boxing{00000..38..2}.png"},
  {"egyptEnemy2", 15, {192, 128}, "egyptianenemy1walk{00000..28..2}.png"},
  {"egyptianEnemy1Throw", 15, {192, 128}, "egyptianenemy1throw{00000..28..2}.png"},
  {"egyptianenemy1shooting", 11, {201, 134}, "egyptianenemy1shooting{00000..9}.png egyptianenemy1shooting1.png", 0, 1},
  {"egypt2Dance", 20, {192, 128}, "egyptianenemy2dancing{00017..23..2,24..30..2,31..37..2,38..44..2,45..51..2}.png"},
  {"egypt2Shoot", 15, {192, 128}, "egyptianenemy2walkingwitharms{00010..66..4}.png"},
  {"agent1boxing", 20, {192, 128}, "agent1boxing{00000,1..37..2}.png"},
  {"agent1running", 20, {192, 128}, "agent1running{00001,5..9..2,13..33..2,37..45..2}.png"},
  {"agent1shooting", 10, {192, 128}, "agent1shooting{00000..9}.png", 0, 1},
  {"agent2boxing", 20, {192, 128}, "agent2boxing{00000..19}.png"},
  {"agent2running", 20, {192, 128}, "agent2running{00001,5..15..2,19..27..2,31..35..2,39..47..2}.png"},
  {"agent2shooting", 20, {192, 128}, "agent2shooting{00000..19}.png"},
  {"beigesoldeir1Throw", 15, {192, 128}, "beigesoldier1throw{00000..26..2,27}.png"},
  {"gymGuyBoxing", 20, {192, 128}, "retrogymguyboxing{00000,1,2..36..2}.png"},
  {"gymGuyThrow", 20, {192, 128}, "retrogymguythrow{00000,3,4,6,7,9,10,12,13,15,16,18,21,22,24,25,27,28,30,31}.png", 0, 3},

  {"bat", 2, {59, 39}, "bat{1..2}.png", 1},
  {"fly", 2, {59, 50}, "fly{1..2}.png", 1},
  {"hypridFly", 2, {60, 67}, "scropfly{1..2}.png", 1},
  {"locust", 2, {46, 46}, "locust{1..2}.png", 1},
  {"pigeon", 2, {62, 49}, "pigeon{1..2}.png"},
  {"cowflyshoot", 20, {240, 160}, "cowflyingshooting1{00000..76..4}.png"},
  {"cowgroundshooting", 17, {240, 160}, "cowgroundshooting3{00000..16}.png", 0, 1},
  {"dogRunning", 20, {288, 192}, "angrydogrunning{00000,3..11..2,15..19..2,23..31..2,35..43..2,47}.png"},
  {"goatPound", 15, {240, 160}, "goat2shooting1{00000..28..2}.png"},
  {"goatRunning", 21, {240, 160}, "goat2charging1{00000..20}.png"},
  {"monkeyhooray", 20, {144, 96}, "monkeyhooray1{00000..36..2,37}.png"},
  {"monkeyrun", 25, {144, 96}, "monkeyrun1{00000..24}.png"},
  {"monkeythrow", 20, {144, 96}, "monkeythrow1{00001..20}.png"},
  {"rhinoGroundShooting", 16, {192, 128}, "rhinoidling1{00000..15}.png"},
  {"rhinoPound", 15, {240, 160}, "rhinogroundpound1{00000..14}.png"},
  {"rhinoRunning", 21, {240, 160}, "rhinocharge1{00000..20}.png"},

  {"flyingBot", 4, {73, 51}, "flyingbota{1..4}.png", 4},
  {"flyingBotBlue", 4, {72, 27}, "flyingbotc{1..4}.png", 4},
  {"robot1Tank", 4, {42, 40}, "{1..4}.png", 4},
  {"robot1shooting", 10, {240, 160}, "robot1stationaryshooting{00000..2,4..6,8..11}.png", 0, 2},
  {"robot2shooting", 10, {240, 160}, "robot2stationaryshooting{00000..2,4..6,8..11}.png", 0, 2},
  {"robot3shooting", 10, {240, 160}, "robot3stationaryshooting{00000..2,4..6,8..11}.png", 0, 2},
  {"robot1walking", 20, {240, 160}, "robot1walking{00000,1,3,4,6,7,9,10,12,13,15,16,18,19,21,22,24,25,27,28}.png"},
  {"robot2walking", 19, {240, 160}, "robot2walking{00000,1,3,4,6,7,9,10,12,13,15,16,18,19,21,22,24,25,27}.png"},
  {"robot3walking", 20, {240, 160}, "robot3walking{00000,2,3,5,6,8,9,11,12,14,15,17,18,20,21,23,24,26,27,29}.png"},
  {"robot1walkingshooting", 20, {240, 160}, "robot1walkingshooting{00002..59..3}.png"},
  {"robot2walkingshooting", 20, {240, 160}, "robot2walkingshooting{00002..59..3}.png"},
  {"robot3walkingshooting", 20, {192, 128}, "robot3walkingshooting{00002..59..3}.png"},
  {"greenAllien", 25, {768, 512}, "alien1running{00000..48..2}.png"},
  {"orangeAllien", 25, {768, 512}, "alien2running{00000..48..2}.png"},
  {"spaceShipI", 4, {146, 146}, "spaceshipa{1..4}.png", 1},
  {"spaceShipII", 4, {146, 146}, "spaceshipb{1..4}.png", 1},
  {"spaceShipIII", 4, {146, 146}, "spaceshipc{1..4}.png", 1},
});
// clang-format on

/// The names that a list of words gives, each with one group of numbers and runs in braces, all as
/// wide as the group's first; in the byte order in which frames are numbered.
std::vector<std::string> expandNames(std::string_view list) {
  std::vector<std::string> names;
  std::istringstream words{std::string(list)};
  for (std::string word; words >> word;) {
    const std::size_t open = word.find('{');
    const std::size_t close = word.find('}');
    // A word without braces is one name as it stands, like the flash_c_0007.png that ends blood_d.
    if (open == std::string::npos) {
      names.push_back(word);
      continue;
    }
    const std::string group = word.substr(open + 1, close - open - 1);
    // Only the digits before the first dot or comma count: 0001..11 gives a width of 4, and so
    // 0001 to 0011. A group that is a single number has neither sign and is as wide as itself.
    const std::size_t width =
        group.find_first_of(".,") == std::string::npos ? group.size() : group.find_first_of(".,");
    std::istringstream items(group);
    for (std::string item; std::getline(items, item, ',');) {
      int from = 0;
      int to = 0;
      int step = 1;
      // The number of fields read tells the forms apart: 29 gives one, 4..14 gives two and leaves
      // the step at 1, and 0..46..2 gives three. With one field, to is still 0, so the loop below
      // must end at from instead.
      const int fields = std::sscanf(item.c_str(), "%d..%d..%d", &from, &to, &step);
      for (int n = from; n <= (fields >= 2 ? to : from); n += step) {
        std::string number = std::to_string(n);
        // The min keeps the unsigned subtraction from wrapping when a number is longer than the
        // width. In {1..12} the width is 1, so 10 gets no zeros and stays 10.
        number.insert(0, width - std::min(width, number.size()), '0');
        names.push_back(word.substr(0, open) + number + word.substr(close + 1));
      }
    }
  }
  // Byte order is not number order where the names have no leading zeros: {1..12}.png sorts as 1,
  // 10, 11, 12, 2 and so on, because a dot comes before a digit.
  std::ranges::sort(names);
  return names;
}

TEST(CatalogueTest, EveryShippedTableHoldsWhatTheGameReliesOn) {
  Phone phone;
  const auto sheets = phone.engine().settings().assets / "sheets";
  // A sheet that is added without a row in the catalogue shows up here, since the loop below
  // visits only the rows.
  EXPECT_EQ(std::ranges::count(std::filesystem::directory_iterator(sheets), ".json",
                               [](const auto& entry) { return entry.path().extension(); }),
            catalogue.size());

  for (const Table& table : catalogue) {
    SCOPED_TRACE(table.name);
    // Making the set checks that each picture fits its frame and its sheet, unturned.
    const FrameTable frames = *createSpriteSet(phone.game(), {table.name, "", table.frames}).frames;
    // The raw records are read beside the loaded frames, because the name, the trimmed flag and
    // the place in the sheet are compared as the file has them.
    const json records = json::parse(std::ifstream(sheets / (table.name + std::string(".json"))));
    // Has to stop the test, not just fail it: the frames are indexed and back() is called below,
    // which needs at least one frame.
    ASSERT_EQ(frames.size(), table.frames);

    std::vector<std::string> names;
    std::set<std::string> pictures;
    int untrimmed = 0;
    for (const json& record : records["frames"]) {
      // The number of names gathered so far is the index of this record, so the frame must be
      // fetched before the name is pushed.
      const SpriteFrame& frame = frames[names.size()];
      const auto [width, height] = frame.spriteSourceSize;
      // Whole means that the picture starts at the frame's corner and has the full source size.
      // The file's own trimmed flag must say the opposite.
      const bool isWhole = frame.spriteColorRect == Rect{0, 0, width, height};
      names.push_back(record["name"]);
      // The written-out rectangle serves as the key: frames that show the same part of the sheet
      // count as one picture.
      pictures.insert(record["textureRect"].dump());
      untrimmed += static_cast<int>(isWhole);
      EXPECT_EQ(record["spriteTrimmed"], !isWhole);
      // The last frame of yellowExplodeSprite has a source of 512 by 512, while the others in that
      // sheet have the 205 by 205 of the row.
      EXPECT_EQ(frame.spriteSourceSize,
                (names.back() == "yellowexplode_0010.png" ? Size{512, 512} : table.source));
    }
    // Compares the order as well as the names, so the records must lie in the file in byte order.
    EXPECT_EQ(names, expandNames(table.names));
    EXPECT_EQ(untrimmed, table.untrimmed);
    // The set cannot outgrow the frames, so the unsigned difference does not wrap. For
    // coinMagnetSprite it is 12 - 7 = 5.
    EXPECT_EQ(frames.size() - pictures.size(), table.repeats);
    const double lastWidth = frames.back().spriteColorRect.width;
    // Folds widths over 2 into -1, the default, so that only the sheets with a tiny last picture
    // state a number: 0 for boltVoltage, 1 for greenRedExplo, 2 for flash.
    EXPECT_EQ(lastWidth > 2 ? -1 : lastWidth, table.lastSide);
  }
}

// The first picture must match exactly, while the heights of all frames need only stay within a
// range. If redrawn art fails here, whatever places the hero by these sizes has to be looked at
// too.
TEST(CatalogueTest, TheHeroesHaveTheSizesThatTheyArePlacedBy) {
  const struct {
    const char* table;
    Size first;
    double lowest;
    double tallest;
  } cases[] = {{"dude_sprite", {106, 166}, 146, 168},    {"jane_sprite", {102, 169}, 143, 169},
               {"kurtScoot", {144, 163}, 149, 165},      {"janeScoot", {150, 178}, 166, 180},
               {"kurtHoverBoard", {174, 188}, 178, 188}, {"janeHoverBoard", {132, 189}, 179, 189},
               {"dudeFight", {35, 80}, 80, 84},          {"janeFight", {33, 84}, 84, 86}};
  Phone phone;
  for (const auto& [table, first, lowest, tallest] : cases) {
    const auto frames = getSpriteSheetData(phone.game(), table);
    const Rect picture = frames->front().spriteColorRect;
    EXPECT_EQ((Size{picture.width, picture.height}), first) << table;
    for (const SpriteFrame& frame : *frames) {
      const double height = frame.spriteColorRect.height;
      // Clamping leaves a height unchanged just when it lies in the range, so one check covers
      // both ends and a failure prints the height beside the limit that it crossed.
      EXPECT_EQ(std::clamp(height, lowest, tallest), height) << table;
    }
  }
}

TEST(CatalogueTest, ATableThatIsMissingMalformedOrTooShortIsNamed) {
  Phone phone;
  const auto sheets = phone.engine().settings().assets / "sheets";
  const std::string bat = readFile(sheets / "bat.json").value_or("");
  // Parses the original text anew on each call, so that a table carries one changed value and no
  // trace of the earlier ones.
  const auto changed = [&](const char* pointer, const json& value) {
    json table = json::parse(bat);
    table[json::json_pointer(pointer)] = value;
    return table.dump();
  };
  // A case without text writes no table at all. The defaults fit the bat, which has two frames and
  // an image, so a case states only what it breaks. A textureRect at x 3000 is well formed in
  // itself and fails only against the image, which is why that message names the png.
  const struct {
    std::optional<std::string> text;
    const char* fault;
    int count = 2;
    bool hasImage = true;
  } cases[] = {
      {{}, "json: the frame table is missing"},
      {bat.substr(0, 100), "json: the frame table is malformed"},
      {changed("/frames/0/textureRect/x", -1), "json: the frame table is malformed"},
      {changed("/frames/1/spriteColorRect/y", 300), "json: the frame table is malformed"},
      {changed("/frames/1/textureRotated", true), "json: the frame table is malformed"},
      {changed("/frames/1/textureRect/x", 3000), "png: the sheet is smaller"},
      {bat, "json: the frame table has 2 frames", 3},
      {bat, "png: the picture is missing", 2, false},
  };
  for (int number = 0; const auto& c : cases) {
    // Each case gets file names of its own, 1, 2 and so on, so it cannot pass or fail on what
    // another left behind.
    const std::string name = phone.documents.path() / std::to_string(++number);
    if (c.text) std::ofstream(name + ".json") << *c.text;
    if (c.hasImage) std::filesystem::copy(sheets / "bat.png", name + ".png");
    // The message has to hold the path with the extension of the file at fault, as in 1.json: the
    // frame table is missing. That is why each fault in the table begins with json or png.
    EXPECT_THAT(
        [&] {
          createSpriteSet(phone.game(), {name.c_str(), "flying", c.count});
        },
        ThrowsMessage<ResourceError>(HasSubstr(name + '.' + c.fault)));
  }
}

}  // namespace
}  // namespace tumbra
