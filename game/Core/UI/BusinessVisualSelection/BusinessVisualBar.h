#pragma once
// One style of a business part: its preview picture, a select button that previews it in the
// world and an apply button that takes it. Selected, the bar is outlined, shines and gives a punch.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Core/Businesses/VisualStyleData.h"
#include "game/Core/Interactions/DoShakePreset.h"

namespace Core::UI::BusinessVisualSelection {

class BusinessVisualBar : public Engine::Behaviour {
 public:
  Engine::Event<BusinessVisualBar*, ::StyleType> OnSelectButtonPressed;
  Engine::Event<BusinessVisualBar*, ::StyleType> OnApplyButtonPressed;

  Engine::Ptr<Engine::UI::Image> preview;
  Engine::Ptr<Engine::UI::Image> selectionOutline;
  Engine::Ptr<Engine::UI::Button> selectButton;
  Engine::Ptr<Engine::UI::Button> applyButton;
  Engine::Ptr<Engine::Transform> targetToShake;
  ::Core::Interactions::DoShakePreset shakePreset;
  Engine::Ptr<Engine::UI::UIShiny> iconShinyEffect;
  ::StyleType currentStyle = ::StyleType::None;

  virtual void Redraw(const ::Core::VisualStyleData& data);
  void Select();
  void Unselect();
  Engine::UI::Button* ApplyButton() const { return applyButton.get(); }

 protected:
  void Awake() override { Subscribe(); }
  void OnDestroy() override;
  virtual void Subscribe();
  virtual void Unsubscribe();

 private:
  Engine::Tweening::Tween previewIconShakeTween;
  // Never started: the apply button does not bounce.
  Engine::Tweening::Tween applyButtonBounceTween;
  Engine::SubscriptionId selectClick_ = 0;
  Engine::SubscriptionId applyClick_ = 0;
};

// A style taken after a rewarded video, or for the skip price in gems while the shop is open
// (`line` stands in for the gems button otherwise).
class RvBusinessVisualBar : public BusinessVisualBar {
 public:
  Engine::Event<BusinessVisualBar*, ::StyleType> OnGemsApplyButtonPressed;
  Engine::Ptr<Engine::UI::Button> gemsApplyButton;
  Engine::Ptr<Engine::GameObject> line;

  void Redraw(const ::Core::VisualStyleData& data) override;

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void OnGemsApplyButtonClicked();
  Engine::SubscriptionId gemsClick_ = 0;
};

}  // namespace Core::UI::BusinessVisualSelection
