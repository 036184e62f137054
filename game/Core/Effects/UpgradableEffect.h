#pragma once
// Plays the effects of the equipment's level and shown style each time a style is shown. It never
// stops them: each effect ends by itself or keeps running.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Businesses/ISupportUpgradableStyle.h"
#include "game/Core/Businesses/UpgradableNode.h"
#include "game/Core/Effects/EffectBase.h"

namespace Core {
class UpgradableStuff;
}

namespace Core::Effects {

class UpgradableEffect : public Engine::Behaviour {
 public:
  struct EffectNode : ::Core::ISupportUpgradableStyle {
    StyleType Style = StyleType::None;
    std::vector<Engine::Ptr<EffectBase>> Effects;
    StyleType StyleKey() const override { return Style; }
  };

  // The parents' equipment when unset.
  Engine::Ptr<::Core::UpgradableStuff> upgradableStuff;
  std::vector<::Core::UpgradableNode<EffectNode>> effects;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpgradableStuff_OnVisualChanged(StyleType style);

  Engine::Ptr<::Core::UpgradableStuff> subscribed;
};

}  // namespace Core::Effects
