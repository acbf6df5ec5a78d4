// What docs/speed.md reports. The benchmarks whose names begin with "Window" need a display.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <numeric>
#include <sstream>

#include "engine/files.hpp"
#include "engine/window.hpp"
#include "game/text.hpp"
#include "playthrough/arrival.hpp"
#include "playthrough/campaign.hpp"
#include "playthrough/view.hpp"
#include "support/running_stage.hpp"

namespace tumbra {
namespace {

using Seconds = std::chrono::duration<double>;

Seconds timed(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

/// Reports the mean of `times` as the benchmark's time, and beside it the slowest.
void report(benchmark::State& state, std::vector<Seconds> times) {
  std::ranges::sort(times);
  state.SetIterationTime(std::reduce(times.begin(), times.end()) / (times.size() * 1.0s));
  state.counters["p99_ms"] = times[times.size() * 99 / 100] / 1.0ms;
  state.counters["worst_ms"] = times.back() / 1.0ms;
}

Window openWindow() {
  return {config::title, config::windowWidth, config::windowHeight, config::landscape};
}

/// The ticks of a stage's last 20 s. Nobody shoots and nobody dies, so the screen fills up.
void lastTicks(benchmark::State& state, StageId stage) {
  while (state.KeepRunning()) {
    const auto phone = arriveAt(stage);
    Game& game = phone->game();
    std::vector<Seconds> times;
    while (game.stageTime() < 120s) {
      game.hero.dudeHealth = game.hero.maxHealth;
      const Seconds time = timed([&] { phone->tick(); });
      if (game.stageTime() > 100s) times.push_back(time);
    }
    report(state, times);
  }
}

/// A tick with many soldiers on the ground, to show how the cost grows.
void crowdedTick(benchmark::State& state) {
  RunningStage phone;
  for (int i = 0; i < state.range(0); ++i) phone.releaseEnemy(1, {200.0 + 30 * i, 226})->speed = 0;
  while (state.KeepRunning()) phone.tick();
  state.SetComplexityN(state.range(0));
}

/// Two frames of every second of a stage, as the good player plays it.
void frames(benchmark::State& state, StageId stage) {
  while (state.KeepRunning()) {
    const auto phone = arriveAt(stage);
    Window window = openWindow();
    window.draw(phone->engine());
    std::vector<Seconds> times;
    phone->afterTick = [&] {
      if (phone->game().stageTime() % 500ms != 0ms || !phone->game().flags.isStageInPlay) return;
      times.push_back(timed([&] { window.draw(phone->engine(), 0.5); }));
    };
    Player(*phone, Style::good, 1).playStage();
    report(state, times);
  }
}

/// From the last press in the menus to the first frame of the first stage after launch.
Seconds timeStart(Window& window, StageId stage) {
  Phone phone({.saved = unlockedProgress()});
  phone.afterTick = [&] { window.draw(phone.engine()); };
  phone.wait(splashTime);
  Seconds time{};
  for (std::string id = "missions"; !phone.game().flags.isStageInPlay;) {
    time = timed([&] {
      phone.press(id);
      phone.tick();
    });
    id = phone.button(stripBtnId) ? stripBtnId : missionButton(phone, stage);
  }
  return time;
}

/// A process of its own that opens the window and shows nothing, the splash, the start of a stage
/// (whose time it prints) or a whole campaign.
void runChild(std::string_view errand) {
  Window window = openWindow();
  if (errand == "empty") {
    Engine engine({.content = screenSize});
    return window.draw(engine);
  }
  if (errand == "splash") {
    const TemporaryDirectory documents;
    std::string fault;
    Engine engine(engineSettings(documents.path(), 1), openSpeaker(fault));
    Scene scene(engine);
    return window.draw(engine);
  }
  for (const StageId stage : playedStages()) {
    if (errand != nameOf(stage)) continue;
    std::cout << timeStart(window, stage).count() << '\n';
    return;
  }
  Phone phone;
  phone.afterTick = [&] {
    const Millis gap = phone.game().flags.isStageInPlay ? 1000ms : 200ms;
    if (phone.game().now() % gap == 0ms) window.draw(phone.engine());
  };
  Player player(phone, Style::good, 1);
  std::ostringstream unread;
  playCampaign(player, unread, unread);
}

/// The time that the child prints, or else its whole life, and its peak memory.
void process(benchmark::State& state, std::string errand) {
  std::string program = "/proc/self/exe";
  std::string option = "--child";
  const std::array<char*, 4> arguments{program.data(), option.data(), errand.data()};
  const TemporaryDirectory folder;
  const std::filesystem::path output = folder.path() / "output";
  while (state.KeepRunning()) {
    posix_spawn_file_actions_t redirect;
    posix_spawn_file_actions_init(&redirect);
    posix_spawn_file_actions_addopen(&redirect, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    int status = -1;
    rusage usage{};
    const Seconds life = timed([&] {
      if (posix_spawn(&child, arguments[0], &redirect, nullptr, arguments.data(), environ) != 0)
        return;
      wait4(child, &status, 0, &usage);
    });
    posix_spawn_file_actions_destroy(&redirect);
    if (status != 0) return state.SkipWithError("the process failed");
    state.SetIterationTime(parseNumber(readFile(output).value_or("")).value_or(life.count()));
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
  }
}

void add(const std::string& name, int iterations, auto run, auto argument) {
  benchmark::RegisterBenchmark(name.c_str(), run, argument)
      ->Iterations(iterations)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace tumbra

int main(int argc, char** argv) try {
  using namespace tumbra;
  setenv("SDL_RENDER_VSYNC", "0", 1);  // A frame's time is its work, not its wait for the display.
  if (argc == 3 && argv[1] == std::string_view("--child")) {
    runChild(argv[2]);
    return 0;
  }
  // First, as a child's peak memory starts from its parent's.
  add("WindowProcess/empty", 30, process, "empty");
  add("WindowProcess/splash", 30, process, "splash");
  add("WindowProcess/campaign", 1, process, "campaign");
  for (const StageId stage : playedStages())
    add("WindowStart/" + nameOf(stage), 3, process, nameOf(stage));
  add("Tick/jetpack", 1, lastTicks, jetpackBossStage);
  add("Tick/disarm", 1, lastTicks, disarmBossStage);
  benchmark::RegisterBenchmark("Tick/crowd", crowdedTick)
      ->RangeMultiplier(4)
      ->Range(16, 1024)
      ->Complexity()
      ->Unit(benchmark::kMillisecond);
  for (const StageId stage : playedStages()) add("WindowFrame/" + nameOf(stage), 1, frames, stage);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
