/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it again when
 * the object dies; copying is ruled out, since two owners would remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tumbra {

/// A new, empty folder that goes with everything in it.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    // mkdtemp writes the final name over the X's in place, so the pattern must be a writable
    // string.
    std::string pattern = std::filesystem::temp_directory_path() / "tumbra-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    _path = pattern;
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory() {
    // With an error code remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  [[nodiscard]] const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace tumbra
