#pragma once
// What the daily pass's windows share: a configurable window woken once by its provider whose
// blocking configuration is held from its show to the start of its hide; and what the two windows
// of a running pass (its introduction and its main window) share beyond that.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::DailyPass {
class DailyPassController;
}
namespace Core::Helpers {
class TimerUI;
}
namespace Core::UI {
class CustomSlider;
}

namespace Core::UI::DailyPass {

class DailyPassWindow : public Engine::Behaviour,
                        public Foundation::IConfigurableUIElement,
                        public ::Infrastructure::IManualAwakeOwner {
 public:
  Foundation::UIConfig config;

  ~DailyPassWindow() override;
  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }
  // From the show to the start of the hide.
  bool IsShown() const { return isDisplayed_; }

 protected:
  void MarkShown();
  void MarkHidden();

 private:
  bool isDisplayed_ = false;
};

// A window of the running pass: the time left, the final reward and the pass's controller. (Each
// window declares its own buttons: callers address them by member pointers of the window.)
class DailyPassRunWindow : public DailyPassWindow {
 public:
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  Engine::Ptr<Engine::UI::RectTransform> finalRewardParent;
  Engine::Ptr<Engine::UI::Text> finalRewardInfoText;

  Engine::Ptr<Engine::UI::RectTransform> myRectTransform;
  Engine::Ptr<::Core::DailyPass::DailyPassController> dailyPassController;

 protected:
  // The first call takes the window's rect transform and gives true; later calls give false.
  bool AwakeOnce();

 private:
  bool awake_ = false;
};

}  // namespace Core::UI::DailyPass
