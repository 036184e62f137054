#pragma once
// The multi-item carrier with a push cart: before its first trip it walks to the cart and mounts
// it, and from then on the cart's item holder is its stack. While somebody else drives the cart it
// waits at the hire spot until the cart is free.
#include <vector>

#include "game/Core/Characters/Assistants/AssistantMultiitemsCarrierBehavior.h"

namespace Core::TrafficSystem {
class CartController;
}
namespace Core::Characters {
class ICharacter;
}

namespace Core::Characters::Assistants {

class AssistantCartCarrierBehavior : public AssistantMultiitemsCarrierBehavior {
 public:
  Engine::Ptr<::Core::TrafficSystem::CartController> cartController;
  Engine::Ptr<ItemHolderBase> defaultItemHolder;
  std::vector<ItemType> defaultItemFilter;
  bool isHasCart = false;
  bool isHasTarget = false;
  bool isBreakRoutine = false;

  void PreInit(Assistant* assistant, AssistantSpawner* spawner, const ::AssistantData& assistantData) override;
  void StartNewTask() override;
  void MoveToTarget() override;
  void MoveToItemSpawnerByOrder(const Plan& plan) override;
  void ReturnToWaitPoint() override;
  void MoveToTrashCan() override;
  void Spawner_OnItemSpawned(IItemSpawner* source, ItemType kind) override;

  void SetCurrentItemsFilter(const std::vector<ItemType>& filter);
  void CartController_OnDismounted(::Core::Characters::ICharacter* character);

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine MountCart(Plan plan);
  void CartController_OnMounted(::Core::Characters::ICharacter* character);
  bool listensForDismount_ = false;
  bool listensForMount_ = false;
};

}  // namespace Core::Characters::Assistants
