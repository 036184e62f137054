#include "game/Core/Locations/ProgressManager.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Core/Businesses/BusinessesService.h"
#include "game/Core/Businesses/RemoteTableText.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Core/UI/Businesses/TaskComplassUIProvider.h"
#include "game/Infrastructure/Services/LocationAnalyticsHelper.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "sdk/RemoteGameConfig.h"

namespace Core::Locations {

using ::Infrastructure::Services::LocationAnalyticsHelper;
using ::Infrastructure::Services::Service;
using namespace ::Core::Businesses::RemoteTableText;
using SpendArea = ::Core::Businesses::SpendArea;
using SpendAreaData = ::Core::Businesses::SpendAreaData;

namespace {

template <class T>
T* Registered() {
  return Service::Has<T>() ? Service::Get<T>() : nullptr;
}

}  // namespace

ProgressManager* ProgressManager::Current() { return Registered<ProgressManager>(); }

void ProgressManager::ManualAwake() {
  if (!businessesService) businessesService = Registered<::Core::Businesses::BusinessesService>();
  if (!locationController) locationController = Registered<LocationController>();
  if (!cameraController) cameraController = Registered<::Infrastructure::Services::CameraController>();
  if (!globalData) globalData = Registered<::Infrastructure::Services::GlobalData>();
  FindAreas();
  ApplyRemotePrices(RemoteGameConfig::TextOf(Orvanta::remoteConfig().SpendAreaOpenCost));
  for (auto& [data, area] : allSpendAreas)
    if (area) area->Init();
  ComputeDoneSet();
  for (auto& [data, area] : allSpendAreas)
    if (area) area->OnComplete.Add(this, &ProgressManager::SpendArea_OnComplete);
  ::Core::UI::Providers::TaskComplassUIProvider::OnTaskCompassPressed.Add(this, &ProgressManager::FocusOnNextAreas);
  RestoreNextAreas();
  if (auto* locator = ::Infrastructure::Services::ServiceLocator::Instance()) locator->Register(this);
}

void ProgressManager::FindAreas() {
  allSpendAreas.Clear();
  for (auto& area : GetComponentsInChildren<SpendArea>(true)) {
    if (!area->Data()) {
      Engine::Log::Error("Something went wrong.. Spend Area <" + area->gameObject()->name() + "> data not found.", area.get());
      continue;
    }
    if (!allSpendAreas.ContainsKey(area->Data())) allSpendAreas.Add(area->Data(), area);
  }
}

void ProgressManager::ApplyRemotePrices(const std::string& table) {
  if (table.empty()) return;
  const LocationKey here = locationController && locationController->BusinessData()
                               ? locationController->BusinessData()->locationKey
                               : LocationKey::None;
  const auto rows = Split(table, '\n');
  for (size_t r = 1; r < rows.size(); ++r) {
    const auto columns = Split(rows[r], ',');
    LocationKey key = LocationKey::None;
    if (columns.empty() || !TryParseLocationKey(columns[0], key) || key != here) continue;
    if (columns.size() < 6) {
      Engine::Log::Error("SpendAreaOpenCost row " + std::to_string(r) + " has fewer than six columns; it is skipped.");
      continue;
    }
    SpendArea* area = AreaById(columns[1]);
    if (!area) {
      Engine::Log::Error("Not parsed! " + columns[1]);
      continue;
    }
    uint64_t openCost = 0;
    int gemMin = 0, gemMax = 0;
    if (!ParseWhole(columns[2], openCost) || !ParseWhole(columns[4], gemMin) || !ParseWhole(columns[5], gemMax)) {
      Engine::Log::Error("SpendAreaOpenCost row for <" + columns[1] + "> has a price that is not a whole number; it is skipped.");
      continue;
    }
    SpendAreaData* data = area->Data();
    data->openCost = openCost;
    float percent = 0.8f;
    if (!ParseFraction(columns[3], percent)) {
      Engine::Log::Error("MoneyCasePercent parse problem in SpendArea <" + data->uniqueID + ">.");
      percent = 0.8f;
    }
    data->moneyCasePercent = percent;
    data->minMaxGemOpenCost = {gemMin, gemMax};
  }
}

SpendArea* ProgressManager::AreaOf(SpendAreaData* data) const {
  Engine::Ptr<SpendArea> area;
  return data && allSpendAreas.TryGetValue(data, area) ? area.get() : nullptr;
}

SpendArea* ProgressManager::AreaById(const std::string& id) const {
  for (const auto& [data, area] : allSpendAreas)
    if (data->uniqueID == id) return area.get();
  return nullptr;
}

void ProgressManager::ComputeDoneSet() {
  potentiallyCompletedAreas.clear();
  for (const auto& [data, area] : allSpendAreas) potentiallyCompletedAreas.insert(data);
  for (const auto& [data, area] : allSpendAreas) {
    if (area && area->IsEnabled()) {
      potentiallyCompletedAreas.erase(data);
      Prune(data);
    }
  }
}

void ProgressManager::Prune(SpendAreaData* data) {
  for (const auto& next : data->nextAreas) {
    if (!next) continue;
    if (!AreaOf(next.get())) {
      Engine::Log::Warning("Spend area <" + data->uniqueID + "> leads to <" + next->uniqueID +
                           ">, which this location does not hold; the link is skipped.");
      continue;
    }
    // Descending only through removals also ends the walk on a graph with a cycle.
    if (next->prewAreas.size() <= 1 && potentiallyCompletedAreas.erase(next.get()) == 1) Prune(next.get());
  }
}

std::vector<SpendArea*> ProgressManager::TakeCandidates(const SpendAreaData& from) {
  auto held = [this, &from](const Engine::Ptr<SpendAreaData>& d) {
    if (!d) return false;
    if (AreaOf(d.get())) return true;
    Engine::Log::Warning("Spend area <" + from.uniqueID + "> leads to <" + d->uniqueID +
                         ">, which this location does not hold; the link is skipped.");
    return false;
  };
  std::vector<SpendAreaData*> candidates;
  for (const auto& d : from.nextAreas)
    if (held(d)) candidates.push_back(d.get());
  std::unordered_set<SpendAreaData*> expanded;
  for (bool changed = true; changed;) {
    changed = false;
    std::vector<SpendAreaData*> kept, appended;
    for (SpendAreaData* c : candidates) {
      if (!AreaOf(c)->IsComplete()) {
        kept.push_back(c);
        continue;
      }
      changed = true;
      // A completed area is replaced by its followers once; a cycle of paid areas ends here.
      if (!expanded.insert(c).second) continue;
      for (const auto& d : c->nextAreas)
        if (held(d)) appended.push_back(d.get());
    }
    kept.insert(kept.end(), appended.begin(), appended.end());
    candidates = std::move(kept);
  }
  std::vector<SpendArea*> taken;
  for (SpendAreaData* c : candidates) {
    bool ready = true;
    for (const auto& before : c->prewAreas) {
      if (!before) continue;
      if (!AreaOf(before.get())) {
        Engine::Log::Warning("Spend area <" + c->uniqueID + "> follows <" + before->uniqueID +
                             ">, which this location does not hold; the link is skipped.");
        continue;
      }
      if (!potentiallyCompletedAreas.count(before.get())) ready = false;
    }
    if (ready) taken.push_back(AreaOf(c));
  }
  return taken;
}

void ProgressManager::SpendArea_OnComplete(SpendArea* area) {
  if (!area || !area->Data()) return;
  potentiallyCompletedAreas.insert(area->Data());
  OpenNextAreas(area);
  LocationAnalyticsHelper* analytics = LocationAnalyticsHelper::Current();
  if (analytics) analytics->CompletePreviousAndStartNewLevel(area->ID());
  bool all = allSpendAreas.Count() > 0;
  for (const auto& [data, a] : allSpendAreas)
    if (a && !a->IsComplete()) all = false;
  if (!all) return;
  auto* business = locationController ? locationController->BusinessData() : nullptr;
  // An area counts as complete once paid in full, its last bill still in flight: when that bill
  // lands after another area completed the business, the business is not completed twice.
  if (business && globalData && globalData->saveData->completedBusinesses.Contains(business->locationKey)) return;
  if (businessesService && business) businessesService->SetBusinessCompleted(business);
  if (analytics) {
    analytics->CompleteLevelEvent(area->ID());
    analytics->CompleteBusinessEvent(business);
  }
}

void ProgressManager::OpenNextAreas(SpendArea* completed) {
  nextAreas.clear();
  const auto taken = TakeCandidates(*completed->Data());
  SpendArea* dearest = nullptr;
  for (SpendArea* area : taken) {
    nextAreas.emplace_back(area);
    area->Spawn();
    potentiallyCompletedAreas.erase(area->Data());
    Prune(area->Data());
    if (!dearest || area->Cost().value >= dearest->Cost().value) dearest = area;
  }
  if (dearest && globalData) {
    globalData->saveData->nextSpendAreaCost.SetValue(dearest->Cost());
    globalData->saveData->currentSpendAreaId.SetValue(completed->ID());
  }
}

void ProgressManager::RestoreNextAreas() {
  if (!globalData) return;
  SpendArea* current = AreaById(globalData->saveData->currentSpendAreaId.value());
  if (!current) return;
  for (SpendArea* area : TakeCandidates(*current->Data())) nextAreas.emplace_back(area);
}

void ProgressManager::ManualStart() {
  std::unordered_set<SpendAreaData*> visited;
  std::function<void(SpendAreaData*)> walk = [&](SpendAreaData* data) {
    for (const auto& before : data->prewAreas) {
      if (!before || visited.count(before.get())) continue;
      visited.insert(before.get());
      if (SpendArea* area = AreaOf(before.get()); area && !area->IsEnabled() && !area->IsComplete()) {
        area->Spawn();
        area->Init();
      }
      walk(before.get());
    }
  };
  std::vector<SpendAreaData*> open;
  for (const auto& [data, area] : allSpendAreas)
    if (area && area->IsEnabled()) open.push_back(data);
  for (SpendAreaData* data : open) walk(data);
  // Closed while an area's last bill flew: the area completes now and opens what follows it.
  std::vector<SpendArea*> enabled;
  for (const auto& [data, area] : allSpendAreas)
    if (area && area->IsEnabled()) enabled.push_back(area.get());
  bool completed = false;
  for (SpendArea* area : enabled) completed = area->CompleteIfPaid() || completed;
  if (completed) ShowNextAreas();
}

std::vector<Engine::Ptr<SpendArea>> ProgressManager::GetActiveSpendAreas() const {
  std::vector<Engine::Ptr<SpendArea>> active;
  for (const auto& [data, area] : allSpendAreas)
    if (area && area->IsEnabled() && !area->IsForceDisabled()) active.push_back(area);
  return active;
}

void ProgressManager::ShowNextAreas() {
  auto* factory = Registered<::Infrastructure::Services::GameFactory>();
  auto hero = factory ? factory->Player() : Engine::Ptr<::Core::Characters::Player::Hero>();
  auto* levels = hero ? hero->LevelController() : nullptr;
  if (levels && levels->IsLevelUpProceed() && Orvanta::remoteConfig().IsLevelUpModifiersEnabled) {
    ::Core::UI::Providers::LevelUpsUIProvider::OnLevelUpModifierUI_Hide.RemoveAll(this);
    ::Core::UI::Providers::LevelUpsUIProvider::OnLevelUpModifierUI_Hide.Add(this, &ProgressManager::LevelUpUI_OnHide);
    return;
  }
  showNextAreasRoutine = ::Core::Infrastructure::CoroutineRunner::StartRoutine(Tour(GetActiveSpendAreas(), 0.5f));
}

void ProgressManager::LevelUpUI_OnHide() {
  ::Core::UI::Providers::LevelUpsUIProvider::OnLevelUpModifierUI_Hide.RemoveAll(this);
  ShowNextAreas();
}

void ProgressManager::FocusOnNextAreas() {
  if (isBusy) return;
  std::vector<Engine::Ptr<SpendArea>> visible;
  for (auto& area : GetActiveSpendAreas())
    if (area->IsShowed()) visible.push_back(area);
  if (visible.empty()) return;
  StartCoroutine(Tour(std::move(visible), 0.0f));
}

Engine::Routine ProgressManager::Tour(std::vector<Engine::Ptr<SpendArea>> areas, float delay) {
  Engine::Ptr<ProgressManager> self(this);
  isBusy = true;
  for (auto& area : areas) {
    if (delay > 0.0f) co_await Engine::WaitForSeconds{delay};
    if (!self) co_return;
    if (!area) continue;
    if (cameraController) co_await cameraController->FocusOnTarget(area->transform()->position(), 0.5f);
    if (!self) co_return;
    if (area) area->Show();
    co_await Engine::WaitForSeconds{focusOnAreaTime};
    if (!self) co_return;
  }
  if (cameraController) cameraController->ResetCameraPosition();
  isBusy = false;
}

float ProgressManager::GetRvPlacementMoneyValue() const {
  const SpendAreaData* best = nullptr;
  for (const auto& [data, area] : allSpendAreas)
    if (area && area->IsEnabled() && (!best || data->openCost >= best->openCost)) best = data;
  if (!best && globalData) {
    if (SpendArea* current = AreaById(globalData->saveData->currentSpendAreaId.value())) best = current->Data();
  }
  if (!best)
    for (const auto& [data, area] : allSpendAreas)
      if (!best || data->openCost >= best->openCost) best = data;
  // A location without areas offers nothing.
  if (!best) return 0.0f;
  return best->moneyCasePercent * static_cast<float>(best->openCost);
}

void ProgressManager::Unsubscribe() {
  for (auto& [data, area] : allSpendAreas)
    if (area) area->OnComplete.RemoveAll(this);
  ::Core::UI::Providers::TaskComplassUIProvider::OnTaskCompassPressed.RemoveAll(this);
  ::Core::UI::Providers::LevelUpsUIProvider::OnLevelUpModifierUI_Hide.RemoveAll(this);
}

void ProgressManager::OnDisable() {
  if (showNextAreasRoutine.valid()) ::Core::Infrastructure::CoroutineRunner::StopRoutine(showNextAreasRoutine);
  showNextAreasRoutine = {};
  Unsubscribe();
}

}  // namespace Core::Locations
