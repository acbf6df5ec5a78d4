#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbra {

std::string_view trimString(std::string_view text);

/// The pieces between the separators. A separator at the very end adds no empty piece.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

/// The finite number that `text` holds, with nothing but white space around it.
std::optional<double> parseNumber(std::string_view text);

/// The number rounded down, as the HUD and the boxes show it.
std::string wholeNumber(double number);

}  // namespace tumbra
