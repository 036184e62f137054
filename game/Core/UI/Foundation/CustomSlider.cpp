/*
 * Turns a 0 to 1 value into the position of one edge of the fill. SetValue first tries to take the
 * background's size, then moves the edge, then stores the value as given, unclamped. The cached
 * length and stub size are shared by these steps, so a size change after initialization isn't
 * picked up.
 */
#include "game/Core/UI/Foundation/CustomSlider.h"

#include <algorithm>

namespace Core::UI {

namespace {
// Below this the background has not been laid out yet.
constexpr float kMinLength = 0.05f;
// Below this a value empties the bar, minimum stub included.
constexpr float kEmptyBelow = 0.001f;
}  // namespace

float CustomSlider::Length() const {
  switch (sliderDirection) {
    case SliderDirection::Top:
    case SliderDirection::Down:
      return fillBgRect.height;
    case SliderDirection::Left:
    case SliderDirection::Right:
      return fillBgRect.width;
  }
  return 0.0f;
}

void CustomSlider::Initialize() {
  if (isInitialized) return;
  if (fillBG) fillBgRect = fillBG->rect();
  // A direction outside the four has no length to wait for, so it counts as initialized at once
  // instead of retrying on every call.
  if (sliderDirection != SliderDirection::Top && sliderDirection != SliderDirection::Down &&
      sliderDirection != SliderDirection::Left && sliderDirection != SliderDirection::Right) {
    isInitialized = true;
    return;
  }
  const float length = Length();
  calculatedMinRectValue = std::clamp(minFillValue, 0.0f, 1.0f) * length;
  // Leaving the flag unset makes the next SetValue measure the background again.
  if (length < kMinLength) return;
  isInitialized = true;
}

void CustomSlider::UpdateFillValue(float v) {
  if (!fill) return;
  const float length = Length();
  const float minimum = v < kEmptyBelow ? 0.0f : calculatedMinRectValue;
  // The inset is the distance from the full end. With length 200 and a stub of 20, 0.5 gives 0.5 *
  // 180 = 90, and 0.002 gives about 179.6, so the stub stays visible. At 0 the minimum is dropped
  // and the inset is the full 200.
  const float inset = (1.0f - std::clamp(v, 0.0f, 1.0f)) * (length - minimum);
  Engine::Vector2 lower = fill->offsetMin(), upper = fill->offsetMax();
  switch (sliderDirection) {
    case SliderDirection::Top:
      // A maximum offset moves inwards when negative, a minimum offset when positive, hence the
      // opposite signs below.
      upper.y = -inset;
      fill->SetOffsetMax(upper);
      break;
    case SliderDirection::Down:
      lower.y = inset;
      fill->SetOffsetMin(lower);
      break;
    case SliderDirection::Left:
      lower.x = inset;
      fill->SetOffsetMin(lower);
      break;
    case SliderDirection::Right:
      upper.x = -inset;
      fill->SetOffsetMax(upper);
      break;
  }
}

void CustomSlider::SetValue(float newValue) {
  Initialize();
  UpdateFillValue(newValue);
  value = newValue;
}

}  // namespace Core::UI
