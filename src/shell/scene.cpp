/*
 * Starts the game and ties it to the engine: the constructor makes the display, the sprites and
 * the first menu, and registers the callbacks that carry the game from there. Those callbacks
 * refer to the Scene or its game, so it must stay in place while they can run.
 */
#include "shell/scene.hpp"

#include "animation/preload.hpp"
#include "engine/files.hpp"
#include "game/stats.hpp"
#include "shell/hud.hpp"
#include "shell/pause.hpp"
#include "shell/progress.hpp"
#include "shell/stage_flow.hpp"

namespace tumbra {
namespace {

void onExitAlertComplete(Game& game, int button) {
  if (button == 1) game.engine.requestExit();
}

void onBackKey(Game& game, const KeyEvent& event) {
  // The release of the key is ignored, so that one stroke does not ask twice.
  if (event.key != Key::back || !event.isDown) return;
  game.engine.showAlert({.title = config::studio,
                         .text = "Exit Tumbra?",
                         .buttons = {"OK", "Cancel"},
                         .onComplete = std::bind_front(onExitAlertComplete, std::ref(game))});
}

}  // namespace

EngineSettings engineSettings(std::filesystem::path documents, std::uint64_t seed) {
  const std::filesystem::path home = programDirectory();
  return {.content = screenSize,
          .assets = home / "assets",
          .documents = std::move(documents),
          .fonts = {{std::string(fontName), home / "fonts/LeagueSpartan-Black.otf"},
                    {std::string(fontName_text), home / "fonts/ComicNeue-BoldItalic.otf"},
                    {std::string(fontName_LED), home / "fonts/DSEG7Classic-Bold.ttf"}},
          .alertFont = std::string(fontName),
          .seed = seed};
}

// The menus get a way into play that calls main. It must not run before construction is over,
// since main uses members made after menus.
Scene::Scene(Engine& engine)
    : game(engine),
      menus{game, [this] { main(*this); }},
      stageListeners(engine),
      box(engine),
      screenCap(engine) {
  createHud(game);
  game.app.onKey(onBackKey, game);
  // updateProgress touches both the HUD and these sprites, so both are made before it is
  // registered.
  game.preloaded = preload(game);
  game.app.onFrame(updateProgress, *this);
  showSplash(menus);
  // While the splash stands still, where neither the launch nor the first stage has to wait for it.
  game.app.after(500ms, [this] { preloadEffectSheets(game); });
  createStartupMenu(menus);
  createPauseButton(*this);
}

Scene::~Scene() {
  // The members are destroyed after this body, so game is still whole here.
  writeStats(game);
}

}  // namespace tumbra
