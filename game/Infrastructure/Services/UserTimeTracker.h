#pragma once
// The game's own UTC clock: set from the publisher's server time when online (the device's time
// otherwise), advanced one second per real second, re-synchronised and saved periodically. It
// knows how long the player was away since the previous run and takes long application pauses
// off every running timer. The clock it saves never goes back: a clock set back is logged and
// counts no time away, now or at a later start, and a reading past the dates a clock can hold is
// refused.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/data/Json.h"
#include "engine/dotnet/DateTime.h"
#include "engine/routines/Routine.h"
#include "game/Infrastructure/Services/IService.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace Core::Helpers {
class Timer;
}

namespace Infrastructure::Services {

class UserTimeTracker : public Engine::DataAsset, public IService {
 public:
  struct SaveData {
    // Ticks of the clock at the last save; -1 when nothing was saved.
    int64_t DateTimeTicks = -1;
    ENGINE_JSON_FIELDS(SaveData, DateTimeTicks)
  };

  // Forwards the application's focus changes to the clock (the clock itself is no component).
  class FocusListener : public Engine::Behaviour {
   public:
    UserTimeTracker* tracker = nullptr;
    void OnApplicationFocus(bool focused) override;
  };

  ~UserTimeTracker() override;

  std::string uniqueId = "user_time_tracker";
  float saveCooldown = 5.0f;
  float checkTimeCooldown = 10.0f;
  // Running timers in the order they started; a savable timer counts once per unique id.
  static inline std::vector<Core::Helpers::Timer*> workTimers;
  Engine::Ptr<InternetStatus> internetStatus;
  SaveData saveData;
  float nextSaveTime = 0.0f;
  float nextCheckTime = 0.0f;
  std::optional<Engine::DateTime> onAppPauseDateTime;

  Engine::DateTime PreviousOnlineDateTime() const { return previousOnlineDateTime_; }
  Engine::DateTime CurrentDateTime() const { return currentDateTime_; }
  // (initialised, initialised while online)
  std::pair<bool, bool> IsInitialized() const { return isInitialized_; }
  // Since the previous run's last save, growing while the game runs; never negative, and zero
  // until the clock is initialised.
  Engine::TimeSpan OfflineTime() const;
  // The latest time the player has been seen at, which the save holds: the clock, or the last
  // saved clock plus the time played since when the clock reads earlier than that.
  Engine::DateTime LatestDateTime() const { return latestDateTime_; }

  void OnServiceCreated() override;

  // A tick count a clock may read: a date, short of the calendar's last tick, which is where a
  // date that overflows the calendar is clamped to.
  static bool IsClockReading(int64_t ticks) { return ticks >= 0 && ticks < Engine::DateTime::MaxTicks; }

  static void RegisterTimer(Core::Helpers::Timer* timer);
  static void UnregisterTimer(Core::Helpers::Timer* timer);
  // Drops exactly this object from the set (a timer being destroyed).
  static void ForgetTimer(Core::Helpers::Timer* timer);

  // Sets the clock at once: the publisher's server time when online (a blocking call of up to
  // 3 s), the device's UTC time otherwise.
  void SyncTimeImmediately();
  void Save();
  // Developer operations.
  void ClearSaves();
  void PrintAllWorkSavableTimers();

 private:
  Engine::Routine ClockRoutine();
  Engine::Routine SyncTime();
  void Initialize();
  // Sets the clock from the server's time (-1: none) or else the device's; a device clock past the
  // dates a clock can hold is refused and the clock keeps its time.
  void SetClock(int serverTime);
  void InternetStatus_OnConnectionStatusChanged(NetworkStatus status);
  void OnApplicationFocusChanged(bool focused);
  void StopRoutines();
  // Timers whose owner component is gone leave the set.
  static void DropTimersOfDeadOwners();

  Engine::DateTime previousOnlineDateTime_;
  Engine::DateTime currentDateTime_;
  Engine::DateTime latestDateTime_;
  // The clock stands on a refused device reading with no saved clock to go on from: it is not saved.
  bool clockUnusable_ = false;
  bool deviceClockRefused_ = false;
  std::pair<bool, bool> isInitialized_{false, false};
  Engine::Ptr<FocusListener> focusListener_;
  std::vector<Engine::RoutineHandle> routines_;
};

}  // namespace Infrastructure::Services
