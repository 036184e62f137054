#pragma once
// Switches objects and components to match the equipment's level and style whenever it is shown.
// Nothing is ever switched back by it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/Core/Businesses/StyleType.h"

namespace Core {

class UpgradableStuff;

class UpgradableStuff_DisplayedObjectsController : public Engine::Behaviour {
 public:
  struct StuffUpgradeStyleData {
    StyleType style = StyleType::None;
    std::vector<Engine::Ptr<Engine::GameObject>> enableObjects;
    std::vector<Engine::Ptr<Engine::GameObject>> disableObjects;
    std::vector<Engine::Ptr<Engine::Behaviour>> enableBehavior;
    std::vector<Engine::Ptr<Engine::Behaviour>> disableBehavior;

    // Objects on, objects off, components on, components off, in this order.
    void Apply() const;
    // The opposite of Apply, in the same order.
    void Revert() const;
  };
  struct StuffUpgrade {
    int level = 0;
    std::vector<StuffUpgradeStyleData> styleSettings;
  };

  // The parents' equipment when unset.
  Engine::Ptr<UpgradableStuff> upgradableStuff;
  std::vector<StuffUpgrade> stuffUpgrades;

  // The first entry of the level and in it the first style data of exactly that style.
  static const StuffUpgradeStyleData* Find(const std::vector<StuffUpgrade>& table, int level, StyleType style,
                                           const StuffUpgrade** entry = nullptr);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpgradableStuff_OnStuffDisplayed(bool shown);

  Engine::Ptr<UpgradableStuff> subscribed;
};

}  // namespace Core
