#pragma once
// The daily pass window's presentations: the first one of a pass fades in at the top of the
// ladder and scrolls slowly over all of it with the close button away; later ones fade in and
// scroll to the current level; the exit fades out. A new presentation or the exit stops the one
// running.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Core::UI {
class CustomSlider;
}

namespace Core::UI::DailyPass {

class DailyPass_MainUI;

class DailyPassUIAnimation : public Engine::Behaviour {
 public:
  static constexpr float firstShowDelay = 0.5f;
  static constexpr float firstShowTime = 3.0f;
  static constexpr float showScrollTime = 1.0f;
  static constexpr float kFadeTime = 0.5f;
  static constexpr float kShowWait = 0.3f;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::ScrollRect> scrollRect;
  Engine::Ptr<Engine::UI::Button> hideButton;
  Engine::Ptr<::Core::UI::CustomSlider> fillLineSlider;
  Engine::Ptr<DailyPass_MainUI> dailyPassUI;

  void Init(DailyPass_MainUI* window);
  Engine::RoutineHandle FirstShow();
  // `targetY` is the scroll content's anchored height to end at.
  Engine::RoutineHandle Show(float targetY);
  Engine::RoutineHandle Exit();
  Engine::Tweening::Tween ShowContent();
  Engine::Tweening::Tween HideContent();
  Engine::Tweening::Tween ScrollTo(float targetY, float time);
  float GetMaxScrollPosition() const;
  void SetInteractable(bool interactable);
  void SetFillLineValue(float value);

 private:
  Engine::RoutineHandle Run(Engine::Routine routine);
  Engine::Routine FirstShowRoutine();
  Engine::Routine ShowRoutine(float targetY);
  Engine::Routine ExitRoutine();
  // Activates the content transparent for a frame so its layout settles before the fade.
  Engine::Routine PrepareContent();

  Engine::RoutineHandle running_;
  Engine::Tweening::Tween scroll_;
};

}  // namespace Core::UI::DailyPass
