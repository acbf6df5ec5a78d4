#pragma once

#include "game/actors.hpp"
#include "game/game.hpp"

// What a contact does, on every kind of stage.
namespace tumbra {

/// Adds `gain` to the score and shows it at `at`.
void gainScore(Game& game, Point at, double gain);

/// A hero's shot meets an enemy or an obstacle. It flies on through one that is already dead.
void hit(Game& game, Shot& shot, Target& target);

/// Takes `power`, as far as the armour lets it, off the hero's health and shows it at `at`.
void hurtHero(Game& game, Point at, double power);

/// A shot meets the hero, and is spent unless it is the hero's own.
void shootHero(Game& game, Shot& shot, Point showAt);

/// A bomb meets the hero and goes off. The stage must have preloaded `bombExplosion`.
void bombHero(Game& game, Shot& bomb, Point showAt);

/// The hero runs into a target: it costs the target's remaining health, and kills it.
void ram(Game& game, const Object& hero, Target& target);

/// The health pick-up.
void healHero(Game& game);

/// The lightning pick-up.
void strikeAllEnemies(Game& game);

/// A spinning coin that flies to the HUD's counter and fades to `alpha`.
void flyCoin(Game& game, Object& group, const Look& coin, Point from, Point to, double alpha);

}  // namespace tumbra
