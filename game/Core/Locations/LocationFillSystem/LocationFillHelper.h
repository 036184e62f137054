#pragma once
// Fills a random share of a location's places with characters shortly after it starts, so a
// business is busy from the first moment. One remote switch ("LocationFillData") serves every
// fill helper.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/dotnet/Decimal.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "game/Extensions/Extensions.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "sdk/Orvanta.h"

namespace Core::LocationFillSystem {

template <class T_WorkFillHelper, class T_WorkPlace, class T_WorkSpawners, class T_Character>
class LocationFillHelper : public Engine::Behaviour,
                           public ::Infrastructure::IManualStartOwner,
                           public ::Core::Infrastructure::Saves::IRemoteDataHandler {
 public:
  class RemoteData : public ::Core::Infrastructure::Saves::RemoteData<RemoteData> {
   public:
    bool isEnabled = true;
    ENGINE_JSON_FIELDS(RemoteData, isEnabled)
  };

  float fillDelay = 0.5f;
  RemoteData remoteData;
  // Percent: x the least, y the most.
  Engine::Vector2 minMaxFillPercent{20.0f, 80.0f};
  std::vector<Engine::Ptr<T_WorkFillHelper>> workPlaces;
  std::vector<Engine::Ptr<T_WorkSpawners>> workSpawners;
  Engine::RoutineHandle fillWithDelayRoutine;
  bool isWork = true;
  // Raised for each character before it is put into its place.
  Engine::Event<T_Character*, T_WorkPlace*> OnSetTask;

  void ManualStart() override {
    remoteData = RemoteData{};
    HandleRemoteData(remoteData);
    if (!remoteData.isEnabled) return;
    for (auto& entry : workPlaces) {
      if (entry) entry->Init();
    }
    if (isWork) fillWithDelayRoutine = StartCoroutine(FillWithDelay());
  }

  // Overwrites the switch from the remote text; a malformed text is logged and keeps the default.
  void HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase&) override {
    remoteData.SetJson(RemoteGameConfig::TextOf(Orvanta::remoteConfig().LocationFillData), remoteData);
  }

  virtual Engine::Routine FillWithDelay() {
    co_await Engine::WaitForSeconds{fillDelay};
    Fill();
  }

  virtual void Fill() {
    if (!isWork) return;
    for (const Engine::Ptr<T_WorkFillHelper>& entry : DrawEntries()) {
      T_WorkFillHelper* helper = entry.get();
      if (!helper || workSpawners.empty()) continue;
      auto& spawner = workSpawners[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(workSpawners.size())))];
      if (!spawner) continue;
      auto character = spawner->Spawn();
      if (!character) continue;
      OnSetTask.Invoke(character.get(), helper->Place());
      helper->Fill(character.get());
      AfterFill(spawner.get(), character.get(), helper->Place());
    }
  }

  virtual void EnableFill(bool fillImmediately) {
    isWork = true;
    if (fillImmediately) fillWithDelayRoutine = StartCoroutine(FillWithDelay());
  }

  virtual void DisableFill() {
    isWork = false;
    if (fillWithDelayRoutine) StopCoroutine(fillWithDelayRoutine);
    fillWithDelayRoutine = {};
  }

  // Authoring aids: every entry, or every spawner, of the loaded scenes, inactive ones included.
  virtual void FindPlaces() { workPlaces = Engine::FindObjectsOfType<T_WorkFillHelper>(true); }
  virtual void FindSpawners() { workSpawners = Engine::FindObjectsOfType<T_WorkSpawners>(true); }

 protected:
  // The fillable entries, each 1 + weight times, shuffled and cut to the drawn share.
  std::vector<Engine::Ptr<T_WorkFillHelper>> DrawEntries() const {
    std::vector<Engine::Ptr<T_WorkFillHelper>> list;
    for (const auto& entry : workPlaces) {
      if (entry && entry->IsCanFill()) list.push_back(entry);
    }
    const size_t fillable = list.size();
    for (size_t i = 0; i < fillable; ++i) {
      for (int w = 0; w < list[i]->Weight(); ++w) list.push_back(list[i]);
    }
    Extensions::Shuffle(list);
    const float percent = Engine::Random::Range(minMaxFillPercent.x, minMaxFillPercent.y);
    const Engine::Decimal share = Engine::Decimal::FromFloat(percent) / Engine::Decimal(100) * Engine::Decimal(static_cast<int64_t>(list.size()));
    const auto count = static_cast<size_t>(Engine::Decimal::Truncate(share).ToInt64());
    if (count < list.size()) list.resize(count);
    return list;
  }

  // A kind's own step after each character is put into its place.
  virtual void AfterFill(T_WorkSpawners*, T_Character*, T_WorkPlace*) {}
};

}  // namespace Core::LocationFillSystem
