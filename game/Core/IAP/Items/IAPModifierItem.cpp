#include "game/Core/IAP/Items/IAPModifierItem.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/Core/IAP/Products/ModifiersProductsHelper.h"
#include "game/Core/StatsSystem/Stats/StatModifier.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::IAP {

using ::Core::StatsSystem::Stats::StatModifier;
using ::Infrastructure::Services::Service;

void IAPModifierItem::Use() {
  if (!modifierRef.RuntimeKeyIsValid()) {
    Engine::Log::Error("<color=red>Something went wrong.. The modifier item names no modifier; no multiplier is applied.</color>", this);
    return;
  }
  Engine::Ptr<IAPModifierItem> self(this);
  auto load = Engine::Assets::LoadAssetAsync<StatModifier>(modifierRef);
  load.OnCompleted([self](const auto& handle) {
    if (!self) return;
    if (handle.Status() != Engine::Assets::AsyncOperationStatus::Succeeded || !handle.Result()) {
      Engine::Log::Error("<color=red>Something went wrong.. The modifier '" + self->modifierRef.RuntimeKey() +
                             "' did not load; the purchase applies no multiplier.</color>",
                         self.get());
      return;
    }
    self->modifier = handle.Result();
    if (!Service::Has<ModifiersProductsHelper>()) {
      Engine::Log::Error("<color=red>Something went wrong.. ModifiersProductsHelper is not registered; the multiplier is not applied.</color>",
                         self.get());
      return;
    }
    Service::Get<ModifiersProductsHelper>()->ApplyModifier(self->modifier.get());
  });
}

}  // namespace Core::IAP
