#pragma once
// The jewelry store's form press: the ingot is used, a display copy flies under the press, two
// strokes flatten it into metal and then into blanks. The first input slot stays blocked from the
// end of a pressing until the blanks have all been taken away.
#include <functional>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/GroupRecept_ProduceMachine.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableCurve.h"

namespace Core::Locations::JS_Jewelry {

class JS_Form_ProduceMachine : public Core::Interactable::GroupRecept_ProduceMachine {
 public:
  using ChangableCurve = Features::SimpleAnimation::Helpers::ChangableCurve;
  using Curve = Engine::AnimationCurve;

  Engine::Ptr<Engine::Transform> body;
  Engine::Ptr<Engine::Transform> press;
  // The flattened metal under the press.
  Engine::Ptr<Engine::Transform> pressMetal;
  // A display copy of the ingot that flies into the press.
  Engine::Ptr<Engine::Transform> fakeItem;
  std::vector<Engine::Ptr<Engine::Transform>> fakeSilverBlanks;
  Engine::Ptr<Engine::Transform> fallPoint;
  Engine::Ptr<Engine::ParticleSystem> pressEffect;
  Engine::Ptr<Engine::ParticleSystem> sparksEffect;
  Engine::Ptr<Engine::ParticleSystem> steamEffect;
  Engine::Vector3 shakeStrength{0.0f};
  float shakeDuration = 0.0f;
  Curve shakeEase = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float moveDistance = 0.0f;
  float moveDuration = 0.0f;
  float pressDuration = 0.1f;
  Engine::Tweening::Ease moveEase = Engine::Tweening::Ease::InOutBack;
  float easeOvershoot = 1.7f;
  // A fraction of moveDuration: when the body starts to pulse under the stroke.
  float moveExitTime = 0.9f;
  float moveBackwardDuration = 0.0f;
  Curve moveBackwardEase = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float fakeItemMoveDistance = 0.0f;
  float fakeItemMoveDuration = 0.0f;
  float fakeItemHideDuration = 0.0f;
  float fakeItemJumpPower = 0.0f;
  float fakeItemJumpDuration = 0.0f;
  float bounceStrenght = 0.0f;
  float bounceDuration = 0.0f;
  ChangableCurve bounceEase{Engine::Tweening::Ease::Linear};
  Engine::Vector3 bounceScaleStrenght{0.0f};

  bool IsPressing() const { return pressSequence_.IsActive(); }

  void TryToMoveItemsToMachine() override;
  // The used ingot leaves its holder quietly, is reverted and hidden, and goes back to its pool.
  void RemoveItem(ItemHolderBase* holder, Item* item) override;

 protected:
  void ItemsSpawner_OnItemRemoved(ItemHolderBase* holder, Item* item) override;

 private:
  void PlayPressAnimation(std::function<void()> onEnd);
  // One stroke: down with the body's pulse and the press effect, `atBottom`, then back up.
  void AppendStroke(Engine::Tweening::Sequence& sequence, Engine::Transform* flatten, std::function<void()> atBottom);
  void ResetDisplay();
  ItemHolder* FirstInputHolder() const;
  void ReserveFirstInputSlot();
  void ReleaseFirstInputSlot();

  Engine::Tweening::Sequence pressSequence_;
};

}  // namespace Core::Locations::JS_Jewelry
