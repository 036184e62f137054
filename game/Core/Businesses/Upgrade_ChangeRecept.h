#pragma once
// Changes how many items a recipe machine takes or gives, per level and style of its equipment.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Businesses/ISupportUpgradableStyle.h"
#include "game/Core/Businesses/UpgradableNode.h"

class ItemData;
namespace Core::Interactable {
class Recept_ProduceMachine;
}

namespace Core {

class UpgradableStuff;

class Upgrade_ChangeRecept : public Engine::Behaviour {
 public:
  // Flags: which side of the recipe the count is for.
  enum class ReceptType : int32_t { None = 0, Input = 1, Output = 2 };

  struct ReceptCountUpgrade {
    ReceptType receptType = ReceptType::None;
    Engine::Ptr<ItemData> item;
    int Count = 1;
  };
  struct ReceptCountUpgradeStyleData : ISupportUpgradableStyle {
    StyleType Style = StyleType::None;
    std::vector<ReceptCountUpgrade> Upgrades;
    StyleType StyleKey() const override { return Style; }
  };

  Engine::Ptr<UpgradableStuff> upgradableStuff;
  Engine::Ptr<Interactable::Recept_ProduceMachine> receptProduceMachine;
  std::vector<UpgradableNode<ReceptCountUpgradeStyleData>> upgrades;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpgradableStuff_OnStuffDisplayed(bool shown);

  Engine::Ptr<UpgradableStuff> subscribed;
};

}  // namespace Core
