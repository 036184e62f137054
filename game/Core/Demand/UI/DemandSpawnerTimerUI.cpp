/*
 * Binds a world timer display to one timer, to the energy service and to a tap trigger. Init drops
 * the earlier bindings and makes new ones; from then on energy changes refresh the icons and timer
 * updates refresh the text format. Show and Hide share one fade tween and the isHided flag, which
 * also holds back icon updates while the display is hidden.
 */
#include "game/Core/Demand/UI/DemandSpawnerTimerUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Core/Input/WorldRaycastTrigger.h"
#include "game/Core/UI/UIProvider/DemandEnergyRestoreOfferProvider.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Core::Demand {

DemandService* DemandSpawnerTimerUI::Service() {
  if (!demandService_) demandService_ = DemandService::Instance;
  return demandService_;
}

void DemandSpawnerTimerUI::Detach() {
  // The lifetime token is checked first because the timer is not owned here and may already be
  // destroyed; the plain pointer alone could not tell.
  if (workTimer && workTimerLife_ && workTimerLife_->alive) workTimer->OnUpdate.Remove(timerUpdate_);
  if (demandService_ && DemandService::Instance == demandService_) demandService_->OnEnergyChanged.Remove(energyChanged_);
  if (worldRaycastTrigger) worldRaycastTrigger->OnTriggered.Remove(tap_);
  timerUpdate_ = energyChanged_ = tap_ = 0;
}

void DemandSpawnerTimerUI::Init(::Core::Helpers::Timer* timer) {
  // Must run before workTimer is overwritten, since it removes the listener from the old timer.
  // Without it a second Init would leave two sets of listeners.
  Detach();
  workTimer = timer;
  workTimerLife_ = timer ? timer->lifetime() : nullptr;
  if (auto* service = Service()) energyChanged_ = service->OnEnergyChanged.Add([this](uint64_t) { RefreshIcons(); }, this);
  if (worldRaycastTrigger)
    tap_ = worldRaycastTrigger->OnTriggered.Add([] {
      if (auto& request = ::Core::UI::Providers::DemandEnergyRestoreOfferProvider::TryShowOfferRequest) request();
    }, this);
  if (timer) timerUpdate_ = timer->OnUpdate.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan) { RefreshFormat(); }, this);
  if (timerUI && timer) timerUI->Init(timer);
  RefreshIcons();
}

void DemandSpawnerTimerUI::RefreshIcons() {
  // The flag starts as true, so the call from Init changes no icons before the first Show.
  if (isHided) return;
  const bool has = Service() && demandService_->HasEnergyToSpawn();
  if (hasEnergyCharacterBar) hasEnergyCharacterBar->SetActive(has);
  if (noEnergyCharacterBar) noEnergyCharacterBar->SetActive(!has);
  if (noEnergyButtonBar) noEnergyButtonBar->SetActive(!has);
  RefreshFormat();
}

void DemandSpawnerTimerUI::RefreshFormat() {
  if (!timerUI) return;
  const bool has = Service() && demandService_->HasEnergyToSpawn();
  timerUI->SetFormat(has ? hasEnergyTimerFormat : noEnergyTimerFormat);
}

void DemandSpawnerTimerUI::Show() {
  // Cleared before RefreshIcons, which would otherwise return early and leave stale icons.
  isHided = false;
  RefreshIcons();
  // Stops a running fade-out without completing it, so its callback cannot switch the group off
  // after it is shown again.
  fade_.Kill(false);
  if (!canvasGroup) return;
  canvasGroup->gameObject()->SetActive(true);
  if (worldRaycastTrigger) worldRaycastTrigger->gameObject()->SetActive(true);
  fade_ = Engine::UI::DOFade(*canvasGroup, 1.0f, 0.5f).SetLink(*gameObject());
}

void DemandSpawnerTimerUI::Hide() {
  isHided = true;
  fade_.Kill(false);
  // The trigger goes off at once, so the display takes no taps during its half-second fade.
  if (worldRaycastTrigger) worldRaycastTrigger->gameObject()->SetActive(false);
  if (!canvasGroup) return;
  Engine::Ptr<Engine::UI::CanvasGroup> group = canvasGroup;
  fade_ = Engine::UI::DOFade(*canvasGroup, 0.0f, 0.5f)
              .SetLink(*gameObject())
              .OnComplete([group] {
                if (group) group->gameObject()->SetActive(false);
              });
}

void DemandSpawnerTimerUI::OnDestroy() {
  Detach();
  fade_.Kill(false);
}

}  // namespace Core::Demand
