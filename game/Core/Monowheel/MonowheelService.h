#pragma once
// Monowheel ride time, as far as rewards grant it: the end of the ride is kept on the game clock,
// so it runs on while the game is closed. Riding itself is not part of this service yet.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {
class UserTimeTracker;
}

namespace Core::Monowheel {

class MonowheelService : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  struct SaveData {
    // Ticks of the game clock; 0: no ride time.
    int64_t endTime = 0;
    ENGINE_JSON_FIELDS(SaveData, endTime)
  };

  static inline MonowheelService* Instance = nullptr;
  static inline Engine::Event<int> OnTimeAdded;

  std::string uniqueID = "MonowheelService";
  SaveData saveData;
  std::unique_ptr<::Core::Helpers::Timer> timer;

  ~MonowheelService() override;
  void OnServiceCreated() override;
  // Adds ride time; without a service it only logs.
  static void AddTime(int seconds);
  int RemainingSeconds() const;

 private:
  void RestartTimer();
  int64_t NowTicks() const;

  ::Infrastructure::Services::UserTimeTracker* userTimeTracker_ = nullptr;
};

}  // namespace Core::Monowheel
