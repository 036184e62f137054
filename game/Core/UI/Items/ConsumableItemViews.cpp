#include "game/Core/UI/Items/ConsumableItemViews.h"

#include "engine/core/GameObject.h"
#include "game/Core/UI/Items/ConsumableItemParticleHelper.h"

namespace Core::UI::ConsumableItems {

void DestroyViews(ConsumableItemViews& views) {
  for (auto it = views.rbegin(); it != views.rend(); ++it)
    if (*it) Engine::Object::Destroy((*it)->gameObject());
  views.clear();
}

void RebuildViews(const ConsumableItemViews& views, bool disableLayout) {
  for (const auto& view : views)
    if (view) view->Rebuild(disableLayout);
}

void EnableParticles(const ConsumableItemViews& views) {
  for (const auto& view : views) {
    Engine::Ptr<ConsumableItemParticleHelper> particles;
    if (view && view->TryGetItemHelper(particles)) particles->Enable();
  }
}

}  // namespace Core::UI::ConsumableItems
