/*
 * Small text helpers that cut lists into pieces, read numbers strictly and replace substrings.
 */
#include "bake/text.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace tumbra::bake {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  constexpr std::string_view blanks = " \t\r\n";
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    // After the last piece no separator is left to skip, and the minimum keeps the view from
    // running past its end.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    const std::size_t first = piece.find_first_not_of(blanks);
    if (first == std::string_view::npos) continue;
    pieces.emplace_back(piece.substr(first, piece.find_last_not_of(blanks) - first + 1));
  }
  return pieces;
}

double toNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // Parsing must reach the end, so "12px" is refused although it begins with a number. An empty
  // text, a leading blank and a leading plus are errors as well.
  if (error != std::errc{} || end != text.end()) {
    throw std::runtime_error('"' + std::string(text) + "\" is not a number");
  }
  return number;
}

std::vector<double> toNumbers(std::string_view text, std::size_t count,
                              std::string_view separators) {
  std::vector<double> numbers;
  for (const std::string& piece : split(text, separators)) numbers.push_back(toNumber(piece));
  if (numbers.size() != count) {
    throw std::runtime_error('"' + std::string(text) + "\" should hold " + std::to_string(count) +
                             " numbers");
  }
  return numbers;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text; otherwise replacing "#" by "#f0-" would find its
  // own result forever. `from` must not be empty.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace tumbra::bake
