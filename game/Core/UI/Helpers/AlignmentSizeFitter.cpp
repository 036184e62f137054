/*
 * Sets the rectangle's sizeDelta from the target's, one axis at a time. The updateType flags
 * decide which engine callbacks call Resize, while a direct call skips that test and heeds only
 * updateSide.
 */
#include "game/Core/UI/Helpers/AlignmentSizeFitter.h"

namespace Core::UI {

namespace {
template <class E>
bool Has(E flags, E bit) {
  // None has no bits, so it matches nothing.
  return (static_cast<int32_t>(flags) & static_cast<int32_t>(bit)) != 0;
}
}  // namespace

void AlignmentSizeFitter::Awake() {
  myRectTransform = Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(transform()));
}

void AlignmentSizeFitter::OnEnable() {
  if (Has(updateType, UpdateType::OnEnable)) Resize();
}

void AlignmentSizeFitter::Update() {
  if (Has(updateType, UpdateType::Update)) Resize();
}

void AlignmentSizeFitter::Resize() {
  if (!myRectTransform || !targetRect) return;
  if (Has(updateSide, UpdateSide::Horizontal)) {
    Engine::Vector2 size = myRectTransform->sizeDelta();
    // A target width of 200 with factor 1.1 and offset 10 gives 230. The height read above is
    // written back unchanged.
    size.x = targetRect->sizeDelta().x * alignmentCoef + offset.x;
    myRectTransform->SetSizeDelta(size);
  }
  if (Has(updateSide, UpdateSide::Vertical)) {
    Engine::Vector2 size = myRectTransform->sizeDelta();
    size.y = targetRect->sizeDelta().y * alignmentCoef + offset.y;
    myRectTransform->SetSizeDelta(size);
  }
}

}  // namespace Core::UI
