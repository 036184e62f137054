/*
 * Shows a pooled label for an energy gain or loss. The two spawners listen to one service event
 * apiece and pass the amount as text to the shared ShowLabelPopup, which fills the label, waits,
 * fades it and returns it to the pool. Amounts of zero show nothing.
 */
#include "game/Core/Demand/UI/LabelSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/dotnet/Format.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Core/UI/Foundation/LabelPopup.h"

namespace Core::Demand {

void LabelSpawner::ShowLabelPopup(const std::string& value, const LabelSpawnData& settings) {
  auto object = Engine::Pool::Spawn(labelPrefab, energyChangedLabelParent.get());
  auto label = object ? object->GetComponent<::Core::LabelPopup>() : Engine::Ptr<::Core::LabelPopup>();
  if (!label) return;
  label->Init(Engine::Format(settings.format, value), settings.color, settings.icon, settings.bgIcon);
  // Copied because the callbacks run after this call has returned, when the settings reference may
  // no longer be valid.
  const float fade = settings.despawnTime;
  // With the defaults the label stays 1 s and fades for 0.5 s, so it is back in the pool after 1.5
  // s. The final true makes the wait ignore the time scale.
  Engine::Tweening::DOVirtual::DelayedCall(
      settings.animationTime,
      [label, fade] {
        if (!label) return;
        label->DoFade(0.0f, fade).OnComplete([label] {
          if (!label) return;
          Engine::Pool::Despawn(label->gameObject());
          // The fade left alpha at zero, and a reused label would be invisible; resetting it after
          // the despawn avoids a flash.
          label->SetAlpha(1);
        });
      },
      true);
}

void OnDemandEnergyAddedLabelPopupSpawner::Awake() {
  demandService = DemandService::Instance;
  if (demandService)
    sub_ = demandService->OnEnergyAdded.Add([this](uint64_t amount) {
      if (amount > 0) ShowLabelPopup(std::to_string(amount), labelSettings);
    }, this);
}

void OnDemandEnergyAddedLabelPopupSpawner::OnDestroy() {
  if (demandService && DemandService::Instance == demandService) demandService->OnEnergyAdded.Remove(sub_);
}

void OnDemandEnergyRemoveLabelPopupSpawner::Awake() {
  demandService = DemandService::Instance;
  if (demandService)
    sub_ = demandService->OnEnergyRemoved.Add([this](uint64_t amount) {
      if (amount > 0) ShowLabelPopup(std::to_string(amount), labelSettings);
    }, this);
}

void OnDemandEnergyRemoveLabelPopupSpawner::OnDestroy() {
  if (demandService && DemandService::Instance == demandService) demandService->OnEnergyRemoved.Remove(sub_);
}

}  // namespace Core::Demand
