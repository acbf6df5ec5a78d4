#include "engine/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "engine/sdl.hpp"

namespace tumbra {
namespace {

std::filesystem::path toPath(char* text) {
  const SdlPointer<char, SDL_free> owner(text);
  return owner ? owner.get() : "";
}

/// Closes the file in any case; true if it was open and everything before succeeded too.
bool closeAfter(int descriptor, bool isDone) {
  return descriptor >= 0 && ::close(descriptor) == 0 && isDone;
}

/// Writes the file and waits until its bytes are on the disk, not just in the system's cache.
bool writeThrough(const std::filesystem::path& file, std::string_view bytes) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return closeAfter(descriptor, false);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return closeAfter(descriptor, ::fsync(descriptor) == 0);
}

/// Makes a rename in the folder last, too.
bool syncFolder(const std::filesystem::path& folder) {
  const int descriptor =
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return closeAfter(descriptor, descriptor >= 0 && ::fsync(descriptor) == 0);
}

}  // namespace

std::filesystem::path programDirectory() {
  return toPath(SDL_GetBasePath());
}

std::filesystem::path documentsDirectory(const char* organisation, const char* program) {
  return toPath(SDL_GetPrefPath(organisation, program));
}

std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t limit) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(std::min<std::uintmax_t>(size, limit), '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool replaceFile(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path draft = file.string() + ".new";
  std::error_code error;
  if (writeThrough(draft, bytes)) {
    std::filesystem::rename(draft, file, error);
    if (!error) return syncFolder(file.parent_path());
  }
  std::filesystem::remove(draft, error);
  return false;
}

}  // namespace tumbra
