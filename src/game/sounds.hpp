#pragma once

#include "engine/audio.hpp"

namespace tumbra {

/// The sound table. Nothing plays while `isSoundOn` is clear.
class Sounds {
 public:
  explicit Sounds(Audio& audio);

  void play(const Sound& effect) const;

  /// Resumes or starts the music and the two ambient loops.
  void playStageLoops() const;
  void pauseLoops() const;
  void resumeLoops() const;

  bool isSoundOn = true;

  Sound stageMusic;
  Sound stageSoundEffect2;
  Sound stageSoundEffect;
  Sound coinCollect;
  Sound deathVoltage;
  Sound health;
  Sound explosion;
  Sound bullet;
  Sound userDeathCall;
  Sound cheering;
  Sound levelUp;
  Sound cry;
  Sound menuSelect;
  Sound powerUpNullifier;

 private:
  Audio& _audio;
};

}  // namespace tumbra
