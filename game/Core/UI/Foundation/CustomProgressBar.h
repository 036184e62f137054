#pragma once
// A bar drawn by a fill image: its value is the image's fill amount (0..1).
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace Core::UI {

class CustomProgressBar : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Image> fillImage;

  float Value() const { return fillImage ? fillImage->fillAmount() : 0.0f; }
  // Above 1 the bar is simply full.
  void SetValue(float value) {
    if (fillImage) fillImage->SetFillAmount(value);
  }
};

}  // namespace Core::UI
