/*
 * Finds pictures by path and shares one `Picture` among all who hold it, reading just the size
 * from the head of the file. The map holds weak pointers, so a picture that nobody keeps is made
 * anew when next asked for.
 */
#include "engine/picture.hpp"

#include "engine/files.hpp"

namespace tumbra {
namespace {

Size readPngSize(const std::filesystem::path& file) {
  constexpr std::string_view signature{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  constexpr std::size_t headerLength = signature.size() + 8;
  const auto header = readFile(file, headerLength);
  if (!header) throw ResourceError(file, "the picture is missing");
  if (header->size() < headerLength || !header->starts_with(signature)) {
    throw ResourceError(file, "the picture is damaged");
  }
  const auto bigEndian = [&](std::size_t at) {
    double value = 0;
    // The mask undoes the sign that a plain `char` may have. The bytes 0, 0, 1, 44 give 256 + 44 =
    // 300.
    for (const char byte : header->substr(at, 4)) value = value * 256 + (byte & 0xff);
    return value;
  };
  return {bigEndian(signature.size()), bigEndian(signature.size() + 4)};
}

}  // namespace

PictureRef Pictures::find(const std::filesystem::path& file) {
  std::weak_ptr<const Picture>& known = _known[file.native()];
  if (PictureRef picture = known.lock()) return picture;
  const auto twin = file.parent_path() / (file.stem().string() + "@2x.png");
  auto picture = std::make_shared<const Picture>(
      Picture{file, std::filesystem::exists(twin) ? twin : file, readPngSize(file)});
  known = picture;
  return picture;
}

}  // namespace tumbra
