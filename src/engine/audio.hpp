#pragma once

#include <filesystem>
#include <map>
#include <memory>

namespace tumbra {

/// A sound file that has been loaded.
struct Sound {
  std::filesystem::path file;
};

/// Where sound comes out. This one is silent; reserved channels count from 1.
class Speaker {
 public:
  Speaker() = default;
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  virtual ~Speaker() = default;

  /// Throws a ResourceError when the file is damaged.
  virtual void load(const Sound& /*sound*/, bool /*isStream*/) {}
  virtual void reserve(int /*channel*/, double /*volume*/) {}
  virtual void play(const Sound& /*sound*/) {}
  virtual void loop(const Sound& /*sound*/, int /*channel*/) {}
  virtual void setPaused(int /*channel*/, bool /*isPaused*/) {}
};

/// The sound device; null, with the reason in `fault`, when there is none.
std::unique_ptr<Speaker> openSpeaker(std::string& fault);

class Audio {
 public:
  Audio(std::unique_ptr<Speaker> speaker, std::filesystem::path folder);

  /// Both throw a ResourceError when the file is missing or damaged. A stream is read as it plays,
  /// and only one can play at a time.
  Sound loadSound(std::string_view name) { return load(name, false); }
  Sound loadStream(std::string_view name) { return load(name, true); }

  /// Keeps a channel for the loops that name it.
  void reserve(int channel, double volume) { _speaker->reserve(channel, volume); }

  /// Plays once, on any free channel.
  void play(const Sound& sound) { _speaker->play(sound); }

  /// Plays without end. A loop that is on that channel already carries on.
  void loop(const Sound& sound, int channel);
  void setPaused(int channel, bool isPaused);

  /// Holds every loop while the app is out of sight, and afterwards leaves each as it was.
  void setSuspended(bool isSuspended);

 private:
  struct Channel {
    std::filesystem::path loop;
    bool isPaused = false;
  };

  Sound load(std::string_view name, bool isStream);

  std::unique_ptr<Speaker> _speaker;
  std::filesystem::path _folder;
  std::map<int, Channel> _channels;
};

}  // namespace tumbra
