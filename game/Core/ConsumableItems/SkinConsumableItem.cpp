#include "game/Core/ConsumableItems/SkinConsumableItem.h"

#include "engine/core/Log.h"
#include "game/Core/Skins/SkinPreset.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::ConsumableItems {

using ::Infrastructure::Services::GlobalData;
using ::Infrastructure::Services::Service;

void SkinConsumableItem::Use() {
  if (!skinPreset) {
    Engine::Log::Error("<color=red>Something went wrong.. \"" + uniqueID + "\" has no skin preset; no skin is granted.</color>", this);
    return;
  }
  if (!Service::Has<GlobalData>()) {
    Engine::Log::Error("<color=red>Something went wrong.. GlobalData is not registered; \"" + uniqueID +
                           "\" grants no skin.</color>",
                       this);
    return;
  }
  auto& owned = Service::Get<GlobalData>()->saveData->playerOwnedSkins;
  if (!owned.Contains(skinPreset->uniqueID)) owned.Add(skinPreset->uniqueID);
}

void SkinConsumableItem::OnValidate() {
  if (skinPreset) uniqueID = kIdPrefix + skinPreset->uniqueID;
}

}  // namespace Core::ConsumableItems
