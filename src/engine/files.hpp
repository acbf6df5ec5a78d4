#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tumbra {

/// Something that ships with the program is missing or damaged. The message names the file.
class ResourceError : public std::runtime_error {
 public:
  ResourceError(const std::filesystem::path& file, std::string_view fault)
      : std::runtime_error(file.string() + ": " + std::string(fault)) {}
};

/// The folder that the program lies in, whatever the working directory.
std::filesystem::path programDirectory();

/// The player's own folder for this program; made if it is not there, and empty if it cannot be.
std::filesystem::path documentsDirectory(const char* organisation, const char* program);

/// The bytes of a file, or of its beginning; nothing if it is no file or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file,
                                    std::size_t limit = std::size_t{1} << 20);

/// Replaces a file whole, through a synced draft that is renamed over it, and then syncs its
/// folder, so that neither a killed program nor a power cut leaves it empty. If a step fails before
/// the rename, the file stays as it was; any failed step, a sync among them, is a failed write.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tumbra
