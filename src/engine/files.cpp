#include "engine/files.hpp"

#include <cstdio>
#include <fstream>

#include "engine/sdl.hpp"

namespace tumbra {
namespace {

std::filesystem::path toPath(char* text) {
  const SdlPointer<char, SDL_free> owner(text);
  return owner ? owner.get() : "";
}

bool writeThrough(const std::filesystem::path& file, std::string_view bytes) {
  std::FILE* stream = std::fopen(file.c_str(), "wb");
  if (stream == nullptr) return false;
  const bool isWritten = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
                         std::fflush(stream) == 0;
  return std::fclose(stream) == 0 && isWritten;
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
    if (!error) return true;
  }
  std::filesystem::remove(draft, error);
  return false;
}

}  // namespace tumbra
