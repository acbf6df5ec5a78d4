/*
 * Opens an SDL window and its renderer, turns SDL events into calls on the engine, and runs the
 * loop that ticks and draws until the engine is exiting. `run` passes each event to `handle`,
 * which sorts it into touches, mouse, keys, exit or a change of visibility. After the waiting
 * events come the ticks that are due, then one blended frame. `isSuspended` ties the two halves
 * together: events set it, and while it holds, the loop only waits for further events.
 */
#include "engine/window.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/engine.hpp"
#include "engine/pacer.hpp"
#include "engine/quiet.hpp"
#include "engine/renderer.hpp"

namespace tumbra {
namespace {

using Clock = std::chrono::steady_clock;

// The mouse takes the same path as touches, under a finger id of its own.
constexpr std::int64_t mouseFinger = -1;
constexpr std::array<SDL_Keycode, 2> upKeys{SDLK_UP, SDLK_w};
constexpr std::array<SDL_Keycode, 2> downKeys{SDLK_DOWN, SDLK_s};

/// SDL's video system, with a display that someone can see.
class Video {
 public:
  Video() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Otherwise SDL would also send a mouse event for each touch, and one tap would reach the
    // engine twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const QuietErrorStream quiet;
    const bool isStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const std::string_view driver = isStarted ? SDL_GetCurrentVideoDriver() : "";
    const bool isUnseen = driver == "offscreen" || driver == "dummy";
    // An unseen driver is accepted only if a hint names the driver; SDL also reads that hint from
    // the environment.
    if (!isStarted || (isUnseen && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr)) {
      // The destructor does not run when a constructor throws, so SDL is shut down here.
      SDL_Quit();
      throw std::runtime_error("there is no display to open a window on");
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

}  // namespace

struct Window::Parts {
  Parts(const std::string& title, int width, int height, Size contentSize)
      : window(checked(
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
            "open the window")),
        device(checked(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw")),
        renderer(device.get(), contentSize),
        content(contentSize) {
    SDL_SetWindowMinimumSize(window.get(), width / 4, height / 4);
    // The window is created hidden and appears only once its renderer and minimum size are set.
    SDL_ShowWindow(window.get());
  }

  /// A touch at shares of the window's width and height, kept inside the content area.
  void touch(Engine& engine, Phase phase, std::int64_t finger, double x, double y) const {
    engine.touch(
        {phase,
         {std::clamp(x, 0.0, 1.0) * content.width, std::clamp(y, 0.0, 1.0) * content.height},
         finger});
  }

  void mouse(Engine& engine, Phase phase, int x, int y) {
    // Movement and release count only after a press, so mere hovering never reaches the engine.
    if (phase != Phase::began && !isMouseDown) return;
    isMouseDown = phase != Phase::ended;
    SDL_Point size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // Mouse positions are in window units, not pixels, which differ on a high-density display. At
    // x = 200 in a window 800 wide the share is 0.25; the factor 1.0 prevents integer division.
    touch(engine, phase, mouseFinger, 1.0 * x / size.x, 1.0 * y / size.y);
  }

  void key(Engine& engine, const SDL_KeyboardEvent& event) {
    // Holding a key down counts as one press.
    if (event.repeat != 0) return;
    const bool isDown = event.state == SDL_PRESSED;
    const SDL_Keycode code = event.keysym.sym;
    if (code == SDLK_SPACE) engine.actionKey(isDown);
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) engine.key({Key::back, isDown});
    if (std::ranges::count(upKeys, code) + std::ranges::count(downKeys, code) > 0) {
      steer(engine, code, isDown);
    }
  }

  /// A way is held while any of its keys is.
  void steer(Engine& engine, SDL_Keycode code, bool isDown) {
    if (isDown) {
      heldSteeringKeys.insert(code);
    } else {
      heldSteeringKeys.erase(code);
    }
    // With W and Up both down, releasing W leaves Up in the set, so the upward way stays held.
    const auto isHeld = [&](const auto& keys) {
      return std::ranges::any_of(keys,
                                 [&](SDL_Keycode key) { return heldSteeringKeys.contains(key); });
    };
    engine.steeringKeys(isHeld(upKeys), isHeld(downKeys));
  }

  void suspend(Engine& engine, bool isOutOfSight) {
    // Any window event leads here, so the audio is told only when the state really changes.
    if (std::exchange(isSuspended, isOutOfSight) != isOutOfSight) {
      engine.audio.setSuspended(isOutOfSight);
    }
  }

  void handle(Engine& engine, const SDL_Event& event) {
    const auto finger = [&](Phase phase) {
      touch(engine, phase, event.tfinger.fingerId, event.tfinger.x, event.tfinger.y);
    };
    const auto button = [&](Phase phase) {
      if (event.button.button == SDL_BUTTON_LEFT) {
        mouse(engine, phase, event.button.x, event.button.y);
      }
    };
    switch (event.type) {
      case SDL_QUIT: return engine.requestExit();
      case SDL_FINGERDOWN: return finger(Phase::began);
      case SDL_FINGERMOTION: return finger(Phase::moved);
      case SDL_FINGERUP: return finger(Phase::ended);
      case SDL_MOUSEBUTTONDOWN: return button(Phase::began);
      case SDL_MOUSEBUTTONUP: return button(Phase::ended);
      case SDL_MOUSEMOTION: return mouse(engine, Phase::moved, event.motion.x, event.motion.y);
      case SDL_KEYDOWN:
      case SDL_KEYUP: return key(engine, event.key);
      case SDL_APP_WILLENTERBACKGROUND: return suspend(engine, true);
      case SDL_APP_DIDENTERFOREGROUND: return suspend(engine, false);
      case SDL_WINDOWEVENT:
        // The flags give the window's present state, whichever window event came in.
        return suspend(engine, (SDL_GetWindowFlags(window.get()) &
                                (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0);
      default: return;
    }
  }

  /// A little under the display's period, so that vsync, where there is one, sets the pace.
  [[nodiscard]] Clock::duration shortestFrame() const {
    // The rate stays 0 if it is unknown, and 60 is assumed: 950'000 / 60 gives 15'833
    // microseconds, against a period of about 16'667. Asking anew for each frame follows the
    // window to another display.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return std::chrono::microseconds(950'000 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60));
  }

  // The order matters: members are destroyed in reverse, so the renderer goes before the device,
  // the device before the window, and SDL shuts down last.
  Video video;
  SdlPointer<SDL_Window, SDL_DestroyWindow> window;
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> device;
  Renderer renderer;
  Size content;
  bool isMouseDown = false;
  std::set<SDL_Keycode> heldSteeringKeys;
  bool isSuspended = false;
};

Window::Window(const std::string& title, int width, int height, Size content)
    : _parts(std::make_unique<Parts>(title, width, height, content)) {}

// Defined here because `Parts` is incomplete in the header, and the `unique_ptr` needs the whole
// type to delete it.
Window::~Window() = default;

void Window::run(Engine& engine) {
  Pacer pacer;
  Clock::time_point lastFrame = Clock::now();
  while (!engine.isExiting()) {
    SDL_Event event;
    if (_parts->isSuspended) {
      if (SDL_WaitEvent(&event) != 0) _parts->handle(engine, event);
      // Time spent out of sight is dropped, or the pacer would be handed all of it as one long
      // frame.
      lastFrame = Clock::now();
      continue;
    }
    while (SDL_PollEvent(&event) != 0) _parts->handle(engine, event);
    const Clock::time_point now = Clock::now();
    const int ticks = pacer.advance(now - std::exchange(lastFrame, now));
    for (int i = 0; i < ticks; ++i) engine.tick();
    draw(engine, pacer.blend());
    // Measured from the start of the frame, so if drawing and vsync already took longer, there is
    // no sleep.
    std::this_thread::sleep_until(now + _parts->shortestFrame());
  }
}

void Window::draw(Engine& engine, double blend) {
  _parts->renderer.draw(engine.drawList(blend), engine.takeWantedPictures());
  SDL_RenderPresent(_parts->device.get());
}

}  // namespace tumbra
