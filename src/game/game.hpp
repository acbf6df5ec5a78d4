#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "engine/scope.hpp"
#include "game/constants.hpp"
#include "game/content.hpp"
#include "game/layers.hpp"
#include "game/sounds.hpp"
#include "game/stage_id.hpp"

namespace tumbra {

/// What the stats files keep.
struct Progress {
  StageId highest;  ///< The furthest stage reached.
  StageId current;  ///< The stage being played, or to be played next.
  double bestScore = 0;
  int dudeLevel = 1;
  std::int64_t coinCount = 0;
  int magnetLevel = 0;
  int nullifierLevel = 0;
  int shootingRateLevel = 0;
  int armorLevel = 0;
};

struct HeroState {
  bool isKurt = true;
  double dudeHealth = 100;
  double maxHealth = 100;
  double score = 0;   ///< The damage dealt, which is also the XP.
  double xpLow = 0;   ///< The score at which the hero's level began...
  double xpHigh = 1;  ///< ...and at which the next one does.
  double shotPowerFactor = 1;
  double enemyHealthFactor = 1;  ///< Grows with the stage that was last won.
};

/// What the shop's upgrades change. The start-up screen sets it from their levels.
struct Tuning {
  Millis magnetDuration = 10000ms;
  Millis enemyStopShootingDuration = 2000ms;
  Millis shootingSpeed = 600ms;  ///< The least time between two aimed shots.
  double armorFactor = 1;        ///< On all damage that the hero takes.
};

struct Aim {
  bool isAiming = false;
  Point userTarget;         ///< Where the aiming finger is, or last was.
  std::int64_t finger = 0;  ///< The one that aims, or last did.
  double aimAngle = weaponRestAngle;
  Millis timeLastShot{};
  int nSparyBull = 3;  ///< Shots in a spray. A special stage leaves its own count behind.
};

/// Resuming from a pause moves both on by its length.
struct Clocks {
  Millis timeStageStart{};
  Millis timeLastFrame{};
};

/// A stage never calls the shell: it sets these, or takes the hero's health below zero.
struct StageFlags {
  bool isStageInPlay = false;  ///< From its start to its summary, pauses included.
  bool isStageFinished = false;
  bool isDudeDead = false;  ///< Together with `isStageFinished`: the stage is lost.
  bool isGamePaused = false;
  bool coinCanBeUsed = false;
};

/// Each is set while its screen shows.
struct MenuFlags {
  bool isStartupMenuActive = true;
  bool isMissionMenuActive = false;
  bool isCreditMenuActive = false;
  bool isPowerupMenuActive = false;

  bool operator==(const MenuFlags&) const = default;
};

constexpr MenuFlags noMenu{.isStartupMenuActive = false};

/// What one special stage leaves to the next.
struct SpecialState {
  Millis bossTimeLastShoot{};   ///< The last flyer, ship or alien.
  Millis bossTimeLastShoot2{};  ///< The scorpion's last big bullet.
  Millis bossTimeLastRock{};
  Millis bossTimeLastFire{};     ///< The last fireball, fish or bomb.
  Millis bossTimeLastCollect{};  ///< The last drop.
  Millis bossTimeLastCard{};
  Millis timeLastStingerSwing{};
  Millis timeLastScorpionJump{};
  int scorpionCarpetIdx = 1;
  double flyTarget = screenHeight / 2;
  Handle<> stageTimerDisplay;  ///< The count-down; the teardown only hides it.
};

struct Hud {
  Handle<> redcross;
  Handle<> damageBar;
  Handle<> healthBar;
  Handle<> dudeHealthText;
  Handle<> xpMaxBar;
  Handle<> xpBar;
  Handle<> xpDisplayText;
  Handle<> scoreDisplay;
  Handle<> dudeLevelText;
  Handle<> coinDisplay;
  Handle<> coinFace;  ///< The kill-all button.
  Handle<> isDoubleCoinActiveImage;
  Handle<> pauseBtn;
  Handle<> btnJump;  ///< The stage's jump or fly button, which a pause hides.
};

struct Mounts {
  Handle<> camel;
  Handle<> rhino;
  Handle<> bike;
};

struct RidingSprites {
  Mounts kurt;
  Mounts jane;
};

/// The animations that are built once and live as long as the app.
struct Preloaded {
  Handle<> voltageSprite;
  Handle<> bigFlameSprite;
  Handle<> lowHealthSprite;
  RidingSprites ridingSprites;
  Handle<> nullifierSprite;
  Handle<> magnetSprite;
};

/// All state that more than one part of the game reads or writes.
struct Game {
  explicit Game(Engine& runningOn)
      : engine(runningOn),
        app(runningOn),
        stage(runningOn),
        layers(app, runningOn.screen()),
        sounds(runningOn.audio) {}

  [[nodiscard]] Millis now() const { return engine.now(); }

  /// The time played in this stage, without its pauses.
  [[nodiscard]] Millis stageTime() const { return now() - clocks.timeStageStart; }

  Engine& engine;
  Scope app;    ///< Owns what lives until the app ends, or removes itself.
  Scope stage;  ///< Owns what the stage's teardown ends.
  Layers layers;
  Sounds sounds;

  Progress progress;
  HeroState hero;
  Tuning tuning;
  Aim aim;
  Clocks clocks;
  StageFlags flags;
  MenuFlags menus;
  SpecialState special;
  Hud hud;
  Preloaded preloaded;

  std::map<std::string, std::shared_ptr<const FrameTable>, std::less<>> frameTables;

  /// The enemies' animations by code. A stage that names none for a code keeps the last one.
  std::array<std::optional<Animation>, 10> enemy_spriteSet;

  bool hasReadStats = false;
  std::string lastSavedStats;
  bool isGameCompleted = false;  ///< The last stage was won in this run of the app; not saved.
};

/// The state of the stage being played, beyond its objects, which `Game::stage` owns.
class Stage {
 public:
  Stage() = default;
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  virtual ~Stage() = default;

  /// Adds the stage's frame and touch listeners: at its start, and again after each pause.
  virtual void addListeners(Scope& listeners) = 0;
};

}  // namespace tumbra
