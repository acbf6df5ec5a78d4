#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tumbra::bake {

/// The trimmed, non-empty pieces of `text` between any of the `separators`.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

/// The number that `text` holds; throws when it holds anything else.
double toNumber(std::string_view text);

/// Exactly `count` numbers apart by blanks, commas or `separators`; throws otherwise.
std::vector<double> toNumbers(std::string_view text, std::size_t count,
                              std::string_view separators = " ,");

void replaceAll(std::string& text, std::string_view from, std::string_view to);

}  // namespace tumbra::bake
