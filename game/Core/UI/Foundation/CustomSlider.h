#pragma once
// A bar that grows a fill rectangle inside its background towards one side. The fill keeps a
// small visible stub above zero so a barely started bar still reads as started; only a value
// close to nothing empties it.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Core::UI {

class CustomSlider : public Engine::Behaviour {
 public:
  enum class SliderDirection { Top = 0, Down = 1, Left = 2, Right = 3 };

  SliderDirection sliderDirection = SliderDirection::Top;
  Engine::Ptr<Engine::UI::RectTransform> fillBG;
  // A child stretched over the background; one of its edges moves.
  Engine::Ptr<Engine::UI::RectTransform> fill;
  // The smallest visible fill, as a fraction of the background's length.
  float minFillValue = 0.0f;
  float value = 0.0f;
  float calculatedMinRectValue = 0.0f;
  Engine::Rect fillBgRect;
  bool isInitialized = false;

  float Value() const { return value; }
  void SetValue(float newValue);
  void SetValueEditor(float newValue) { SetValue(newValue); }
  Engine::UI::RectTransform* Fill() const { return fill.get(); }
  Engine::UI::RectTransform* FillBG() const { return fillBG.get(); }

  // Takes the background's size once it is laid out; before that every call tries again.
  void Initialize();
  // Resizes the fill for `v` without storing it.
  void UpdateFillValue(float v);

 private:
  float Length() const;
};

}  // namespace Core::UI
