#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/sprite.hpp"

namespace tumbra {

/// The name of a picture or of a frame table. An empty slot holds `nullIm`: as a picture it shows
/// nothing, and as a frame table it is skipped.
struct Name : std::string_view {
  constexpr Name(const char* name = "nullIm.png")  // NOLINT(google-explicit-constructor)
      : std::string_view(name) {}

  [[nodiscard]] constexpr bool isNull() const { return compare(Name()) == 0; }
};

constexpr Name nullIm;

struct BackgroundRow {
  Name solid;
  Name firstLayer;
  Name secondLayer;
  Name thirdLayer;  ///< Drawn in front of `forthLayer`.
  Name forthLayer;
};

using NoPhyFGRow = std::array<Name, 5>;     ///< The decorations, by code.
using ZeroGroundRow = std::array<Name, 6>;  ///< Three things that pass in front, and three bombs.

struct ForegroundRow {
  Name ground;
  Name firstMovingObject;          ///< Close background 1.
  Name closeBGMoving;              ///< Close background 2.
  Name thirdMovingObject;          ///< Obstacle 1...
  Name thirdMovingObject_sprite;   ///< ...and its death.
  Name secondMovingObject;         ///< Obstacle 2...
  Name secondMovingObject_sprite;  ///< ...and the death of obstacles 2 to 4.
  Name forthMovingObject;          ///< Obstacle 3.
  Name secondMovingObject2;        ///< Obstacle 4, which falls from above.
};

struct BulletRow {
  Name airNormal;
  Name groundHeavy;
  Name airHeavy;
  Name groundVeryHeavy;
  Name airHeavy2;
  Name groundHeavy2;
  Name dudeNormal = "bullet2.png";
  Name dudeHeavy = "bullet3.png";
  Name dudeLight = "bullet4.png";
};

struct DudeRow {
  Name body_sprite;
  Name roll;
  Name weapon;
  Name weaponRide;
  Name rightArm;
};

/// The frame tables of the enemies with the codes 1 to 7, 9 and 10; the picture of 8; the remains.
struct EnemyRow {
  Name boxing_sprite;
  Name walking_sprite;
  Name air_sprite;
  Name throwing_sprite;
  Name shooting_sprite;
  Name heavyAir_sprite;
  Name airHeavy2_sprite;
  Name groundHeavy;
  Name groundHeavyShooting;
  Name groundLight;
  Name groundDead;
  Name groundHeavyDead;
  Name groundLightDead;
  Name airDead;
  Name airHeavyDead;
  Name airHeavy2Dead;
};

struct PlatformRow {
  Name solid;
  Name solidThin;
};

/// One stage's row of each content table.
struct StageContent {
  BackgroundRow backgroundFN;
  NoPhyFGRow noPhyFGFN;
  ZeroGroundRow zeroGroundFN;
  ForegroundRow foregroundFN;
  BulletRow bulletFN;
  DudeRow dudeFN;
  std::string timebeltFN;  ///< The layout file.
  EnemyRow enemyFN;
  PlatformRow platformFN;
};

/// How a frame table is played: its first `count` frames, in `time` for each pass.
struct Animation {
  Name table;
  std::string_view sequence;
  int count = 0;
  Millis time{};
  Loop loop = Loop::forever;
};

}  // namespace tumbra
