#pragma once
// The short feedback of an equipment upgrade: objects shown or hidden while it runs, and a move,
// turn and scale bump of chosen objects each time a style is shown. Places hand it the customer or
// car that has entered, so the occupant bumps with the equipment.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Core/Interactions/DoMovePreset.h"
#include "game/Core/Interactions/DoScalePreset.h"
#include "game/Features/SimpleAnimation/Helpers/DoRotatePreset.h"

namespace Core {

class UpgradableStuff;

class OnStuffUpgradeBehavior : public Engine::Behaviour {
 public:
  enum class BehaviorType : int32_t { None = 0, Scale = 2, Rotation = 4, Position = 8, All = 14 };

  // The bump presets; the curve maps the elapsed share of the duration to the share of the way
  // from the start value to start + offset (a curve back to 0 makes an out-and-back bump). Only
  // the offset, the duration and the curve are used here.
  struct BumpStart : ZeroPresetStart {
    static constexpr float duration = 0.25f;
    template <class TCurve>
    static TCurve Easing() {
      return Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    }
  };
  using DoScalePreset = ::DoScalePreset<Engine::AnimationCurve, BumpStart>;
  using DoRotatePreset = ::DoRotatePreset<Engine::AnimationCurve, BumpStart>;
  using DoMovePreset = ::DoMovePreset<Engine::AnimationCurve, BumpStart>;

  // The parents' equipment when unset.
  Engine::Ptr<UpgradableStuff> upgradableStuff;
  bool ignoreAnimation = false;
  std::vector<int> ignoredLevels;
  BehaviorType behaviorTypes = BehaviorType::All;
  DoScalePreset scaleAnimPreset;
  DoRotatePreset rotateAnimPreset;
  DoMovePreset moveAnimPreset;
  std::vector<Engine::Ptr<Engine::Transform>> animatedObjects;
  std::vector<Engine::Ptr<Engine::Transform>> animateWhileUpgrade;
  std::vector<Engine::Ptr<Engine::GameObject>> hideWhileUpgrade;
  std::vector<Engine::Ptr<Engine::GameObject>> showWhileUpgrade;
  Engine::Tweening::Sequence animSequence;
  // The occupant handed over last.
  Engine::Ptr<Engine::Transform> animatedTarget;

  // The occupant bumps first, then the authored objects; the show and hide lists become the given.
  virtual void Setup(Engine::Transform* target, std::vector<Engine::Ptr<Engine::GameObject>> show,
                     std::vector<Engine::Ptr<Engine::GameObject>> hide);
  void Setup(std::vector<Engine::Ptr<Engine::Transform>> animate, std::vector<Engine::Ptr<Engine::GameObject>> show,
             std::vector<Engine::Ptr<Engine::GameObject>> hide);
  void Setup(std::vector<Engine::Ptr<Engine::GameObject>> show, std::vector<Engine::Ptr<Engine::GameObject>> hide);
  // Ends the running bump at once, every object at its start value.
  void StopAnimation();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Has(BehaviorType flag) const { return (static_cast<int32_t>(behaviorTypes) & static_cast<int32_t>(flag)) != 0; }
  void UpgradableStuff_OnUpgradeStart();
  void UpgradableStuff_OnVisualChanged(StyleType style);
  void UpgradableStuff_OnUpgradeComplete(int stars);

  Engine::Ptr<UpgradableStuff> subscribed;
};

}  // namespace Core
