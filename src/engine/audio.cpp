/*
 * Passes sounds to a speaker, a silent one if none was given, and remembers the loop and pause
 * state of each channel.
 */
#include "engine/audio.hpp"

#include <utility>

#include "engine/files.hpp"

namespace tumbra {

Audio::Audio(std::unique_ptr<Speaker> speaker, std::filesystem::path folder)
    : _speaker(speaker ? std::move(speaker) : std::make_unique<Speaker>()),
      _folder(std::move(folder)) {}

Sound Audio::load(std::string_view name, bool isStream) {
  Sound sound{_folder / name};
  // Checked here because the silent speaker would not notice a missing file.
  if (!readFile(sound.file, 1)) throw ResourceError(sound.file, "the sound is missing");
  _speaker->load(sound, isStream);
  return sound;
}

void Audio::loop(const Sound& sound, int channel) {
  if (_channels[channel].loop == sound.file) return;
  // A new loop also resets the channel's pause flag.
  _channels[channel] = {.loop = sound.file};
  _speaker->loop(sound, channel);
}

void Audio::setPaused(int channel, bool isPaused) {
  if (std::exchange(_channels[channel].isPaused, isPaused) != isPaused) {
    _speaker->setPaused(channel, isPaused);
  }
}

void Audio::setSuspended(bool isSuspended) {
  for (const auto& [number, channel] : _channels) {
    // The stored flags stay unchanged, so a loop paused earlier remains paused on return.
    _speaker->setPaused(number, isSuspended || channel.isPaused);
  }
}

}  // namespace tumbra
