/*
 * Plays sounds through SDL_mixer, which runs decoded sounds on numbered channels and music as a
 * separate stream. `load` files a sound under its path in one of two maps, and `play` and `loop`
 * look it up there, so loading has to come first. Callers count channels from 1 and SDL_mixer from
 * 0, hence the `channel - 1`. The device is opened before a mixer is made.
 */
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio.hpp"
#include "engine/files.hpp"
#include "engine/quiet.hpp"
#include "engine/sdl.hpp"

namespace tumbra {
namespace {

/// The sound device, through SDL_mixer. Its one stream stands in for the channel that plays it.
class Mixer : public Speaker {
 public:
  Mixer() { Mix_AllocateChannels(channelCount); }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() override {
    // Freed before the device closes, as SDL_mixer requires; the members' own destructors would
    // run too late.
    _streams.clear();
    _sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void load(const Sound& sound, bool isStream) override {
    const bool isLoaded = isStream ? store(_streams, sound, Mix_LoadMUS(sound.file.c_str()))
                                   : store(_sounds, sound, Mix_LoadWAV(sound.file.c_str()));
    if (!isLoaded) throw ResourceError(sound.file, "the sound is damaged");
  }

  void reserve(int channel, double volume) override {
    // SDL_mixer reserves the first n channels as a block, so the highest number asked for counts.
    // `play` lets it pick a free channel, and it then stays off these.
    _reserved = std::max(_reserved, channel);
    Mix_ReserveChannels(_reserved);
    Mix_Volume(channel - 1, static_cast<int>(volume * MIX_MAX_VOLUME));
  }

  void play(const Sound& sound) override { Mix_PlayChannel(-1, _sounds.at(sound.file).get(), 0); }

  void loop(const Sound& sound, int channel) override {
    if (const auto stream = _streams.find(sound.file); stream != _streams.end()) {
      _streamChannel = channel;
      // A volume of -1 only reads, so the stream takes over what `reserve` set for its channel.
      Mix_VolumeMusic(Mix_Volume(channel - 1, -1));
      Mix_PlayMusic(stream->second.get(), -1);
    } else {
      Mix_PlayChannel(channel - 1, _sounds.at(sound.file).get(), -1);
    }
  }

  void setPaused(int channel, bool isPaused) override {
    if (channel == _streamChannel) {
      isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
      isPaused ? Mix_Pause(channel - 1) : Mix_Resume(channel - 1);
    }
  }

 private:
  static constexpr int channelCount = 16;

  static bool store(auto& shelf, const Sound& sound, auto* loaded) {
    // Loading a path again frees what it held before.
    shelf[sound.file].reset(loaded);
    return loaded != nullptr;
  }

  std::map<std::filesystem::path, SdlPointer<Mix_Music, Mix_FreeMusic>> _streams;
  std::map<std::filesystem::path, SdlPointer<Mix_Chunk, Mix_FreeChunk>> _sounds;
  int _reserved = 0;
  int _streamChannel = 0;
};

}  // namespace

std::unique_ptr<Speaker> openSpeaker(std::string& fault) {
  constexpr int sampleRate = 44100;
  constexpr int bufferSamples = 1024;
  const QuietErrorStream quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) != 0) {
    fault = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<Mixer>();
}

}  // namespace tumbra
