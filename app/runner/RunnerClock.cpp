#include "app/runner/RunnerClock.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/PreferenceStore.h"
#include "engine/dotnet/DateTime.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace App {

namespace {

using Infrastructure::Services::UserTimeTracker;

// A saved clock the start may use: 0 (none) for a missing, unreadable or unrepresentable one. The
// calendar's last tick is where an overflowing date was clamped to: kept, it would hold every run
// there for good.
int64_t Usable(const std::string& key, int64_t ticks) {
  if (UserTimeTracker::IsClockReading(ticks)) return ticks;
  Engine::Log::Warning("Saved clock \"" + key + "\" holds " + std::to_string(ticks) +
                       " ticks, which is no date a clock reads; it is ignored and the wall clock is used.");
  return 0;
}

int64_t SavedTicks(const std::string& key, const std::string& text) {
  if (text.empty()) return 0;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0' || errno == ERANGE) return Usable(key, -1);
  return Usable(key, v);
}

}  // namespace

int64_t RunnerStartTicks(int64_t wallClockTicks) {
  const std::string folder = Engine::Files::PersistentDataPath();
  // Atomic writes of a killed run leave their temporary files behind.
  Engine::Files::RemoveStaleTempFiles(folder);
  int64_t start = wallClockTicks;
  const bool wallUsable = UserTimeTracker::IsClockReading(wallClockTicks);
  if (!wallUsable) {
    // The game refuses such a reading too; the saved clocks, if any, are where the run goes on from.
    Engine::Log::Warning("The wall clock reads " + std::to_string(wallClockTicks) +
                         " ticks, a date past the dates a clock can hold; it is refused, and the run starts from the saved "
                         "clocks.");
    start = 0;
  }
  const std::string legacy = Engine::Files::Combine(folder, "runner_clock.txt");
  if (auto text = Engine::Files::ReadAllText(legacy)) {
    start = std::max(start, SavedTicks("runner_clock.txt", *text));
    Engine::Files::Delete(legacy);
  }
  start = std::max(start, SavedTicks(kRunnerClockKey, Engine::PlayerPrefs::GetString(kRunnerClockKey, "")));
  // The game saves its clock every few seconds, so a killed run is covered too.
  const std::string gameKey = "user_time_tracker";
  if (Engine::PlayerPrefs::HasKey(gameKey)) {
    const auto game =
        Core::Infrastructure::Saves::SaveLoadSystem::Load<Infrastructure::Services::UserTimeTracker::SaveData>(gameKey);
    // -1 is the record's "nothing saved".
    if (game.DateTimeTicks != -1) start = std::max(start, Usable(gameKey, game.DateTimeTicks));
  }
  // Nothing saved to go on from: the game is told the wall clock and keeps no clock of it.
  if (!wallUsable && start == 0) return wallClockTicks;
  const int64_t second = Engine::TicksPerSecond;
  if (start % second != 0 && start <= Engine::DateTime::MaxTicks - second) start += second - start % second;
  return start;
}

}  // namespace App
