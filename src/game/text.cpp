/*
 * Text helpers: trimString and splitAt return views into the caller's characters, so that text
 * must outlive them.
 */
#include "game/text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tumbra {

std::string_view trimString(std::string_view text) {
  constexpr std::string_view whiteSpace = " \t\r\n\v\f";
  // With nothing but white space the search gives npos, which min cuts to the length, and below
  // npos + 1 wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    pieces.push_back(text.substr(0, text.find(separator)));
    // The 1 is the separator, which the last piece may lack.
    text.remove_prefix(std::min(pieces.back().size() + 1, text.size()));
  }
  return pieces;
}

std::optional<double> parseNumber(std::string_view text) {
  text = trimString(text);
  // std::from_chars takes no leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string wholeNumber(double number) {
  return std::to_string(std::llround(std::floor(number)));
}

}  // namespace tumbra
