#include "game/Core/BuildSystem/BuildingPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "game/Core/BuildSystem/BuildingTimerUI.h"
#include "game/Core/BuildSystem/BuildingVisualPart.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Interactable/TextArea.h"
#include "game/Core/Requirements/CurrencyRequirement.h"
#include "game/Core/Requirements/RequirementBase.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUIProvider.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::BuildSystem {

namespace Svc = ::Infrastructure::Services;
using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Core::UI::Providers::BusinessVisualSelectionUIProvider;
using ::Infrastructure::Currencies::CurrencyDataStore;
using ::Infrastructure::Currencies::CurrencyType;

BuildingPart::~BuildingPart() = default;

bool BuildingPart::UseGemsForSkip() const { return ::Core::Shop::ShopController::IsShopEnabled && !useRvForSkip; }

bool BuildingPart::IsTimerEnd() const { return timer && timer->saveData.isCompleted; }

Svc::CameraController* BuildingPart::Cameras() const { return cameraController.get(); }

void BuildingPart::LoadSave() { saveData = SaveLoadSystem::Load<SaveData>(uniqueID); }

void BuildingPart::Save() { SaveLoadSystem::Save(uniqueID, saveData); }

void BuildingPart::Init(const BuildingPartData& data) {
  if (Svc::Service::Has<Svc::CameraController>())
    cameraController = Engine::Ptr<Svc::CameraController>(Svc::Service::Get<Svc::CameraController>());
  if (Svc::Service::Has<::Core::TrafficSystem::HelicopterSpotsController>())
    helicopterSpotsController = Engine::Ptr<::Core::TrafficSystem::HelicopterSpotsController>(
        Svc::Service::Get<::Core::TrafficSystem::HelicopterSpotsController>());
  if (Svc::Service::Has<Svc::InternetStatus>())
    internetStatus = Engine::Ptr<Svc::InternetStatus>(Svc::Service::Get<Svc::InternetStatus>());

  buildingTimeMinutes = data.buildingTimeMinutes;
  skipTimerCost = data.skipTimerCost;
  skipTimeInMinutes = data.skipTimeInMinutes;
  useRvForSkip = data.useRvForSkip;
  if (skipTimerRequirement) skipTimerRequirement->requiredCurrency = {CurrencyType::Gem, skipTimerCost};

  LoadSave();
  if (saveData.isBuildCompleted) {
    if (spendArea) spendArea->Init();
    onBuildCompleteImmediately.Invoke(this);
    HideAllConstruction();
    ShowFinished(saveData.selectedStyle, false);
    return;
  }
  WaitForBuild();
}

void BuildingPart::WaitForBuild() {
  if (waitingForBuild) return;
  waitingForBuild = true;
  // Hosted by the shared runner; the part owns it and stops it when it goes.
  timer = std::make_unique<::Core::Helpers::SavableTimer>(&::Core::Infrastructure::CoroutineRunner::Instance(),
                                                           uniqueID + "_timer");
  if (internetStatus) {
    internetStatus->OnConnectionStatusChanged.Add(this, &BuildingPart::InternetStatus_OnConnectionStatusChanged);
    listensToConnection = true;
  }
  if (textArea && textArea->GetInteractableArea())
    textArea->GetInteractableArea()->OnEnterArea.Add(this, &BuildingPart::TextArea_OnEnter);
  if (spendArea) spendArea->OnComplete.Add(this, &BuildingPart::SpendArea_OnComplete);
  if (timerUI) {
    timerUI->OnSkipButtonPressed.Add(this, &BuildingPart::TimerUI_OnSkipButtonPressed);
    timerUI->OnApplyButtonPressed.Add(this, &BuildingPart::TimerUI_OnApplyButtonPressed);
  }
  if (helicopterSpotsController) {
    helicopterSpotsController->OnMountEnd.Add(this, &BuildingPart::Helicopter_OnMountEnd);
    helicopterSpotsController->OnDismountEnd.Add(this, &BuildingPart::Helicopter_OnDismountEnd);
  }
  timer->OnComplete.Add(this, &BuildingPart::Timer_OnComplete);

  if (saveData.isBuildInProgress) {
    if (timerUI) {
      timerUI->Init(timer.get());
      timerUI->SetSkipTime(skipTimeInMinutes, UseGemsForSkip());
      timerUI->Show();
    }
    ShowFirstConstruction();
    ResumeTimer();
  }
  if (!timer->saveData.isCompleted) ScheduleConnectionCheck();
}

void BuildingPart::ResumeTimer() {
  if (timer->HasSavedTimer())
    timer->StartSavedTimer();
  else
    timer->Complete();
}

void BuildingPart::ScheduleConnectionCheck() {
  connectionCheckCall.Kill(false);
  Engine::Ptr<BuildingPart> self(this);
  connectionCheckCall = Engine::Tweening::DOVirtual::DelayedCall(kConnectionCheckDelay, [self] {
    if (self) self->CheckConnection();
  });
}

void BuildingPart::CheckConnection() {
  InternetStatus_OnConnectionStatusChanged(Svc::InternetStatus::IsConnected() ? Svc::NetworkStatus::Connected
                                                                               : Svc::NetworkStatus::NoInternet);
}

void BuildingPart::InternetStatus_OnConnectionStatusChanged(Svc::NetworkStatus status) {
  if (!timer || timer->saveData.isCompleted) return;
  if (status != Svc::NetworkStatus::Connected) {
    // The saved end stays: time offline still counts, only the countdown waits.
    timer->Stop();
    if (timerUI) {
      timerUI->ShowNoInternet();
      timerUI->HideButtons();
    }
    return;
  }
  if (!timer->IsWork() && timer->HasSavedTimer()) {
    timer->StartSavedTimer();
    if (timerUI) timerUI->ShowButtons();
  }
}

void BuildingPart::WaitForPurchase() {
  UnsubscribeRequirements();
  textAreaShowCall.Kill(false);
  std::vector<::Core::Requirements::RequirementBase*> unmet;
  for (const auto& requirement : requirements)
    if (requirement && !requirement->IsRequirementMet()) unmet.push_back(requirement.get());
  if (unmet.empty()) {
    if (spendArea) spendArea->Init();
    if (textArea) textArea->Hide();
    return;
  }
  for (auto* requirement : unmet) {
    requirement->OnRequirementMet().Add(this, &BuildingPart::Requirement_OnRequirementMet);
    watchedRequirements.push_back(requirement);
    // The last unmet requirement's description is the one shown.
    if (textArea) textArea->SetText(requirement->Description());
  }
  Engine::Ptr<BuildingPart> self(this);
  textAreaShowCall = Engine::Tweening::DOVirtual::DelayedCall(kRequirementTextDelay, [self] {
    if (self && self->textArea) self->textArea->Show();
  });
}

void BuildingPart::Requirement_OnRequirementMet(::Core::Requirements::RequirementBase* requirement) {
  if (requirement) requirement->OnRequirementMet().Remove(this, &BuildingPart::Requirement_OnRequirementMet);
  std::erase(watchedRequirements, requirement);
  WaitForPurchase();
}

void BuildingPart::UnsubscribeRequirements() {
  for (auto* requirement : watchedRequirements)
    if (requirement) requirement->OnRequirementMet().Remove(this, &BuildingPart::Requirement_OnRequirementMet);
  watchedRequirements.clear();
}

void BuildingPart::SpendArea_OnComplete(::Core::Businesses::SpendArea* /*area*/) {
  StartBuilding();
  saveData.isPurchased = true;
  Save();
}

void BuildingPart::StartBuilding() {
  if (saveData.isBuildInProgress || saveData.isBuildCompleted) return;
  WaitForBuild();
  saveData.isBuildInProgress = true;
  Save();
  if (auto* cameras = Cameras()) cameras->ChangeCamera(visualSelectionCamera.get());
  HideAllConstruction();
  if (!completedParts.empty() && completedParts.front()) completedParts.front()->Show();

  if (hasVisualSelection) {
    std::vector<::Core::VisualStyleData> styles;
    for (const auto& visual : completedParts)
      if (visual) styles.push_back(visual->visualStyleData);
    UnsubscribeSelection();
    BusinessVisualSelectionUIProvider::OnBusinessVisualSelectionUpdate.Add(this, &BuildingPart::Selection_OnUpdate);
    BusinessVisualSelectionUIProvider::OnBusinessVisualSelectionComplete.Add(this, &BuildingPart::Selection_OnComplete);
    listensToSelection = true;
    BusinessVisualSelectionUIProvider::Init(styles);
    BusinessVisualSelectionUIProvider::Show();
  } else {
    Selection_OnComplete(!completedParts.empty() && completedParts.front() ? completedParts.front()->Style()
                                                                           : ::StyleType::Style_1);
  }
  onBuildStart.Invoke(this);
  SetBuildTimer();
}

void BuildingPart::SetBuildTimer() {
  if (timerUI) {
    timerUI->Init(timer.get());
    timerUI->Show();
    timerUI->SetSkipTime(skipTimeInMinutes, UseGemsForSkip());
  }
  // Real time: the game's time scale does not stretch a build.
  timer->Start(buildingTimeMinutes * 60, true);
}

void BuildingPart::Selection_OnUpdate(::StyleType style) {
  HideAllFinished();
  ShowFinished(style, true);
}

void BuildingPart::Selection_OnComplete(::StyleType style) {
  UnsubscribeSelection();
  saveData.selectedStyle = style;
  Save();
  HideAllFinished();
  ShowFirstConstruction();
  cameraReturnCall.Kill(false);
  Engine::Ptr<BuildingPart> self(this);
  cameraReturnCall = Engine::Tweening::DOVirtual::DelayedCall(cameraVisualCompleteTime, [self] {
    if (self && self->Cameras()) self->Cameras()->ChangeToDefaultCamera();
  });
}

void BuildingPart::UnsubscribeSelection() {
  if (!listensToSelection) return;
  BusinessVisualSelectionUIProvider::OnBusinessVisualSelectionUpdate.RemoveAll(this);
  BusinessVisualSelectionUIProvider::OnBusinessVisualSelectionComplete.RemoveAll(this);
  listensToSelection = false;
}

void BuildingPart::Timer_OnComplete(::Core::Helpers::Timer* /*timer*/, Engine::TimeSpan /*time*/) {
  if (listensToConnection && internetStatus) {
    internetStatus->OnConnectionStatusChanged.Remove(this, &BuildingPart::InternetStatus_OnConnectionStatusChanged);
    listensToConnection = false;
  }
  connectionCheckCall.Kill(false);
  OnTimerEnd.Invoke(this);
}

void BuildingPart::TimerUI_OnApplyButtonPressed(BuildingTimerUI* /*panel*/) { CompleteBuilding(); }

void BuildingPart::CompleteBuilding() {
  if (saveData.isBuildCompleted) return;
  saveData.isBuildInProgress = false;
  saveData.isBuildCompleted = true;
  Save();
  if (textArea) textArea->Hide();
  if (timerUI) timerUI->Hide();
  Unsubscribe();
  cameraRoutine = ::Core::Infrastructure::CoroutineRunner::StartRoutine(CompleteRoutine(), this);
}

Engine::Routine BuildingPart::CompleteRoutine() {
  Engine::Ptr<BuildingPart> self(this);
  if (cameraController) co_await cameraController->ChangeCamera(completeBuildingCamera.get());
  if (!self) co_return;
  HideAllConstruction();
  ShowFinished(saveData.selectedStyle, true);
  onBuildComplete.Invoke(this);
  co_await Engine::WaitForSeconds{cameraBuildCompleteTime};
  if (!self) co_return;
  if (cameraController) co_await cameraController->ChangeToDefaultCamera();
  if (!self) co_return;
  if (Svc::AdsProvider::IsInterstitialAvailable(kCompleteInterstitial, 0)) Svc::AdsProvider::ShowInterstitial(kCompleteInterstitial);
}

void BuildingPart::TimerUI_OnSkipButtonPressed(BuildingTimerUI* /*panel*/, std::function<void(UICallback)> callback) {
  TrySkip(std::move(callback));
}

void BuildingPart::TrySkip(std::function<void(UICallback)> callback) {
  Engine::Ptr<BuildingPart> self(this);
  if (UseGemsForSkip()) {
    auto* store = Svc::Service::Has<CurrencyDataStore>() ? Svc::Service::Get<CurrencyDataStore>() : nullptr;
    if (store && store->HasValue(CurrencyType::Gem, skipTimerCost)) {
      OnSkipSucceeded(true, callback);
      return;
    }
    // A gem pack bought there pays the skip; closing the offer answers nothing.
    ::Core::UI::Providers::ShopUIProvider::InitGemOfferUI(skipTimerCost, [self, callback](bool bought) {
      if (self && bought) self->OnSkipSucceeded(true, callback);
    });
    ::Core::UI::Providers::ShopUIProvider::ShowGemOfferUI();
    return;
  }
  if (!Svc::InternetStatus::IsConnected()) {
    if (callback) callback(UICallback::NoInternet);
    return;
  }
  const bool shown = Svc::AdsProvider::TryShowRewarded(kSkipPlacement, [self, callback](bool rewarded) {
    if (self && rewarded) self->OnSkipSucceeded(false, callback);
  });
  if (!shown && callback) callback(UICallback::NoAdsAvailable);
}

void BuildingPart::OnSkipSucceeded(bool byGems, const std::function<void(UICallback)>& callback) {
  if (byGems) {
    auto* store = Svc::Service::Has<CurrencyDataStore>() ? Svc::Service::Get<CurrencyDataStore>() : nullptr;
    // The balance is checked again: a pack that did not cover the price pays no skip.
    if (!store || !store->HasValue(CurrencyType::Gem, skipTimerCost)) return;
    store->Remove(CurrencyType::Gem, skipTimerCost, kSkipPlacement);
  }
  SkipTimer();
  if (callback) callback(UICallback::Success);
}

void BuildingPart::SkipTimer() {
  if (UseGemsForSkip()) Svc::AdsProvider::ResetInterstitialTimer();
  if (timer) timer->RemoveTime(skipTimeInMinutes * 60);
  OnBuildSkipped.Invoke(this);
}

void BuildingPart::TextArea_OnEnter(::Core::Characters::IInteractableObject* /*character*/) { FocusCamera(); }

void BuildingPart::FocusCamera() {
  if (!cameraController) return;
  if (cameraRoutine.valid()) ::Core::Infrastructure::CoroutineRunner::StopRoutine(cameraRoutine, this);
  cameraRoutine = ::Core::Infrastructure::CoroutineRunner::StartRoutine(FocusRoutine(), this);
}

Engine::Routine BuildingPart::FocusRoutine() {
  Engine::Ptr<BuildingPart> self(this);
  co_await cameraController->ChangeCamera(completeBuildingCamera.get());
  if (!self) co_return;
  co_await Engine::WaitForSeconds{cameraFocusOnBuildTime};
  if (!self) co_return;
  cameraController->ChangeToDefaultCamera();
}

void BuildingPart::Helicopter_OnMountEnd(::Core::TrafficSystem::HelicopterMountSpot* /*spot*/) {
  if (timerUI) timerUI->HideButtons();
}

void BuildingPart::Helicopter_OnDismountEnd(::Core::TrafficSystem::HelicopterMountSpot* /*spot*/) {
  if (timerUI) timerUI->ShowButtons();
}

BuildingVisualPart* BuildingPart::FinishedOfStyle(::StyleType style) const {
  for (const auto& visual : completedParts)
    if (visual && visual->Style() == style) return visual.get();
  return nullptr;
}

void BuildingPart::ShowFinished(::StyleType style, bool withEffects) {
  for (const auto& visual : completedParts)
    if (visual && visual->Style() != style) visual->HideImmediately();
  BuildingVisualPart* visual = FinishedOfStyle(style);
  if (!visual) {
    // A part authored without finished looks has nothing to show.
    if (completedParts.empty()) return;
    Engine::Log::Error("BuildingPart " + uniqueID + " has no finished visual of style " +
                       std::to_string(static_cast<int>(style)) + ".", this);
    return;
  }
  if (withEffects)
    visual->Show();
  else
    visual->ShowImmediately();
}

void BuildingPart::HideAllFinished() {
  for (const auto& visual : completedParts)
    if (visual) visual->HideImmediately();
}

void BuildingPart::HideAllConstruction() {
  for (const auto& visual : uncompletedParts)
    if (visual) visual->HideImmediately();
}

void BuildingPart::ShowFirstConstruction() {
  if (!uncompletedParts.empty() && uncompletedParts.front()) uncompletedParts.front()->Show();
}

void BuildingPart::Unsubscribe() {
  UnsubscribeRequirements();
  UnsubscribeSelection();
  textAreaShowCall.Kill(false);
  connectionCheckCall.Kill(false);
  if (listensToConnection && internetStatus)
    internetStatus->OnConnectionStatusChanged.Remove(this, &BuildingPart::InternetStatus_OnConnectionStatusChanged);
  listensToConnection = false;
  if (waitingForBuild) {
    if (textArea && textArea->GetInteractableArea()) textArea->GetInteractableArea()->OnEnterArea.RemoveAll(this);
    if (spendArea) spendArea->OnComplete.RemoveAll(this);
    if (timerUI) {
      timerUI->OnSkipButtonPressed.RemoveAll(this);
      timerUI->OnApplyButtonPressed.RemoveAll(this);
    }
    if (helicopterSpotsController) {
      helicopterSpotsController->OnMountEnd.RemoveAll(this);
      helicopterSpotsController->OnDismountEnd.RemoveAll(this);
    }
    if (timer) timer->OnComplete.RemoveAll(this);
  }
}

void BuildingPart::OnDestroy() {
  Unsubscribe();
  cameraReturnCall.Kill(false);
  // The timer's routine runs on the shared runner; it stops with the timer.
  timer.reset();
}

}  // namespace Core::BuildSystem
