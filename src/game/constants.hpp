#pragma once

#include <string_view>

#include "config.hpp"
#include "engine/body.hpp"

namespace tumbra {

constexpr Size screenSize = config::landscape;
constexpr double screenWidth = screenSize.width;
constexpr double screenHeight = screenSize.height;
constexpr Point screenCentre{screenWidth / 2, screenHeight / 2};
constexpr double baseline = screenHeight - 30;  ///< The ground line that scenery is placed by.
constexpr double groundTop = baseline - 28;     ///< What bodies rest on, in a running stage.

constexpr double spriteScale = 0.5;  ///< Of the hero, items and buttons.
constexpr double globScale = 0.7;    ///< Of the special stages' objects.

// Content units a millisecond.
constexpr double worldSpeed = 0.1;
constexpr double groundEnemySpeed = 0.2;
constexpr double airEnemySpeed = 0.1;

// A shot's "speed" s is both its shooter's gap, in milliseconds, and s - 200 units a second.
constexpr int bulletSpeed = 650;
constexpr int lightBulletSpeed = 200;

constexpr double weaponRestAngle = 20;  ///< The weapon's picture points straight ahead at this.
constexpr Point gravity{0, 15};

constexpr std::string_view fontName = "cartoon";
constexpr std::string_view fontName_text = "SF Arch Rival";
constexpr std::string_view fontName_LED = "Digital dream Fat";
constexpr double defaultFontSize = 25;
constexpr double textFontSize = 25;
constexpr double ledFontSize = 25;

constexpr Color black{0, 0, 0};
constexpr Color red{255, 0, 0};
constexpr Color yellow{255, 255, 0};
constexpr Color barFrameColor{125, 125, 125, 150};

namespace category {
enum : std::uint16_t {
  bullet = 2,
  groundEnemy = 4,
  dead = 8,
  ground = 16,
  obstacle = 32,
  dude = 64,
  platform = 128,
  airEnemy = 256,
  enemyBullet = 512,
  collectable = 1024,
};

/// Which bodies touch; each pair is named once, so the masks cannot fail to be mutual.
constexpr std::array<std::array<int, 2>, 8> contacts{{
    {bullet, groundEnemy | obstacle | dude | airEnemy},
    {groundEnemy, ground | dude | platform},
    {dead, dead | ground | platform},
    {ground, obstacle | dude | platform | airEnemy | collectable},
    {obstacle, obstacle | dude | platform | collectable},
    {dude, platform | airEnemy | enemyBullet | collectable},
    {platform, collectable},
    {collectable, collectable},
}};

constexpr Filter filterOf(std::uint16_t kind) {
  int mask = 0;
  for (const auto& [first, others] : contacts) {
    if (first == kind) mask |= others;
    if ((others & kind) != 0) mask |= first;
  }
  return {kind, static_cast<std::uint16_t>(mask)};
}
}  // namespace category

constexpr Filter bulletFilter = category::filterOf(category::bullet);
constexpr Filter groundEnemyFilter = category::filterOf(category::groundEnemy);
constexpr Filter deadFilter = category::filterOf(category::dead);
constexpr Filter groundFilter = category::filterOf(category::ground);
constexpr Filter obstacleFilter = category::filterOf(category::obstacle);
constexpr Filter dudeFilter = category::filterOf(category::dude);
constexpr Filter platformFilter = category::filterOf(category::platform);
constexpr Filter airEnemyFilter = category::filterOf(category::airEnemy);
constexpr Filter enemyBulletFilter = category::filterOf(category::enemyBullet);
constexpr Filter collectableFilter = category::filterOf(category::collectable);

constexpr Polygon heroShape = box(20, 70);
constexpr Polygon airShape = box(30, 30);
constexpr Polygon obstacleShape = box(20, 70);
constexpr Polygon platformShape = box(160, 20);
constexpr Polygon thinPlatformShape = box(160, 10);
constexpr Polygon itemShape = box(30, 30);

}  // namespace tumbra
