#pragma once
// Moves objects to new places when the equipment is shown, or when a builder reports its build.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Core/Businesses/UpgradeReactionSource.h"

namespace Core {

class IBuildedCallbackOwner;
class UpgradableStuff;

class Upgrade_ObjectMover : public Engine::Behaviour {
 public:
  struct MoveingSettingsPart {
    Engine::Ptr<Engine::Transform> moveObject;
    Engine::Ptr<Engine::Transform> moveTarget;
    float moveTime = 0.5f;
  };
  struct StuffUpgradeStyleData {
    StyleType style = StyleType::None;
    std::vector<MoveingSettingsPart> moveObjects;
  };
  struct StuffUpgrade {
    int level = 0;
    std::vector<StuffUpgradeStyleData> styleSettings;
  };

  // On: the equipment's display drives it, by level and exact style. Off: the builder on
  // iBuildedCallbackOwner_editor's object does, with the first entry's first style data.
  bool isUseUpgradableStuff = true;
  // With a builder: also when the location starts with it built.
  bool isInvokeAfterLoad = false;
  Engine::Ptr<Engine::GameObject> iBuildedCallbackOwner_editor;
  // Its own object's equipment when unset.
  Engine::Ptr<UpgradableStuff> upgradableStuff;
  std::vector<StuffUpgrade> stuffUpgrades;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpgradableStuff_OnStuffDisplayed(bool shown);
  void Builder_OnBuild(IBuildedCallbackOwner* owner);
  void Move(const StuffUpgradeStyleData& data);

  UpgradeReactionSource source_;
};

}  // namespace Core
