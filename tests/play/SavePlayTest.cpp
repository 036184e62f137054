// What a power loss costs in play: the store as of its last sync.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "engine/data/Json.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;

// Keeps, at each Save(), a copy of every value: what the disk holds after a power loss.
class SyncedStore final : public Engine::PreferenceStore {
 public:
  std::map<std::string, StoredValue, std::less<>> synced;
  std::vector<double> syncTimes;
  const Engine::World* world = nullptr;
  void Save() override {
    synced = Entries();
    syncTimes.push_back(world->time().time);
  }

 protected:
  void OnWrite(const std::string&, const StoredValue&) override {}
  void OnDelete(const std::string&) override {}
  void OnDeleteAll() override {}
};

class SavePlayTest : public PlayFixture {};

TEST_F(SavePlayTest, APowerLossCostsAtMostTheLastSaveIntervalOfPlay) {
  auto disk = std::make_shared<SyncedStore>();
  disk->world = world.get();
  Engine::PlayerPrefs::SetCurrent(disk);
  BootToCity();
  const double playFrom = world->time().time;
  const size_t syncsAtBoot = disk->syncTimes.size();
  Advance(120.0);

  std::vector<double> times(disk->syncTimes.begin() + static_cast<std::ptrdiff_t>(syncsAtBoot), disk->syncTimes.end());
  times.insert(times.begin(), playFrom);
  times.push_back(world->time().time);
  double longest = 0.0;
  for (size_t i = 1; i < times.size(); ++i) longest = std::max(longest, times[i] - times[i - 1]);
  // The game clock's save every 5 s of play syncs the store; a tick of its 1 s steps may add a frame.
  EXPECT_LE(longest, 5.1);
  // Syncs come at the save moments, not with every write: each costs a flush of the disk.
  EXPECT_LE(disk->syncTimes.size() - syncsAtBoot, 2 * 120u / 5u);

  // The clock a power loss leaves is at most one save interval behind the running one.
  auto it = disk->synced.find("user_time_tracker");
  ASSERT_NE(it, disk->synced.end());
  const auto saved = Engine::RecordJson::FromJson<Svc::UserTimeTracker::SaveData>(std::get<std::string>(it->second));
  const auto* clock = Svc::Service::Get<Svc::UserTimeTracker>();
  EXPECT_LE((clock->CurrentDateTime() - Engine::DateTime(saved.DateTimeTicks)).TotalSeconds(), 6.0);
}

}  // namespace
}  // namespace PlayTest
