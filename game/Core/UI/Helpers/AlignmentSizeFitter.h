/*
 * Declares the fitter, its two flag sets and the operators that combine them; with the default
 * flags it resizes nothing.
 */
#pragma once
// Makes its rectangle follow another's size, times a factor plus an offset, on enable and/or
// every frame, horizontally and/or vertically.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace Core::UI {

class AlignmentSizeFitter : public Engine::Behaviour {
 public:
  // Flags.
  enum class UpdateType : int32_t { None = 0, OnEnable = 1, Update = 2 };
  enum class UpdateSide : int32_t { None = 0, Horizontal = 1, Vertical = 2 };

  Engine::Ptr<Engine::UI::RectTransform> targetRect;
  // Applied before the offset, so 1.1 alone makes the rectangle a tenth larger than its target.
  float alignmentCoef = 1.1f;
  UpdateType updateType = UpdateType::None;
  // While this is None, even a direct call to Resize changes nothing.
  UpdateSide updateSide = UpdateSide::None;
  Engine::Vector2 offset{0.0f, 0.0f};
  // Filled in Awake from the object's own transform; Resize does nothing while it is null.
  Engine::Ptr<Engine::UI::RectTransform> myRectTransform;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Resize();
};

// A scoped enum has no built-in bitwise or. Horizontal | Vertical is 1 | 2 = 3, which passes both
// side tests in Resize.
constexpr AlignmentSizeFitter::UpdateSide operator|(AlignmentSizeFitter::UpdateSide a, AlignmentSizeFitter::UpdateSide b) {
  return static_cast<AlignmentSizeFitter::UpdateSide>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr AlignmentSizeFitter::UpdateType operator|(AlignmentSizeFitter::UpdateType a, AlignmentSizeFitter::UpdateType b) {
  return static_cast<AlignmentSizeFitter::UpdateType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace Core::UI
