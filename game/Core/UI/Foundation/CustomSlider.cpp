#include "engine/core/GameObject.h"
#include "game/Core/UI/Foundation/CustomSlider.h"

namespace Core::UI {

void CustomSlider::Init() {
  if (initialized_) return;
  initialized_ = true;
  if (!fill) fill = GetComponentInChildren<Engine::UI::Image>(true);
  if (fill) fill->SetType(Engine::UI::Image::Type::Filled);
}

void CustomSlider::SetValue(float newValue) {
  Init();
  if (fill) fill->SetFillAmount(newValue);
  value = newValue;
}

}  // namespace Core::UI
