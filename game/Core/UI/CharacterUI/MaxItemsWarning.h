#pragma once
// The bubble over a carrier's head ("max", "too heavy"): its text grows in when shown and shrinks
// away when hidden, a timed show hides itself after its duration, and while shown it turns to face
// the camera. It gives way while the not-enough-money warning is up.
#include <string>

#include "engine/core/Core.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

class MaxItemsWarning : public Engine::Behaviour {
 public:
  using Ease = Engine::Tweening::Ease;
  static constexpr float kGiveWayTime = 0.1f;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  // Its transform is what scales.
  Engine::Ptr<Engine::UI::Text> warning;
  float showTime = 0.4f;
  float hideTime = 0.4f;
  Ease showCurve = Ease::OutBack;
  Ease hideCurve = Ease::InBack;
  Engine::Tweening::Tween displayTween;
  Engine::RoutineHandle waitToHide;
  Engine::Ptr<Engine::Transform> cameraTransform;
  Engine::RoutineHandle updateRoutine;

  void SetWarningText(const std::string& text);
  const std::string& WarningText() const { return text_; }
  // Shown until hidden; a running hide timer is stopped.
  void ShowMaxItemsWarning();
  // Shown and hidden after `showTime` seconds, unless a timed show is running already.
  void ShowMaxItemsWarning(float showTime);
  void HideMaxItemsWarning();
  bool IsShown() const { return shown_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Routine FaceCamera();
  Engine::Routine HideAfter(float seconds);
  void StopFacing();
  void StopHideTimer();
  void Fade(float to);
  void NotEnoughMoney_OnWarningShow() { Fade(0.0f); }
  void NotEnoughMoney_OnWarningHide() { Fade(1.0f); }

  std::string text_;
  bool shown_ = false;
  bool listening_ = false;
  Engine::Tweening::Tween fadeTween_;
};
