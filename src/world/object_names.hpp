#pragma once

#include <optional>
#include <string_view>

namespace tumbra {

/// The template row that a layout file's word stands for, in whichever stream it is written.
std::optional<int> levelObjectCode(std::string_view name);

}  // namespace tumbra
