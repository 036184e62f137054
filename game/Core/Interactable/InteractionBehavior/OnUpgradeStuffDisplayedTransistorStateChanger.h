#pragma once
// Sets gates by what an upgradable object shows: on every display, the gate states authored for
// its current level and style are applied; a level or style without states leaves the gates.
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Businesses/UpgradableNode.h"
#include "game/Core/Interactable/InteractionBehavior/UpgradeStuffTransistorStateStyle.h"

namespace Core {
class UpgradableStuff;
}

namespace Core::Interactable::InteractionBehavior {

class OnUpgradeStuffDisplayedTransistorStateChanger : public Engine::Behaviour {
 public:
  using Node = ::Core::UpgradableNode<UpgradeStuffTransistorStateStyle>;

  Engine::Ptr<::Core::UpgradableStuff> targetUpgradableStuff;
  std::vector<Node> transistors;

  void Awake() override;
  void OnDestroy() override;

 protected:
  // The states of the stuff's current level and style; none when there are none.
  const UpgradeStuffTransistorStateStyle* CurrentStyle() const;
  virtual void UpgradableStuff_OnStuffDisplayed(bool displayed);

 private:
  bool listening_ = false;
};

}  // namespace Core::Interactable::InteractionBehavior
