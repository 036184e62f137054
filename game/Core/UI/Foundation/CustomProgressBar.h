#pragma once
// A bar drawn by a fill image: its value is the image's fill amount (0..1).
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace Core::UI {

class CustomProgressBar : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Image> fillBG;
  Engine::Ptr<Engine::UI::Image> fill;
  float value = 0.0f;

  float Value() const { return value; }
  // Above 1 the bar is simply full.
  void SetValue(float newValue) {
    UpdateFillValue(newValue);
    value = newValue;
  }
  // Redraws without storing: a running animation moves the picture, the value stays the last set.
  void UpdateFillValue(float newValue) {
    if (fill) fill->SetFillAmount(newValue);
  }
};

}  // namespace Core::UI
