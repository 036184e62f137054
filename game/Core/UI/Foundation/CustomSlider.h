#pragma once
// A bar widget: a fill image that shows `value` (0..1).
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace Core::UI {

class CustomSlider : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Image> fill;
  float value = 0.0f;

  float Value() const { return value; }
  // Initialises the widget on first use, moves the fill to the value and stores it.
  void SetValue(float newValue);

  void Awake() override { Init(); }

 private:
  void Init();
  bool initialized_ = false;
};

}  // namespace Core::UI
