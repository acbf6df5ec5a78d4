/*
 * Translates the words of the layout files into template row numbers, by a linear search of one
 * constant table. The same number serves many words, such as 7 for both `bat1` and `pigeon`, so a
 * code cannot be turned back into its word. What a code means is settled by the caller, which
 * looks it up in the templates of the stream it is reading.
 */
#include "world/object_names.hpp"

#include <algorithm>
#include <array>

namespace tumbra {
namespace {

// The name is a view of a string literal, which lasts as long as the program, so the table owns
// nothing.
struct ObjectName {
  std::string_view name;
  int code;
};

// Each word should stand here once, as the search stops at the first match. The order of the rows
// does not matter otherwise.
constexpr auto levelObjectNames = std::to_array<ObjectName>({
    {"egyptcarpet1", 1},
    {"cactus1", 1},
    {"ammoblue1", 6},
    {"health1", 2},
    {"lighting1", 4},
    {"egyptenemy1walk", 2},
    {"egyptenemy1box", 1},
    {"fly1", 3},
    {"standardBullet", 3},
    {"acidBullet", 5},
    {"egyptenemy1throw", 4},
    {"egyptianenemy1shooting", 5},
    {"locust1", 6},
    {"shieldleft", 2},
    {"shieldright", 3},
    {"treeammo", 4},
    {"camelrockfaceright", 7},
    {"camelrockfaceleft", 3},
    {"tentfaceleft", 1},
    {"tentfaceright", 2},
    {"platformrock", 2},
    {"bat1", 7},
    {"beetle1", 8},
    {"egypt2dance", 9},
    {"egypt2walk", 10},
    {"tombopen", 4},
    {"tombclosed", 5},
    {"fallingspike", 4},
    {"frontspike1", 1},
    {"frontspike2", 2},
    {"frontspike3", 3},
    {"platCloud", 2},
    {"hay", 2},
    {"fallHay", 4},
    {"cowGshoot", 5},
    {"cowAshoot", 7},
    {"cowLeft", 2},
    {"cowRight", 1},
    {"farmer", 4},
    {"monkeythrow", 5},
    {"monkeyhooray", 1},
    {"monkeyrun", 2},
    {"vines", 1},
    {"shrub1", 1},
    {"shrub2", 2},
    {"fish", 4},
    {"monkeyExp", 5},
    {"rhinoPound", 4},
    {"rhinoRun", 9},
    {"hypridFly", 7},
    {"goatPound", 4},
    {"goatRun", 9},
    {"fallingSpike2", 4},
    {"telepole", 1},
    {"fishstand", 1},
    {"fruitstand", 2},
    {"shoestand", 3},
    {"movingPipe", 1},
    {"flask1", 4},
    {"flask2", 5},
    {"flask3", 6},
    {"scooter1", 1},
    {"scooter2", 2},
    {"robotbinbig", 2},
    {"robotbinsmall", 1},
    {"pigeon", 7},
    {"dogrun", 9},
    {"gymguybox", 1},
    {"gymguythrow", 5},
    {"flyingBot", 3},
    {"flyingBotBlue", 7},
    {"finishStage", 8},
    {"agentShooting", 5},
    {"agentBoxing", 1},
    {"agentRunning", 2},
    {"agentThrowing", 4},
    {"robotwalking", 2},
    {"robotshooting", 4},
    {"robotwalkingshooting", 10},
    {"riding", 7},
    {"teleport", 9},
});

}  // namespace

// The match is exact, capitals and digits included: `health1` gives 2, while `Health1` gives no
// value, which the layout reader reports as an unknown name.
std::optional<int> levelObjectCode(std::string_view name) {
  const auto* found = std::ranges::find(levelObjectNames, name, &ObjectName::name);
  return found != levelObjectNames.end() ? std::optional(found->code) : std::nullopt;
}

}  // namespace tumbra
