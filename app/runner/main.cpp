// The headless game runner: boots a world and runs frames at the fixed step.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Core.h"

int main(int argc, char** argv) {
  double seconds = 10.0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (a == "--help") {
      std::printf("usage: runner [--seconds N]\n");
      return 0;
    }
  }
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Info);
  Engine::World world;
  Engine::Log::Info("Headless runner: running " + std::to_string(seconds) + " s of game time");
  world.Advance(seconds);
  std::printf("frames=%lld time=%.3f objects=%zu\n", static_cast<long long>(world.time().frameCount), world.time().time,
              world.objectCount());
  return 0;
}
