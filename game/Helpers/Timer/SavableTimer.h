#pragma once
// A timer whose end time is saved under its own key and measured on the game clock, so it runs on
// while the game is closed.
#include <cstdint>
#include <string>

#include "engine/data/Json.h"
#include "game/Helpers/Timer/Timer.h"

namespace Infrastructure::Services {
class UserTimeTracker;
}

namespace Core::Helpers {

class SavableTimer : public Timer {
 public:
  struct SaveData {
    int64_t startDateTimeTicks = 0;
    int64_t fixedEndDateTimeTicks = 0;
    int64_t editEndDateTimeTicks = 0;
    bool isCompleted = false;
    ENGINE_JSON_FIELDS(SaveData, startDateTimeTicks, fixedEndDateTimeTicks, editEndDateTimeTicks, isCompleted)
  };

  // Loads the record saved under uniqueID (defaults when there is none) and fetches the clock.
  SavableTimer(Engine::Component* owner, std::string uniqueID);

  std::string uniqueID;
  SaveData saveData;
  ::Infrastructure::Services::UserTimeTracker* userTimeTracker = nullptr;

  // Whole seconds from the clock to the edited end; negative once it has passed.
  int RemainTimeInSeconds() const;
  Engine::DateTime EndDayTime() const { return Engine::DateTime(saveData.editEndDateTimeTicks); }
  bool HasSavedTimer() const { return HasSavedRun(saveData); }
  // The key held a record that could not be read (logged by name): what it saved is unknown.
  bool HasUnreadableRecord() const { return unreadableRecord_; }
  static bool HasSavedRun(const SaveData& data) { return !data.isCompleted && data.fixedEndDateTimeTicks > 0; }
  bool IsCompleted() const { return RemainTimeInSeconds() < 1; }
  // Runs the countdown to the saved end in real time, or completes when it has passed.
  void StartSavedTimer();
  // The saved countdown when there is one, else a new one of `timeInSeconds`.
  void ResumeOrStart(int timeInSeconds, bool ignoreTimeScale = false) {
    if (HasSavedTimer()) StartSavedTimer();
    else Start(timeInSeconds, ignoreTimeScale);
  }

  bool Start(int timeInSeconds, bool ignoreTimeScale = false) override;
  void Complete() override;
  void AddTime(int seconds) override;
  void RemoveTime(int seconds) override;
  float GetRelativeProgress() override;
  void SyncTimeAfterApplicationPause(int pauseTimeInSeconds) override;
  bool Equals(const Timer& other) const override;

  void Save();

 private:
  // Moves the edited end while the timer runs, then restarts the countdown from it.
  void ChangeTime(int seconds);
  int64_t ClockTicks() const;

  bool unreadableRecord_ = false;
};

}  // namespace Core::Helpers
