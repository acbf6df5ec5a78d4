/*
 * Parses a layout file into six streams of timed and placed entries. `Reader` splits the text into
 * lines once, then reads four rows for each stream and joins them by index into entries. Faults go
 * to the caller's report and reading goes on, so a bad field costs entries and not the whole
 * layout.
 */
#include "world/layout.hpp"

#include <algorithm>

#include "engine/files.hpp"
#include "game/text.hpp"
#include "world/object_names.hpp"

namespace tumbra {
namespace {

constexpr int linesPerStream = 6;

// X 6 is the right edge of the screen; Y 0 is its bottom and Y 6 its top.
Point toScreen(double x, double y) {
  // X 0 lies a third of the way across and each unit adds a ninth, so X 3 is at about two thirds;
  // Y 3 is at half the height.
  return {screenWidth * 0.1111 * x + screenWidth * 0.333, screenHeight / 6 * (6 - y)};
}

// Keeps views into the text and a reference to the report, so both must outlive it. The streams it
// returns hold plain values and do not depend on either.
class Reader {
 public:
  Reader(std::string_view text, const FaultReport& report)
      : _lines(splitAt(text, '\n')), _report(report) {}

  [[nodiscard]] Stream stream(int number) const {
    const int line = (number - 1) * linesPerStream + 1;
    const auto codes = row<int>(line, levelObjectCode, "is no known name");
    const auto numbers = [&](int offset) {
      return row<double>(line + offset, parseNumber, "is not a number");
    };
    const auto times = numbers(1);
    const auto xs = numbers(2);
    const auto ys = numbers(3);

    Stream result{.line = line};
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const int field = static_cast<int>(i) + 1;
      // The names decide how many entries there are; times or places beyond the last name are
      // passed over without a report.
      if (i >= std::min({times.size(), xs.size(), ys.size()})) {
        _report(line, field, "the entry lacks a time or a place");
      } else if (const Point at = toScreen(xs[i], ys[i]); !isFinite(at)) {
        _report(line, field, "the entry's place is not finite");
      } else {
        result.entries.push_back({field, codes[i], times[i], at});
      }
    }
    return result;
  }

 private:
  /// The values of a line, up to its first empty field.
  template <class T>
  std::vector<T> row(int line, std::optional<T> (*convert)(std::string_view),
                     const char* fault) const {
    std::vector<T> values;
    // A file may end early: a line past its end counts as an empty row, not as a fault.
    if (line > std::ssize(_lines)) return values;
    const auto fields = splitAt(_lines[line - 1], ',');
    for (std::size_t i = 0; i < fields.size() && !fields[i].empty(); ++i) {
      const std::string_view field = trimString(fields[i]);
      if (const auto value = convert(field)) {
        values.push_back(*value);
      } else if (!field.empty() || i + 1 < fields.size()) {  // Blanks may end a line.
        _report(line, static_cast<int>(i) + 1, '"' + std::string(field) + "\" " + fault);
      }
    }
    return values;
  }

  std::vector<std::string_view> _lines;
  const FaultReport& _report;
};

}  // namespace

Layout parseLayout(std::string_view text, const FaultReport& report) {
  const Reader reader(text, report);
  return {reader.stream(1), reader.stream(2), reader.stream(3),
          reader.stream(4), reader.stream(5), reader.stream(6)};
}

FaultReport consoleReport(Game& game, const std::string& name) {
  // The name is copied, so the report may outlive the caller's string; the game is only referred
  // to, and must outlive the report.
  return [&game, name](int line, int field, const std::string& fault) {
    game.engine.print(name + ", line " + std::to_string(line) + ", field " + std::to_string(field) +
                      ": " + fault);
  };
}

Layout readStageLayout(Game& game, const std::string& name) {
  const auto text = readFile(game.engine.settings().assets / "levels" / name);
  if (!text) game.engine.print(name + ": the layout file cannot be opened");
  return parseLayout(text.value_or(""), consoleReport(game, name));
}

}  // namespace tumbra
