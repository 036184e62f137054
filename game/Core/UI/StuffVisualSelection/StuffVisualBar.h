#pragma once
// One style of an equipment upgrade: its preview, the income and stars it brings, a select button
// that previews it and an apply button that takes it. The window listens to the bar's events.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Businesses/StuffSettings.h"
#include "game/Core/Businesses/StyleType.h"

namespace Core::UI {

class StuffVisualBar : public Engine::Behaviour {
 public:
  Engine::Event<StuffVisualBar*, ::StyleType> OnSelectButtonPressed;
  Engine::Event<StuffVisualBar*, ::StyleType> OnApplyButtonPressed;

  Engine::Ptr<Engine::UI::Text> moneyText;
  Engine::Ptr<Engine::UI::Text> starsText;
  Engine::Ptr<Engine::UI::Image> selectionOutline;
  Engine::Ptr<Engine::UI::Image> previewIcon;
  Engine::Ptr<Engine::UI::Button> selectButton;
  Engine::Ptr<Engine::UI::Button> applyButton;
  ::StyleType currentStyle = ::StyleType::None;
  // The equipment bar does not shake its preview; nothing sets it.
  Engine::Tweening::Tween previewIconShakeTween;

  virtual void Redraw(const ::Core::StuffSettings& settings);
  virtual void Select();
  virtual void Unselect();
  Engine::UI::Button* ApplyButton() const { return applyButton.get(); }

 protected:
  void Awake() override { Subscribe(); }
  void OnDestroy() override { Unsubscribe(); }
  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void OnSelectButtonClicked();
  virtual void OnApplyButtonClicked();

 private:
  Engine::SubscriptionId selectClick_ = 0;
  Engine::SubscriptionId applyClick_ = 0;
};

// A style taken after a rewarded video, or for the skip price in gems.
class RvStuffVisualBar : public StuffVisualBar {
 public:
  Engine::Event<StuffVisualBar*, ::StyleType> OnGemsApplyButtonPressed;
  Engine::Ptr<Engine::UI::Button> gemsApplyButton;

  void Redraw(const ::Core::StuffSettings& settings) override { StuffVisualBar::Redraw(settings); }
  void OnGemsApplyButtonClicked();

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  Engine::SubscriptionId gemsClick_ = 0;
};

}  // namespace Core::UI
