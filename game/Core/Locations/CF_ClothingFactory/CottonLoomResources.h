#pragma once
// Keeps one thread per input slot of a loom: the equipment's slot changer adds slots as it levels
// up and moves them per level and style; a thread is made for each new slot and follows its moves.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/Quaternion.h"
#include "game/Core/Locations/CF_ClothingFactory/CottonThread.h"

namespace Core {
class UpgradableStuff_ItemsHolderChanger;
}
namespace Core::InteractableItems {
class ItemSlot;
}

namespace Core::Locations::CF_ClothingFactory {

class CottonLoomResources : public Engine::Behaviour {
 public:
  struct InputResource {
    Engine::Ptr<Core::InteractableItems::ItemSlot> InputSlot;
    Engine::Ptr<CottonThread> ThreadLine;
  };

  Engine::Ptr<Core::UpgradableStuff_ItemsHolderChanger> upgradableStuff;
  // An object template carrying a CottonThread.
  Engine::Template threadPrefab;
  std::vector<InputResource> inputs;

  // The resource of the slot; none for a slot the changer never announced.
  InputResource* GetInput(const Core::InteractableItems::ItemSlot* slot);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ItemsHolderChanger_OnSlotAdded(Core::InteractableItems::ItemSlot* slot);
  void ItemsHolderChanger_OnSlotMoved(Core::InteractableItems::ItemSlot* slot, Engine::Vector3 position,
                                      Engine::Quaternion rotation);
  InputResource& AddResource(Core::InteractableItems::ItemSlot* slot);

  Engine::Ptr<Core::UpgradableStuff_ItemsHolderChanger> subscribed_;
};

}  // namespace Core::Locations::CF_ClothingFactory
