#pragma once
// Met once every listed upgradable object has been built; it reports that at most once.
#include <vector>

#include "engine/core/Event.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/RvPlacements/Rules/SpawnRuleBase.h"

namespace Core::RvPlacements::Rules {

class UpradableStuffUpgradeRule : public SpawnRuleBase {
 public:
  Engine::Event<> OnRuleComplete;
  std::vector<Engine::Ptr<::Core::UpgradableStuff>> _upgradableStuffs;

  void SubscribeOnRuleComplete(const Engine::Object* owner, std::function<void()> handler) override;
  void UnsubscribeOnRuleComplete(const Engine::Object* owner) override;
  bool IsComplete() const override;

  void SubscribeToEvents();
  void TryComplete();
  void UnsubscribeToEvents();
  void OnBuildComplete(::Core::IBuildedCallbackOwner* stuff);

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Core::RvPlacements::Rules
