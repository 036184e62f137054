#include "game/Core/UI/Items/ConsumableItemParticleHelper.h"

#include "game/Core/UI/Items/ConsumableItemView.h"

namespace Core::UI::ConsumableItems {

const ConsumableItemParticleHelper::HelperData* ConsumableItemParticleHelper::Find() {
  if (!consumableItemView) consumableItemView = GetComponent<ConsumableItemView>();
  auto* item = consumableItemView ? consumableItemView->WorkItem() : nullptr;
  if (!item) return nullptr;
  for (const auto& setting : particleSettings)
    if (setting.consumableItemType == std::type_index(typeid(*item))) return &setting;
  return nullptr;
}

void ConsumableItemParticleHelper::Enable() {
  const HelperData* setting = Find();
  if (!setting) return;
  for (const auto& particles : setting->particleSystems)
    if (particles) particles->Play();
  for (auto& o : disabledObjects)
    if (o) o->SetActive(false);
  for (auto& o : enabledObjects)
    if (o) o->SetActive(true);
}

void ConsumableItemParticleHelper::Disable() {
  const HelperData* setting = Find();
  if (!setting) return;
  for (const auto& particles : setting->particleSystems)
    if (particles) particles->Stop(true);
  for (auto& o : disabledObjects)
    if (o) o->SetActive(true);
  for (auto& o : enabledObjects)
    if (o) o->SetActive(false);
}

}  // namespace Core::UI::ConsumableItems
