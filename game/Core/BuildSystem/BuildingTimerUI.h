#pragma once
// The world-space panel over a building part while it is built: the remaining time, a progress
// bar that never reads below 15 %, a skip button (gems or a rewarded video) and, once the timer
// ends, "Complete!" with an apply button. Offline it reads "No Internet!". Both buttons are world
// objects tapped through a camera raycast; the panel only reports the presses (it listens to
// them from its start on).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Interactions/DoScalePreset.h"
#include "game/Core/UI/UICallback.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Core::Helpers {
class WorldRaycastTrigger;
}

namespace Core::BuildSystem {

class BuildingTimerUI : public ::Core::Helpers::TimerUI {
 public:
  static constexpr float kMinProgress = 0.15f;

  Engine::Ptr<::Core::Helpers::WorldRaycastTrigger> skipButtonRaycastTrigger;
  Engine::Ptr<::Core::Helpers::WorldRaycastTrigger> applyButtonRaycastTrigger;
  std::string completeTextCode = "Complete!";
  std::string noInternetTextCode = "No Internet!";
  Engine::Ptr<Engine::Transform> header;
  Engine::Ptr<Engine::UI::Text> skipText;
  std::string skipTextFormat = "SKIP {0} MIN";
  Engine::Ptr<Engine::GameObject> buttonsParent;
  Engine::Ptr<Engine::UI::Slider> progressSlider;
  Engine::Ptr<Engine::Transform> skipButtonUnderlay;
  Engine::Ptr<Engine::Transform> applyButtonUnderlay;
  DoScalePreset<Engine::Tweening::Ease> showUnderlayPreset{Engine::Vector3(1.0f), false, 0.25f,
                                                          Engine::Tweening::Ease::OutBack};
  DoScalePreset<Engine::Tweening::Ease> hideUnderlayPreset{Engine::Vector3(0.0f), false, 0.2f,
                                                          Engine::Tweening::Ease::InBack};
  ::Audio::AudioKey clickButtonSound = ::Audio::AudioKey::UI_Button_Special_1;
  std::vector<Engine::Ptr<Engine::GameObject>> skipByGemsObjects;
  std::vector<Engine::Ptr<Engine::GameObject>> skipByRvObjects;
  Engine::Tweening::Tween showSkipButtonTween;

  Engine::Event<BuildingTimerUI*> OnApplyButtonPressed;
  Engine::Event<BuildingTimerUI*, std::function<void(UICallback)>> OnSkipButtonPressed;

  void Show() override;
  void Hide() override;
  void ShowButtons();
  void HideButtons();
  void ShowNoInternet();
  void SetSkipTime(int time, bool useGemsForSkip);

  void Timer_OnUpdate(::Core::Helpers::Timer* timer, Engine::TimeSpan time) override;
  void Timer_OnComplete(::Core::Helpers::Timer* timer, Engine::TimeSpan time) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Tweening::Tween ShowTarget(Engine::Transform* target, std::function<void()> then = {});
  void HideTarget(Engine::Transform* target, std::function<void()> then = {});
  void ShowSkipButton();
  void SetProgress(float value);
  void SetText(const std::string& text);
  void ApplyTrigger_OnTriggered();
  void SkipTrigger_OnTriggered();
  void SetTriggerActive(::Core::Helpers::WorldRaycastTrigger* trigger, bool active);
  Engine::Transform* ContentTransform() const;
  bool subscribed_ = false;
  bool isComplete_ = false;
};

}  // namespace Core::BuildSystem
