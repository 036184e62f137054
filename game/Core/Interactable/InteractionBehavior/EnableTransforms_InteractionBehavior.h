#pragma once
// Shows objects: at once, or popped in from zero scale; completes at once or after the pop-in,
// and, with skipComplete, lets the owner go on at once and reports the end of the pop-in.
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class EnableTransforms_InteractionBehavior : public InteractionBehaviorBase, public ISkipComplete_Interaction {
 public:
  std::vector<Engine::Ptr<Engine::Transform>> controllItems;
  Engine::Vector3 enabledScale{1.0f};
  float showTime = 0.2f;
  Engine::Tweening::Ease showCurve = Engine::Tweening::Ease::OutBack;
  bool enableImmediately = false;
  bool enableOnInit = true;
  bool skipComplete = false;
  Engine::Tweening::Tween delayComplete;

  bool SkipComplete() const override { return skipComplete; }
  Engine::Event<InteractionBehaviorBase*>& OnSkipCompleteInteraction() override { return onSkipCompleteInteraction_; }

  void Init() override;
  void DoNeedInteraction() override;
  void CompleteImmediately() override;

 private:
  void ShowAtFullSize();

  Engine::Event<InteractionBehaviorBase*> onSkipCompleteInteraction_;
};

}  // namespace Core::Interactable::InteractionBehavior
