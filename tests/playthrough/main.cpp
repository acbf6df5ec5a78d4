/*
 * Runs a simulated player from the command line, on one named stage or on the game from its
 * launch. The words become options, which decide the state the phone starts in and who plays.
 * Results go to standard output, while campaign notes, errors and layout lines go to standard
 * error. The exit status is 2 for words that cannot be parsed and 1 if the run throws.
 */
#include <algorithm>
#include <charconv>
#include <iostream>
#include <map>
#include <span>

#include "playthrough/abuse.hpp"
#include "playthrough/arrival.hpp"
#include "playthrough/campaign.hpp"
#include "playthrough/player.hpp"

namespace tumbra {
namespace {

constexpr const char* usage =
    "usage: tumbra-playthrough [--stage L-S] [--hero kurt|jane] [--seed N]\n"
    "                          [--player good|idle|random] [--pictures DIR]\n";

struct Options {
  std::optional<StageId> stage;
  bool isKurt = true;
  std::uint64_t seed = 1;
  Style style = Style::good;
  std::filesystem::path pictures;
};

/// Sets `result` to what `word` stands for; false if it is none of `choices`.
template <class T>
bool choose(std::string_view word, const std::map<std::string, T>& choices, T& result) {
  const auto found = choices.find(std::string(word));
  if (found != choices.end()) result = found->second;
  return found != choices.end();
}

bool setOption(Options& options, std::string_view name, std::string_view value) {
  if (name == "--stage") {
    // The values are optional so that the map's type agrees with that of the field it fills.
    std::map<std::string, std::optional<StageId>> stages;
    for (const StageId stage : playedStages()) stages[nameOf(stage)] = stage;
    return choose(value, stages, options.stage);
  }
  if (name == "--hero") return choose(value, {{"kurt", true}, {"jane", false}}, options.isKurt);
  if (name == "--player") {
    return choose(value, {{"good", Style::good}, {"idle", Style::idle}, {"random", Style::random}},
                  options.style);
  }
  if (name == "--seed") {
    const auto [end, error] = std::from_chars(value.begin(), value.end(), options.seed);
    // The whole word must be a number that fits: "12x", "-1" and an empty word are refused.
    return error == std::errc() && end == value.end();
  }
  if (name == "--pictures") options.pictures = value;
  return name == "--pictures";
}

std::optional<Options> parseOptions(std::span<char*> words) {
  Options options;
  // Takes the words as pairs of name and value, where a repeated name overrides the earlier one. A
  // word left over, as in "--seed 7 --hero", makes the whole line invalid, while no words at all
  // give the defaults.
  for (; words.size() >= 2; words = words.subspan(2)) {
    if (!setOption(options, words[0], words[1])) return std::nullopt;
  }
  return words.empty() ? std::optional(options) : std::nullopt;
}

void printLayoutFaults(const Phone& phone) {
  for (const std::string& line : phone.console) {
    if (line.find(", field ") != std::string::npos || line.find("layout") != std::string::npos) {
      std::cerr << line << '\n';
    }
  }
}

std::unique_ptr<Phone> launch(const Options& options) {
  if (options.stage) return arriveAt(*options.stage, options.isKurt, options.seed);
  Launch launch{.isKurt = options.isKurt, .seed = options.seed};
  // Random touching starts with the progress of a finished game; the other styles keep the
  // launch's own default.
  if (options.style == Style::random) launch.saved = unlockedProgress();
  return std::make_unique<Phone>(launch);
}

void play(Phone& phone, const Options& options) {
  Player player(phone, options.style, options.seed);
  player.pictures = options.pictures;
  if (options.stage) {
    std::cout << describe(player.playStage()) << '\n';
    return;
  }
  if (options.style == Style::random) {
    abuse(phone, options.seed, std::cout);
  } else {
    // The idle style comes here too: the campaign still works the menus, but no tactic plays the
    // stages.
    playCampaign(player, std::cout, std::cerr);
  }
  std::cout << "finished\n";
}

/// The exit status.
int run(const Options& options) {
  // Declared outside the try block so that the console can still be searched after a failed run.
  // It stays null if the launch itself throws.
  std::unique_ptr<Phone> phone;
  // A single stage that is lost or stuck still leaves this at 0, since only an exception changes
  // it.
  int status = 0;
  try {
    if (!options.pictures.empty()) std::filesystem::create_directories(options.pictures);
    phone = launch(options);
    play(*phone, options);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    status = 1;
  }
  if (phone) printLayoutFaults(*phone);
  return status;
}

}  // namespace
}  // namespace tumbra

int main(int argc, char** argv) {
  // Skips the program's own name.
  const auto options = tumbra::parseOptions(std::span(argv, argc).subspan(1));
  if (!options) {
    std::cerr << tumbra::usage;
    return 2;
  }
  return tumbra::run(*options);
}
