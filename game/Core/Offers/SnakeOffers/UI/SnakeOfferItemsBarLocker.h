#pragma once
// The lock of a stage bar: while locked the price sits on the locked button; unlocking moves it to
// the purchase button, plays the lock image's move, scale, turn and fade, and dissolves the bar in,
// after which the purchase button reacts.
#include <functional>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Features/SimpleAnimation/Helpers/DoRotatePreset.h"
#include "game/Features/SimpleAnimation/Presets/FadePreset.h"
#include "game/Features/SimpleAnimation/Presets/MovePreset.h"
#include "game/Features/SimpleAnimation/Presets/ScalePreset.h"

namespace Core::Offers::UI {

class SnakeOfferItemsBarLocker : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Text> priceText;
  Engine::Ptr<Engine::UI::Button> purchaseButton;
  Engine::Ptr<Engine::UI::Button> lockedButton;
  Engine::Ptr<Engine::UI::UIEffectBase> dissolveEffect;
  float dissolveStartValue = 0.0f;
  float dissolveEndValue = 1.0f;
  float dissolveDuration = 1.0f;
  Engine::Ptr<Engine::UI::Image> locker;
  ::Features::SimpleAnimation::Presets::MovePreset lockerMovePreset;
  ::Features::SimpleAnimation::Presets::FadePreset lockerFadePreset;
  ::Features::SimpleAnimation::Presets::ScalePreset lockerScalePreset;
  DoRotatePreset<Engine::Tweening::Ease> lockerRotatePreset;
  Engine::Vector3 defaultPosition{0.0f};
  bool isSaveDefaultPosition = false;

  void Lock();
  void Unlock();
  void UnlockAnimated();
  bool IsDissolving() const { return dissolveRoutine_.valid(); }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void MovePriceUnder(Engine::UI::Button* button);
  void PlayLockAnimation();
  void SetFactor(float value);
  void CompleteUnlock();
  Engine::Routine Dissolve();

  Engine::RoutineHandle dissolveRoutine_;
  Engine::Tweening::Tween move_, scale_, rotate_, fade_;
};

}  // namespace Core::Offers::UI
