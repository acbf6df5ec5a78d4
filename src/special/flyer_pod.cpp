/*
 * Runs a timed flight in which surviving the countdown wins. One frame handler places the pod at
 * the steered height, updates the flyers and scrolls the background; the other fires from the
 * pod's nose and lets the barrage attack.
 */
#include "special/flyer_pod.hpp"

#include "combat/aiming.hpp"
#include "game/rules.hpp"
#include "special/timing.hpp"

namespace tumbra {
namespace {

void updateFlyerPodBoss(FlyerPodBoss& boss) {
  Game& game = boss.game;
  if (countDown(game)) winStage(game);
  boss.hero.holdAt(game.special.flyTarget);
  boss.barrage.flyers.update();
  scrollBackground(boss.background, takeFrameStep(game), flyingPace);
}

void updateFlyerPodBossAttack(FlyerPodBoss& boss) {
  const Object& pod = boss.hero.dudeFight;
  // With the pod's centre one width from the left edge, shots leave at one and a half widths, 10
  // below the centre.
  const Point nose = pod.position() + Point{pod.width() / 2, 10};
  if (takeAimedTurn(boss.game)) boss.barrage.shootFrom(nose);
  boss.barrage.attack();
}

}  // namespace

// The barrage refers to `hero`, so `hero` must stay declared before it.
FlyerPodBoss::FlyerPodBoss(Game& playedIn)
    : game(playedIn),
      background(createStageBackground(game)),
      hero(game, game.stage.image(game.hero.isKurt ? "pod2.png" : "janepod2.png"), globScale, 1,
           {.radius = 45}),
      // Its remains fall in front of everything, the pod included.
      barrage(hero, game.stage.image("fish.png"), game.engine.screen()) {
  hero.addJet(jetFlameBig, {.at = {-7, 75}, .scale = propScale});
  // The second flame is turned by 90 degrees and sits behind the pod, while the first hangs below
  // it.
  hero.addJet(jetFlameBig, {.at = {-85, 0}, .scale = propScale, .rotation = 90});
  showCountDown(game);
}

void FlyerPodBoss::addListeners(Scope& listeners) {
  listeners.onTouch(onBossAimTouch, hero);
  listeners.onTouch(onBossFlyTouch, hero);
  listeners.steerIn(bossFlyStrip(hero));
  listeners.onFrame(updateFlyerPodBoss, *this);
  listeners.onFrame(updateFlyerPodBossAttack, *this);
}

std::unique_ptr<Stage> createFlyerPodBoss(Game& game) {
  return std::make_unique<FlyerPodBoss>(game);
}

}  // namespace tumbra
