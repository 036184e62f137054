/*
 * Switches one look of a building part on and off through its game object, with effects played
 * only on the normal show; the effect list is gathered from the children beforehand.
 */
#include "game/Core/BuildSystem/BuildingVisualPart.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/Core/Effects/EffectBase.h"

namespace Core::BuildSystem {

void BuildingVisualPart::Show() {
  // The object goes active first, because the effects gathered by OnValidate sit under it and
  // would otherwise be started while still inactive.
  gameObject()->SetActive(true);
  for (const auto& effect : onShowEffects)
    if (effect) effect->Play();
}

void BuildingVisualPart::ShowImmediately() { gameObject()->SetActive(true); }

void BuildingVisualPart::Hide() { gameObject()->SetActive(false); }

void BuildingVisualPart::HideImmediately() { gameObject()->SetActive(false); }

void BuildingVisualPart::OnValidate() {
  for (const auto& found : GetComponentsInChildren<::Core::Effects::EffectBase>(true)) {
    // Entries are compared by pointer, so running this again adds no duplicates and keeps the
    // existing order.
    const bool known = std::any_of(onShowEffects.begin(), onShowEffects.end(),
                                   [&found](const auto& e) { return e.get() == found.get(); });
    if (!known) onShowEffects.push_back(found);
  }
  onShowEffects.erase(std::remove_if(onShowEffects.begin(), onShowEffects.end(), [](const auto& e) { return !e; }),
                      onShowEffects.end());
}

}  // namespace Core::BuildSystem
