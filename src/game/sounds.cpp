/*
 * Loads the game's sounds and plays them through `Audio`, either as single effects or as loops on
 * fixed channels. One table drives reserving, starting, pausing and resuming the loops.
 * `isSoundOn` gates whatever would make sound, but not pausing.
 */
#include "game/sounds.hpp"

#include <array>

namespace tumbra {
namespace {

struct LoopChannel {
  int number;
  double volume;
  // A pointer to a member lets the table be constant; the sound itself is read from the `Sounds`
  // object when the loop starts.
  Sound Sounds::*sound;
};

constexpr std::array loopChannels{
    LoopChannel{1, 0.7, &Sounds::stageMusic},
    LoopChannel{2, 0.6, &Sounds::stageSoundEffect},
    LoopChannel{3, 0.9, &Sounds::stageSoundEffect2},
};

}  // namespace

// The music is the one stream; the two ambient loops are short enough to be held whole.
Sounds::Sounds(Audio& audio)
    : stageMusic(audio.loadStream("musicL1S1.mp3")),
      stageSoundEffect2(audio.loadSound("jungle.mp3")),
      stageSoundEffect(audio.loadSound("wind.wav")),
      coinCollect(audio.loadSound("coinCollect.wav")),
      deathVoltage(audio.loadSound("deathVoltage.wav")),
      health(audio.loadSound("health.wav")),
      explosion(audio.loadSound("explosion.wav")),
      bullet(audio.loadSound("bullet.wav")),
      userDeathCall(audio.loadSound("flameExplosion.wav")),
      cheering(audio.loadSound("cheering.wav")),
      levelUp(audio.loadSound("whistle.wav")),
      cry(audio.loadSound("cry.wav")),
      menuSelect(audio.loadSound("hit.wav")),
      powerUpNullifier(audio.loadSound("nullifier.wav")),
      _audio(audio) {
  for (const LoopChannel& channel : loopChannels) audio.reserve(channel.number, channel.volume);
}

void Sounds::play(const Sound& effect) const {
  // Checked only at the start: switching sound off does not stop an effect here.
  if (isSoundOn) _audio.play(effect);
}

void Sounds::playStageLoops() const {
  if (!isSoundOn) return;
  // Lifts a pause that `pauseLoops` may have left on these channels.
  resumeLoops();
  for (const LoopChannel& channel : loopChannels) _audio.loop(this->*channel.sound, channel.number);
}

void Sounds::pauseLoops() const {
  // Works with sound off too, so loops started earlier can still be silenced.
  for (const LoopChannel& channel : loopChannels) _audio.setPaused(channel.number, true);
}

void Sounds::resumeLoops() const {
  if (!isSoundOn) return;
  for (const LoopChannel& channel : loopChannels) _audio.setPaused(channel.number, false);
}

}  // namespace tumbra
