#pragma once
// Reports a slider's value when the pointer is released on it, after a drag or a plain tap.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

class SliderHelper : public Engine::Behaviour, public Engine::UI::IPointerUpHandler {
 public:
  // The slider on the same object.
  Engine::Ptr<Engine::UI::Slider> slider;
  Engine::Event<float> OnDragEndValue;

  void OnPointerUp(Engine::UI::PointerEventData& e) override;

 protected:
  void Awake() override;
};
