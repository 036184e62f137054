#include "game/Infrastructure/Services/UserTimeTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/dotnet/Format.h"
#include "engine/net/Http.h"
#include "game/Extensions/Extensions.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Infrastructure::Services {

using Core::Helpers::Timer;
using Core::Infrastructure::CoroutineRunner;
using Core::Infrastructure::Saves::SaveLoadSystem;
using Engine::DateTime;
using Engine::TimeSpan;

namespace {
std::string Text(const DateTime& time) { return time.ToString("yyyy-MM-dd HH:mm:ss") + " UTC"; }
}  // namespace

void UserTimeTracker::FocusListener::OnApplicationFocus(bool focused) {
  if (tracker) tracker->OnApplicationFocusChanged(focused);
}

UserTimeTracker::~UserTimeTracker() {
  StopRoutines();
  if (internetStatus)
    internetStatus->OnConnectionStatusChanged.Remove(this, &UserTimeTracker::InternetStatus_OnConnectionStatusChanged);
  if (focusListener_) {
    focusListener_->tracker = nullptr;
    Engine::Object::Destroy(focusListener_.get());
  }
}

void UserTimeTracker::StopRoutines() {
  for (auto& r : routines_) Engine::StopRoutine(r);
  routines_.clear();
}

void UserTimeTracker::OnServiceCreated() {
  if (Service::Has<InternetStatus>())
    Service::SetTo(internetStatus);
  else
    Engine::Log::Error("UserTimeTracker: no InternetStatus service; connection changes are not followed.");
  saveData = SaveData{};
  nextSaveTime = nextCheckTime = 0.0f;
  previousOnlineDateTime_ = currentDateTime_ = latestDateTime_ = DateTime();
  isInitialized_ = {false, false};
  clockUnusable_ = deviceClockRefused_ = false;
  workTimers.clear();

  if (Engine::PlayerPrefs::HasKey(uniqueId)) saveData = SaveLoadSystem::Load<SaveData>(uniqueId);
  if (saveData.DateTimeTicks != -1 && !IsClockReading(saveData.DateTimeTicks)) {
    // A clock no date can hold would give an absurd time away, and the calendar's last tick would
    // hold every later start there; this start counts none instead.
    Engine::Log::Warning("Saved clock \"" + uniqueId + "\" holds " + std::to_string(saveData.DateTimeTicks) +
                         " ticks, which is no date a clock reads; it is ignored and the device's clock is used.");
    saveData.DateTimeTicks = -1;
  }

  SetClock(-1);
  StopRoutines();
  routines_.push_back(CoroutineRunner::StartRoutine(ClockRoutine()));

  if (!isInitialized_.second && internetStatus) {
    internetStatus->OnConnectionStatusChanged.Remove(this, &UserTimeTracker::InternetStatus_OnConnectionStatusChanged);
    internetStatus->OnConnectionStatusChanged.Add(this, &UserTimeTracker::InternetStatus_OnConnectionStatusChanged);
  }

  if (!focusListener_) {
    focusListener_ = CoroutineRunner::Instance().gameObject()->AddComponent<FocusListener>();
    focusListener_->tracker = this;
  }
}

void UserTimeTracker::RegisterTimer(Timer* timer) {
  if (!timer) return;
  DropTimersOfDeadOwners();
  for (Timer* t : workTimers)
    if (t == timer || t->Equals(*timer)) return;
  workTimers.push_back(timer);
}

void UserTimeTracker::UnregisterTimer(Timer* timer) {
  if (!timer) return;
  auto it = std::find_if(workTimers.begin(), workTimers.end(),
                         [timer](Timer* t) { return t == timer || t->Equals(*timer); });
  if (it != workTimers.end()) workTimers.erase(it);
}

void UserTimeTracker::ForgetTimer(Timer* timer) { std::erase(workTimers, timer); }

void UserTimeTracker::DropTimersOfDeadOwners() {
  std::erase_if(workTimers, [](Timer* t) { return !t->owner; });
}

TimeSpan UserTimeTracker::OfflineTime() const {
  if (!isInitialized_.first || currentDateTime_ < previousOnlineDateTime_) return TimeSpan::Zero();
  return currentDateTime_ - previousOnlineDateTime_;
}

void UserTimeTracker::SyncTimeImmediately() {
  int serverTime = -1;
  if (InternetStatus::IsConnected()) serverTime = Orvanta::GetServerTime();
  SetClock(serverTime);
}

void UserTimeTracker::SetClock(int serverTime) {
  if (serverTime != -1) {
    currentDateTime_ = DateTime::FromUnixSeconds(serverTime);
    clockUnusable_ = false;
  } else if (const int64_t ticks = Engine::World::Current().clock().UtcNowTicks(); IsClockReading(ticks)) {
    currentDateTime_ = DateTime(ticks);
    clockUnusable_ = false;
  } else {
    // A clamped date would be saved and hold every later start at the end of the calendar.
    const bool fromSave = !isInitialized_.first && saveData.DateTimeTicks >= 0;
    if (!deviceClockRefused_)
      Engine::Log::Warning("The device's clock reads " + std::to_string(ticks) +
                           " ticks, a date past the dates a clock can hold; it is refused, and the game clock " +
                           (isInitialized_.first ? std::string("runs on from its own time.")
                            : fromSave           ? "goes on from the last saved clock."
                                                 : "is not saved this session."));
    deviceClockRefused_ = true;
    if (fromSave) {
      currentDateTime_ = DateTime(saveData.DateTimeTicks);
    } else if (!isInitialized_.first) {
      clockUnusable_ = true;
    }
  }
  if (latestDateTime_ < currentDateTime_) latestDateTime_ = currentDateTime_;
}

void UserTimeTracker::Save() {
  // The latest time seen, not the clock: a clock set back must not count its rollback as time away
  // at the next start.
  if (!clockUnusable_) {
    saveData.DateTimeTicks = latestDateTime_.Ticks();
    SaveLoadSystem::Save(uniqueId, saveData);
  }
  // The game's periodic save moment: everything written since the last one becomes durable, so a
  // power loss costs at most the writes of one save interval.
  SaveLoadSystem::ForceSave();
}

void UserTimeTracker::ClearSaves() {
  SaveLoadSystem::Clear(uniqueId);
  saveData = SaveData{};
  nextSaveTime = nextCheckTime = 0.0f;
  previousOnlineDateTime_ = currentDateTime_ = latestDateTime_ = DateTime();
}

void UserTimeTracker::PrintAllWorkSavableTimers() {
  DropTimersOfDeadOwners();
  std::string text = "All work timers:";
  for (Timer* t : workTimers)
    if (auto* s = dynamic_cast<Core::Helpers::SavableTimer*>(t)) text += "\n" + s->uniqueID;
  Engine::Log::Error(text);
}

void UserTimeTracker::Initialize() {
  SyncTimeImmediately();
  previousOnlineDateTime_ = currentDateTime_;
  if (saveData.DateTimeTicks >= 0) {
    const DateTime saved(saveData.DateTimeTicks);
    if (saved <= currentDateTime_) {
      previousOnlineDateTime_ = saved;
    } else if ((saved - currentDateTime_) >= TimeSpan::FromSeconds(1)) {
      // Under a second is the server's whole-second time, not a clock set back.
      Engine::Log::Warning(Engine::Format("The clock reads {0}, {1} s before the last saved clock ({2}): it was set back. "
                                          "No time away is counted, and the save keeps the later time.",
                                          Text(currentDateTime_), Engine::Text::ToString((saved - currentDateTime_).TotalSeconds(), "0"),
                                          Text(saved)));
    }
    if (latestDateTime_ < saved) latestDateTime_ = saved;
  }
  if (latestDateTime_ < currentDateTime_) latestDateTime_ = currentDateTime_;
  isInitialized_ = {true, InternetStatus::IsConnected()};
}

Engine::Routine UserTimeTracker::ClockRoutine() {
  while (!OrvantaSpace::OrvantaManager::initialized) co_await Engine::NextFrame{};
  Initialize();
  for (;;) {
    co_await Engine::WaitForSecondsRealtime{1.0f};
    currentDateTime_ = currentDateTime_ + TimeSpan(Engine::TicksPerSecond);
    // The time played counts on from the latest time, also while the clock reads earlier.
    latestDateTime_ = std::max(latestDateTime_ + TimeSpan(Engine::TicksPerSecond), currentDateTime_);
    float now = Engine::Time::time();
    if (nextSaveTime <= now) {
      nextSaveTime = now + saveCooldown;
      Save();
    }
    if (nextCheckTime <= now) {
      nextCheckTime = now + checkTimeCooldown;
      std::erase_if(routines_, [](const Engine::RoutineHandle& r) { return !r.IsRunning(); });
      routines_.push_back(CoroutineRunner::StartRoutine(SyncTime()));
    }
  }
}

Engine::Routine UserTimeTracker::SyncTime() {
  using OrvantaSpace::OrvantaServerManager;
  int serverTime = -1;
  Engine::Net::HttpRequest request;
  request.url = OrvantaServerManager::host() + "/mobile/info";
  if (!OrvantaServerManager::MayCarryToken(request.url)) {
    // The host is never https-less outside tests; refusing keeps the token off the wire.
    Engine::Log::Error("The server-time host is not HTTPS; the request is not sent.");
  } else {
    request.headers.emplace_back("Authorization", "Bearer " + OrvantaSpace::OrvantaManager::appToken());
    request.timeoutSeconds = 3.0;
    // Results are handed over once a frame by the world's HTTP system.
    Engine::World::Current().System<Engine::Net::HttpSystem>();
    auto op = Engine::Net::HttpClient::Instance().GetAsync(std::move(request));
    while (!op->IsDone()) co_await Engine::NextFrame{};
    const Engine::Net::HttpResponse& response = op->response;
    if (response.completed && response.status == 200) {
      // The request carried the app token and a reply may echo it: the log says where and what
      // went wrong, never what the reply held.
      Engine::Json::Value body;
      std::string why;
      if (!Engine::Json::TryParse(response.body, body, why)) {
        Engine::Log::Error("Error parsing server response: " + why);
      } else if (!body.is_object()) {
        Engine::Log::Error("Error parsing server response: the reply is not a JSON object");
      } else {
        OrvantaServerManager::OrvantaServerTime time;
        Engine::Json::ReadContext ctx{Engine::Json::Dialect::Record};
        if (Engine::Json::ReadRecord(body, time, ctx)) serverTime = time.ts_int;
      }
    }
  }
  SetClock(InternetStatus::IsConnected() ? serverTime : -1);
}

void UserTimeTracker::InternetStatus_OnConnectionStatusChanged(NetworkStatus status) {
  if (status == NetworkStatus::NoInternet) return;
  if (internetStatus)
    internetStatus->OnConnectionStatusChanged.Remove(this, &UserTimeTracker::InternetStatus_OnConnectionStatusChanged);
  if (!isInitialized_.second) Initialize();
}

void UserTimeTracker::OnApplicationFocusChanged(bool focused) {
  if (!focused) {
    onAppPauseDateTime = currentDateTime_;
    return;
  }
  if (!onAppPauseDateTime) return;
  SyncTimeImmediately();
  int64_t seconds = (currentDateTime_ - *onAppPauseDateTime).Ticks() / Engine::TicksPerSecond;
  int pause = static_cast<int>(std::clamp<int64_t>(seconds, 0, INT32_MAX));
  if (pause > 10) {
    DropTimersOfDeadOwners();
    // Savable timers leave and re-enter the set while they restart, so walk a copy; a timer that
    // a handler destroyed meanwhile is no longer in the set and is skipped.
    std::vector<Timer*> timers = workTimers;
    for (Timer* t : timers) {
      if (std::find(workTimers.begin(), workTimers.end(), t) == workTimers.end()) continue;
      t->SyncTimeAfterApplicationPause(pause);
    }
  }
  Engine::Log::Info(
      ::Extensions::SetColor(Engine::Format("Application pause duration: {0} seconds.", pause), "#00FFFF"));
}

}  // namespace Infrastructure::Services
