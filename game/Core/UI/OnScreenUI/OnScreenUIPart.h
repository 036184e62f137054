#pragma once
// The slot animator of a HUD element: its neighbours in the panel slide apart and together as an
// invisible placeholder of the element grows or shrinks in the panel's layout. The routines run on
// the shared runner and never touch the element after it is gone; the placeholder goes with the
// element (at the end of a hide still running).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Core::UI {

class OnScreenUIPart : public Engine::Behaviour {
 public:
  using OnShowHideDelegade = Engine::Event<OnScreenUIPart*, float>;

  Engine::Ptr<Engine::UI::LayoutElement> placeholderElement;
  Engine::Ptr<Engine::UI::RectTransform> placeholderRectTransform;
  Engine::Ptr<Engine::UI::LayoutElement> ownerElement;
  Engine::Ptr<Engine::UI::RectTransform> ownerRectTransform;
  Engine::Ptr<Engine::UI::RectTransform> parrentLayoutRectTransform;
  Engine::RoutineHandle showRoutine;
  Engine::RoutineHandle hideRoutine;
  bool isInited = false;

  OnShowHideDelegade OnShow;
  OnShowHideDelegade OnHide;

  void Show(float time);
  void Hide(float time);
  void MarkLayoutForRebuild();
  // Copies the element's rectangle onto the placeholder again.
  void ReinitSize();

 protected:
  void OnDestroy() override;

 private:
  struct Slot {
    Engine::Ptr<Engine::UI::LayoutElement> owner;
    Engine::Ptr<Engine::UI::RectTransform> ownerRect;
    Engine::Ptr<Engine::UI::LayoutElement> placeholder;
    Engine::Ptr<Engine::UI::RectTransform> placeholderRect;
    Engine::Ptr<Engine::UI::RectTransform> panel;
    // Set while a hide runs; the routine then removes the placeholder of a destroyed element.
    std::shared_ptr<bool> hideRunning;
  };

  void Init();
  void StopRunning();
  Slot MakeSlot() const;
  static void StartSlide(const Slot& slot);
  static Engine::Routine ShowRoutine(Slot slot, float time);
  static Engine::Routine HideRoutine(Slot slot, float time);

  std::shared_ptr<bool> hideRunning_ = std::make_shared<bool>(false);
};

}  // namespace Core::UI
