/*
 * Turns the command line into an order for the baker, or into a single preview, and reports the
 * outcome as exit code 0 for success, 1 for failure and 2 for wrong usage.
 */
#include <iostream>
#include <string>
#include <vector>

#include "bake/baker.hpp"

namespace {

constexpr auto usage =
    "usage: tumbra-bake [--art DIR] [--assets DIR] [--contact DIR] [NAME...]\n"
    "       tumbra-bake [--art DIR] --preview DRAWING.svg PICTURE.png\n";

constexpr int previewWidth = 1440;

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> words(argv + 1, argv + argc);
  tumbra::bake::Order order;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // How many words follow this one. An option that lacks its value falls through to the usage
    // text. `--preview` needs exactly two words after it, so `--art` must stand before it.
    const std::size_t left = words.size() - i - 1;
    if (word == "--art" && left >= 1) {
      order.art = words[++i];
    } else if (word == "--assets" && left >= 1) {
      order.assets = words[++i];
    } else if (word == "--contact" && left >= 1) {
      order.contact = words[++i];
    } else if (word == "--preview" && left == 2) {
      tumbra::bake::preview(order.art, words[i + 1], words[i + 2], previewWidth);
      return 0;
    } else if (word.starts_with("--")) {
      std::cerr << usage;
      return 2;
    } else {
      order.names.push_back(word);
    }
  }
  return tumbra::bake::bake(order, std::cout) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "tumbra-bake: " << error.what() << '\n';
  return 1;
}
