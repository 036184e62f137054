#pragma once
// A part of a building raised through its own build. It waits for its requirements, offers its
// spend area, and once paid lets the player pick a style and counts down a build timer that runs
// only while the device is online (its end is fixed on the game clock, so time offline still
// counts). The timer can be shortened for gems or a rewarded video; when it ends, the panel's apply
// button shows the finished part. The record is saved under the part's id, the timer under the id
// with "_timer".
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/dotnet/DateTime.h"
#include "engine/data/Json.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/BuildSystem/BuildingPartData.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Core/UI/UICallback.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Infrastructure/Services/NetworkStatus.h"

namespace Core::Businesses {
class SpendArea;
}
namespace Core::Interactions {
class TextArea;
}
namespace Core::Requirements {
class CurrencyRequirement;
class RequirementBase;
}  // namespace Core::Requirements
namespace Core::Characters {
class IInteractableObject;
}
namespace Core::TrafficSystem {
class HelicopterMountSpot;
class HelicopterSpotsController;
}  // namespace Core::TrafficSystem
namespace Infrastructure::Services {
class CameraController;
class InternetStatus;
}  // namespace Infrastructure::Services

namespace Core::BuildSystem {

class BuildingTimerUI;
class BuildingVisualPart;

class BuildingPart : public Engine::Behaviour {
 public:
  struct SaveData {
    bool isPurchased = false;
    bool isBuildInProgress = false;
    bool isBuildCompleted = false;
    ::StyleType selectedStyle = ::StyleType::Style_1;
    ENGINE_JSON_FIELDS(SaveData, isPurchased, isBuildInProgress, isBuildCompleted, selectedStyle)
  };

  static constexpr const char* kSkipPlacement = "rew_skip_business_building";
  static constexpr const char* kCompleteInterstitial = "int_zoo_part_complete";
  static constexpr float kConnectionCheckDelay = 0.5f;
  static constexpr float kRequirementTextDelay = 2.0f;

  std::string uniqueID;
  Engine::Ptr<BuildingTimerUI> timerUI;
  Engine::Ptr<::Core::Interactions::TextArea> textArea;
  Engine::Ptr<::Core::Businesses::SpendArea> spendArea;
  Engine::Ptr<Engine::VirtualCamera> visualSelectionCamera;
  Engine::Ptr<Engine::VirtualCamera> completeBuildingCamera;
  Engine::Ptr<::Core::Requirements::CurrencyRequirement> skipTimerRequirement;
  std::vector<Engine::Ptr<BuildingVisualPart>> uncompletedParts;
  std::vector<Engine::Ptr<BuildingVisualPart>> completedParts;
  // Authored conditions, owned by the part.
  std::vector<std::shared_ptr<::Core::Requirements::RequirementBase>> requirements;
  bool hasVisualSelection = true;
  float cameraFocusOnBuildTime = 1.5f;
  float cameraVisualCompleteTime = 0.5f;
  float cameraBuildCompleteTime = 1.5f;

  int buildingTimeMinutes = 0;
  uint64_t skipTimerCost = 0;
  int skipTimeInMinutes = 30;
  bool useRvForSkip = false;
  std::unique_ptr<::Core::Helpers::SavableTimer> timer;
  SaveData saveData;

  // Scene events.
  Engine::Event<BuildingPart*> onBuildStart;
  Engine::Event<BuildingPart*> onBuildComplete;
  Engine::Event<BuildingPart*> onBuildCompleteImmediately;
  Engine::Event<BuildingPart*> OnBuildSkipped;
  Engine::Event<BuildingPart*> OnTimerEnd;

  ~BuildingPart() override;

  bool UseGemsForSkip() const;
  bool IsBuildInProgress() const { return saveData.isBuildInProgress; }
  bool IsBuildCompleted() const { return saveData.isBuildCompleted; }
  bool IsPurchased() const { return saveData.isPurchased; }
  // False before the timer exists.
  bool IsTimerEnd() const;
  const std::string& UniqueID() const { return uniqueID; }

  // Called by the partial business with the part's row.
  void Init(const BuildingPartData& data);
  void WaitForPurchase();
  void StartBuilding();
  // The apply press: the finished part in its saved style.
  void CompleteBuilding();
  void SkipTimer();
  void FocusCamera();

 protected:
  void OnDestroy() override;

 private:
  void LoadSave();
  void Save();
  void WaitForBuild();
  void SetBuildTimer();
  void ResumeTimer();
  void CheckConnection();
  void ScheduleConnectionCheck();
  void Unsubscribe();
  void UnsubscribeRequirements();
  void UnsubscribeSelection();
  ::Infrastructure::Services::CameraController* Cameras() const;
  void ShowFinished(::StyleType style, bool withEffects);
  BuildingVisualPart* FinishedOfStyle(::StyleType style) const;
  void HideAllFinished();
  void HideAllConstruction();
  void ShowFirstConstruction();

  void Requirement_OnRequirementMet(::Core::Requirements::RequirementBase* requirement);
  void SpendArea_OnComplete(::Core::Businesses::SpendArea* area);
  void TextArea_OnEnter(::Core::Characters::IInteractableObject* character);
  void InternetStatus_OnConnectionStatusChanged(::Infrastructure::Services::NetworkStatus status);
  void TimerUI_OnSkipButtonPressed(BuildingTimerUI* panel, std::function<void(UICallback)> callback);
  void TimerUI_OnApplyButtonPressed(BuildingTimerUI* panel);
  void Helicopter_OnMountEnd(::Core::TrafficSystem::HelicopterMountSpot* spot);
  void Helicopter_OnDismountEnd(::Core::TrafficSystem::HelicopterMountSpot* spot);
  void Timer_OnComplete(::Core::Helpers::Timer* timer, Engine::TimeSpan time);
  void Selection_OnUpdate(::StyleType style);
  void Selection_OnComplete(::StyleType style);
  void TrySkip(std::function<void(UICallback)> callback);
  void OnSkipSucceeded(bool byGems, const std::function<void(UICallback)>& callback);

  Engine::Routine CompleteRoutine();
  Engine::Routine FocusRoutine();

  // Held weakly: a service may go before the scene in a test world.
  Engine::Ptr<::Infrastructure::Services::CameraController> cameraController;
  Engine::Ptr<::Core::TrafficSystem::HelicopterSpotsController> helicopterSpotsController;
  Engine::Ptr<::Infrastructure::Services::InternetStatus> internetStatus;
  std::vector<::Core::Requirements::RequirementBase*> watchedRequirements;
  bool waitingForBuild = false;
  bool listensToConnection = false;
  bool listensToSelection = false;
  Engine::Tweening::Tween textAreaShowCall;
  Engine::Tweening::Tween connectionCheckCall;
  Engine::Tweening::Tween cameraReturnCall;
  Engine::RoutineHandle cameraRoutine;
};

}  // namespace Core::BuildSystem
