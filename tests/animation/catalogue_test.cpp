#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "animation/sprite_set.hpp"
#include "engine/files.hpp"
#include "support/phone.hpp"

namespace tumbra {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Table {
  const char* name;
  int frames;
  Size source;
  const char* first;  ///< The first frame's name and the last one's, without ".png".
  const char* last;
  int untrimmed = 0;
  int repeats = 0;
  int lastSide = -1;  ///< Of the empty or nearly empty picture on which an effect ends.
};

// clang-format off
constexpr auto catalogue = std::to_array<Table>({
  {"dude_sprite", 24, {480, 320}, "kurt6runonearm00000", "kurt6runonearm00046"},
  {"jane_sprite", 24, {460, 307}, "jane2runonearm00001", "jane2runonearm00047"},
  {"kurtScoot", 24, {460, 307}, "kurtscooting00001", "kurtscooting00047"},
  {"janeScoot", 24, {480, 320}, "janescooting00000", "janescooting00044"},
  {"kurtHoverBoard", 24, {480, 320}, "kurthoverboard00000", "kurthoverboard00034"},
  {"janeHoverBoard", 24, {460, 307}, "jane2hoverboard00000", "jane2hoverboard00034"},
  {"dudeFight", 24, {213, 142}, "kurt6jetpackshootinghuff100000", "kurt6jetpackshootinghuff100046"},
  {"janeFight", 24, {213, 142}, "jane2jetpackshootinghuff100000", "jane2jetpackshootinghuff100046"},
  {"riddingCamel", 24, {480, 320}, "camelrun2withkurt100000", "camelrun2withkurt100023"},
  {"janeCamel", 24, {480, 320}, "camelrun2withjane200000", "camelrun2withjane200023"},
  {"rhinoRidding", 24, {576, 384}, "rhinorun2withkurt00000", "rhinorun2withkurt00023"},
  {"janeRhino", 24, {576, 384}, "rhinorun2withjane200000", "rhinorun2withjane200023"},
  {"kurtBike", 12, {240, 120}, "1", "9"},
  {"janeBike", 12, {240, 120}, "1", "9"},

  {"boltVoltage", 11, {512, 512}, "bolt_tesla_0001", "bolt_tesla_0011", 0, 0, 0},
  {"flameDeath", 12, {512, 512}, "flamethrower_0004", "flamethrower_0029", 0, 0, 0},
  {"lowHealth", 10, {500, 288}, "01", "10", 10},
  {"coinMagnetSprite", 12, {72, 72}, "01", "12", 11, 5},
  {"stopShootingSprite", 12, {72, 72}, "01", "12", 11, 5},
  {"bombExplosion", 10, {102, 102}, "fireball_hit_0001", "fireball_hit_0010", 0, 0, 2},
  {"greenRedExplo", 10, {205, 205}, "greenredsmoke_0001", "greenredsmoke_0010", 0, 0, 1},
  {"blood_d", 7, {256, 256}, "blood_d_0001", "flash_c_0007", 0, 0, 2},
  {"flash", 7, {256, 256}, "flash_c_0001", "flash_c_0007", 0, 0, 2},
  {"bigElectricBullet", 9, {100, 100}, "1", "9"},
  {"fireBall", 7, {102, 102}, "circularfireball_0001", "circularfireball_0007", 0, 0, 2},
  {"jetFlame", 6, {51, 51}, "jetflame_a_0001", "jetflame_a_0006"},
  {"jetFlameBig", 6, {154, 154}, "jetflame_a_0001", "jetflame_a_0006"},
  {"coin", 8, {36, 37}, "c1", "c8", 2, 1},
  {"redArrow", 11, {27, 100}, "01", "11", 0, 6},
  {"smoke_puff", 10, {154, 154}, "smoke_puff_0001", "smoke_puff_0010", 0, 0, 2},
  {"whiteSmoke", 10, {154, 154}, "whitesmoke_0001", "whitesmoke_0010", 0, 0, 2},
  {"yellowExplodeSprite", 10, {205, 205}, "yellowexplode_0001", "yellowexplode_0010", 0, 0, 2},

  {"egyptEnemy1", 20, {192, 128}, "egyptianenemy1boxing00000", "egyptianenemy1boxing00038"},
  {"egyptEnemy2", 15, {192, 128}, "egyptianenemy1walk00000", "egyptianenemy1walk00028"},
  {"egyptianEnemy1Throw", 15, {192, 128}, "egyptianenemy1throw00000", "egyptianenemy1throw00028"},
  {"egyptianenemy1shooting", 11, {201, 134}, "egyptianenemy1shooting00000", "egyptianenemy1shooting1", 0, 1},
  {"egypt2Dance", 20, {192, 128}, "egyptianenemy2dancing00017", "egyptianenemy2dancing00051"},
  {"egypt2Shoot", 15, {192, 128}, "egyptianenemy2walkingwitharms00010", "egyptianenemy2walkingwitharms00066"},
  {"agent1boxing", 20, {192, 128}, "agent1boxing00000", "agent1boxing00037"},
  {"agent1running", 20, {192, 128}, "agent1running00001", "agent1running00045"},
  {"agent1shooting", 10, {192, 128}, "agent1shooting00000", "agent1shooting00009", 0, 1},
  {"agent2boxing", 20, {192, 128}, "agent2boxing00000", "agent2boxing00019"},
  {"agent2running", 20, {192, 128}, "agent2running00001", "agent2running00047"},
  {"agent2shooting", 20, {192, 128}, "agent2shooting00000", "agent2shooting00019"},
  {"beigesoldeir1Throw", 15, {192, 128}, "beigesoldier1throw00000", "beigesoldier1throw00027"},
  {"gymGuyBoxing", 20, {192, 128}, "retrogymguyboxing00000", "retrogymguyboxing00036"},
  {"gymGuyThrow", 20, {192, 128}, "retrogymguythrow00000", "retrogymguythrow00031", 0, 3},

  {"bat", 2, {59, 39}, "bat1", "bat2", 1},
  {"fly", 2, {59, 50}, "fly1", "fly2", 1},
  {"hypridFly", 2, {60, 67}, "scropfly1", "scropfly2", 1},
  {"locust", 2, {46, 46}, "locust1", "locust2", 1},
  {"pigeon", 2, {62, 49}, "pigeon1", "pigeon2"},
  {"cowflyshoot", 20, {240, 160}, "cowflyingshooting100000", "cowflyingshooting100076"},
  {"cowgroundshooting", 17, {240, 160}, "cowgroundshooting300000", "cowgroundshooting300016", 0, 1},
  {"dogRunning", 20, {288, 192}, "angrydogrunning00000", "angrydogrunning00047"},
  {"goatPound", 15, {240, 160}, "goat2shooting100000", "goat2shooting100028"},
  {"goatRunning", 21, {240, 160}, "goat2charging100000", "goat2charging100020"},
  {"monkeyhooray", 20, {144, 96}, "monkeyhooray100000", "monkeyhooray100037"},
  {"monkeyrun", 25, {144, 96}, "monkeyrun100000", "monkeyrun100024"},
  {"monkeythrow", 20, {144, 96}, "monkeythrow100001", "monkeythrow100020"},
  {"rhinoGroundShooting", 16, {192, 128}, "rhinoidling100000", "rhinoidling100015"},
  {"rhinoPound", 15, {240, 160}, "rhinogroundpound100000", "rhinogroundpound100014"},
  {"rhinoRunning", 21, {240, 160}, "rhinocharge100000", "rhinocharge100020"},

  {"flyingBot", 4, {73, 51}, "flyingbota1", "flyingbota4", 4},
  {"flyingBotBlue", 4, {72, 27}, "flyingbotc1", "flyingbotc4", 4},
  {"robot1Tank", 4, {42, 40}, "1", "4", 4},
  {"robot1shooting", 10, {240, 160}, "robot1stationaryshooting00000", "robot1stationaryshooting00011", 0, 2},
  {"robot2shooting", 10, {240, 160}, "robot2stationaryshooting00000", "robot2stationaryshooting00011", 0, 2},
  {"robot3shooting", 10, {240, 160}, "robot3stationaryshooting00000", "robot3stationaryshooting00011", 0, 2},
  {"robot1walking", 20, {240, 160}, "robot1walking00000", "robot1walking00028"},
  {"robot2walking", 19, {240, 160}, "robot2walking00000", "robot2walking00027"},
  {"robot3walking", 20, {240, 160}, "robot3walking00000", "robot3walking00029"},
  {"robot1walkingshooting", 20, {240, 160}, "robot1walkingshooting00002", "robot1walkingshooting00059"},
  {"robot2walkingshooting", 20, {240, 160}, "robot2walkingshooting00002", "robot2walkingshooting00059"},
  {"robot3walkingshooting", 20, {192, 128}, "robot3walkingshooting00002", "robot3walkingshooting00059"},
  {"greenAllien", 25, {768, 512}, "alien1running00000", "alien1running00048"},
  {"orangeAllien", 25, {768, 512}, "alien2running00000", "alien2running00048"},
  {"spaceShipI", 4, {146, 146}, "spaceshipa1", "spaceshipa4", 1},
  {"spaceShipII", 4, {146, 146}, "spaceshipb1", "spaceshipb4", 1},
  {"spaceShipIII", 4, {146, 146}, "spaceshipc1", "spaceshipc4", 1},
});
// clang-format on

TEST(CatalogueTest, EveryShippedTableHoldsWhatTheGameReliesOn) {
  Phone phone;
  const auto sheets = phone.engine().settings().assets / "sheets";
  EXPECT_EQ(std::ranges::count(std::filesystem::directory_iterator(sheets), ".json",
                               [](const auto& entry) { return entry.path().extension(); }),
            catalogue.size());

  for (const Table& table : catalogue) {
    SCOPED_TRACE(table.name);
    // Making the set checks that each picture fits its frame and its sheet, unturned.
    const FrameTable frames = *createSpriteSet(phone.game(), {table.name, "", table.frames}).frames;
    const json records = json::parse(std::ifstream(sheets / (table.name + std::string(".json"))));
    ASSERT_EQ(frames.size(), table.frames);

    std::vector<std::string> names;
    std::set<std::string> pictures;
    int untrimmed = 0;
    for (const json& record : records["frames"]) {
      const SpriteFrame& frame = frames[names.size()];
      const auto [width, height] = frame.spriteSourceSize;
      const bool isWhole = frame.spriteColorRect == Rect{0, 0, width, height};
      names.push_back(record["name"]);
      pictures.insert(record["textureRect"].dump());
      untrimmed += static_cast<int>(isWhole);
      EXPECT_EQ(record["spriteTrimmed"], !isWhole);
      EXPECT_EQ(frame.spriteSourceSize,
                (names.back() == "yellowexplode_0010.png" ? Size{512, 512} : table.source));
    }
    EXPECT_EQ(std::ranges::adjacent_find(names, std::greater_equal()), names.end());
    EXPECT_EQ(names.front(), table.first + std::string(".png"));
    EXPECT_EQ(names.back(), table.last + std::string(".png"));
    EXPECT_EQ(untrimmed, table.untrimmed);
    EXPECT_EQ(frames.size() - pictures.size(), table.repeats);
    const double lastWidth = frames.back().spriteColorRect.width;
    EXPECT_EQ(lastWidth > 2 ? -1 : lastWidth, table.lastSide);
  }
}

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
      EXPECT_EQ(std::clamp(height, lowest, tallest), height) << table;
    }
  }
}

TEST(CatalogueTest, ATableThatIsMissingMalformedOrTooShortIsNamed) {
  Phone phone;
  const auto sheets = phone.engine().settings().assets / "sheets";
  const std::string bat = readFile(sheets / "bat.json").value_or("");
  const auto changed = [&](const char* pointer, const json& value) {
    json table = json::parse(bat);
    table[json::json_pointer(pointer)] = value;
    return table.dump();
  };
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
    const std::string name = phone.documents.path() / std::to_string(++number);
    if (c.text) std::ofstream(name + ".json") << *c.text;
    if (c.hasImage) std::filesystem::copy(sheets / "bat.png", name + ".png");
    EXPECT_THAT(
        [&] {
          createSpriteSet(phone.game(), {name.c_str(), "flying", c.count});
        },
        ThrowsMessage<ResourceError>(HasSubstr(name + '.' + c.fault)));
  }
}

}  // namespace
}  // namespace tumbra
