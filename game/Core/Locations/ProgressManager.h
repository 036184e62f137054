#pragma once
// The spend areas of one location and the graph their definitions form. At start it applies the
// remote price table, initialises every area and restores which areas the player pays next; a paid
// area opens the areas that follow, and paying the last completes the business. Builders ask it to
// reveal the open areas with a camera tour.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Core.h"
#include "engine/dotnet/Dictionary.h"
#include "engine/routines/Routine.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {
class GlobalData;
class CameraController;
}  // namespace Infrastructure::Services
namespace Core::Businesses {
class BusinessesService;
}

namespace Core::Locations {

class LocationController;

class ProgressManager : public Engine::Behaviour,
                        public ::Infrastructure::IManualAwakeOwner,
                        public ::Infrastructure::IManualStartOwner,
                        public ::Infrastructure::Services::IService {
 public:
  using SpendArea = ::Core::Businesses::SpendArea;
  using SpendAreaData = ::Core::Businesses::SpendAreaData;

  Engine::Dictionary<SpendAreaData*, Engine::Ptr<SpendArea>> allSpendAreas;
  std::unordered_set<SpendAreaData*> potentiallyCompletedAreas;
  std::vector<Engine::Ptr<SpendArea>> nextAreas;
  float focusOnAreaTime = 0.5f;
  bool isBusy = false;
  Engine::RoutineHandle showNextAreasRoutine;

  // Services; the registered ones unless set.
  ::Core::Businesses::BusinessesService* businessesService = nullptr;
  LocationController* locationController = nullptr;
  ::Infrastructure::Services::CameraController* cameraController = nullptr;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;

  void OnServiceCreated() override {}
  void ManualAwake() override;
  void ManualStart() override;

  void ShowNextAreas();
  std::vector<Engine::Ptr<SpendArea>> GetActiveSpendAreas() const;
  const std::vector<Engine::Ptr<SpendArea>>& GetNextAreas() const { return nextAreas; }
  float GetRvPlacementMoneyValue() const;

  // The current location's manager, or none.
  static ProgressManager* Current();

 protected:
  void OnDisable() override;

 private:
  void FindAreas();
  void ApplyRemotePrices(const std::string& table);
  void ComputeDoneSet();
  void Prune(SpendAreaData* area);
  void SpendArea_OnComplete(SpendArea* area);
  void OpenNextAreas(SpendArea* completed);
  std::vector<SpendArea*> TakeCandidates(const SpendAreaData& from);
  void RestoreNextAreas();
  SpendArea* AreaOf(SpendAreaData* data) const;
  SpendArea* AreaById(const std::string& id) const;
  // The task compass: tours the visible open areas when no tour runs.
  void FocusOnNextAreas();
  void LevelUpUI_OnHide();
  Engine::Routine Tour(std::vector<Engine::Ptr<SpendArea>> areas, float delay);
  void Unsubscribe();
};

}  // namespace Core::Locations
