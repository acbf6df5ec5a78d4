/*
 * Opens the window, the speaker and the engine, builds the scene on them and runs the window's
 * loop; a standard exception ends it with a message and exit code 1.
 */
#include <iostream>
#include <random>

#include "config.hpp"
#include "engine/files.hpp"
#include "engine/window.hpp"
#include "shell/scene.hpp"

int main() try {
  using namespace tumbra;
  Window window(config::title, config::windowWidth, config::windowHeight, config::landscape);

  std::string fault;
  std::unique_ptr<Speaker> speaker = openSpeaker(fault);
  // Not fatal: the engine is then given a null speaker.
  if (!speaker) std::cerr << "tumbra: there is no sound device (" << fault << ")\n";

  EngineSettings settings =
      engineSettings(documentsDirectory(config::studio, config::title), std::random_device()());
  settings.console = [](const std::string& line) { std::cout << line << std::endl; };
  Engine engine(std::move(settings), std::move(speaker));
  Scene scene(engine);
  window.run(engine);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "tumbra: " << error.what() << '\n';
  return 1;
}
