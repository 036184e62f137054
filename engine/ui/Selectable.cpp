/*
 * Turns pointer and selection events into widget state, then shows that state as colour tints,
 * sprite swaps, fades or anchor placement. Event handlers in the selectable base set flags and
 * call RefreshState, which works out one state from them. Toggles and sliders funnel value changes
 * through their own Set, which settles the value, updates the visuals and then raises the callback
 * if asked. Toggle and ToggleGroup call each other: the group switches the others off through the
 * same Set, so a toggle must already be on and registered before it notifies the group.
 */
#include "engine/ui/Selectable.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// ---- Selectable ----

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
  RefreshState();
}

// Switching off gives up the current selection too. The flag changes first, so a refresh triggered
// by the deselection already sees the disabled state.
void Selectable::SetInteractable(bool v) {
  if (interactable_ == v) return;
  interactable_ = v;
  if (!v) {
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
  }
  RefreshState();
}

bool Selectable::IsInteractable() const { return interactable_ && gameObject() && CanvasGroup::AllowsInteraction(*gameObject()); }

void Selectable::SetTargetGraphic(Ptr<Graphic> g) {
  targetGraphic_ = std::move(g);
  RefreshState();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.get()); }

// The order of the tests is the priority: a selected widget under the pointer reads Selected, not
// Highlighted, and a disabled one ignores all three flags.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

// Transitions other than ColorTint and SpriteSwap change nothing here. In the Normal state a
// sprite swap passes a null override, as no sprite is configured for it.
void Selectable::RefreshState() {
  SelectionState s = currentSelectionState();
  if (transition == Transition::ColorTint) {
    if (Graphic* g = targetGraphic_.get()) {
      Color c = s == SelectionState::Disabled      ? colors.disabledColor
                : s == SelectionState::Pressed     ? colors.pressedColor
                : s == SelectionState::Selected    ? colors.selectedColor
                : s == SelectionState::Highlighted ? colors.highlightedColor
                                                   : colors.normalColor;
      g->CrossFadeColor(c * colors.colorMultiplier, colors.fadeDuration, true, true);
    }
  } else if (transition == Transition::SpriteSwap) {
    if (Image* img = image()) {
      std::shared_ptr<const Sprite> sprite = s == SelectionState::Disabled      ? spriteState.disabledSprite
                                             : s == SelectionState::Pressed     ? spriteState.pressedSprite
                                             : s == SelectionState::Selected    ? spriteState.selectedSprite
                                             : s == SelectionState::Highlighted ? spriteState.highlightedSprite
                                                                                : nullptr;
      img->SetOverrideSprite(sprite);
    }
  }
}

void Selectable::Select() {
  auto* es = EventSystem::current();
  // A request made while the event system is already changing the selection is dropped, so
  // selection callbacks cannot nest another change.
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& /*e*/) {
  if (IsInteractable()) Select();
  // The press is recorded even when the widget is not interactable. If it becomes interactable
  // while still held, it shows as Pressed at once.
  pointerDown_ = true;
  RefreshState();
}
void Selectable::OnPointerUp(PointerEventData& /*e*/) {
  pointerDown_ = false;
  RefreshState();
}
void Selectable::OnPointerEnter(PointerEventData& /*e*/) {
  pointerInside_ = true;
  RefreshState();
}
void Selectable::OnPointerExit(PointerEventData& /*e*/) {
  pointerInside_ = false;
  RefreshState();
}
void Selectable::OnSelect(BaseEventData& /*e*/) {
  hasSelection_ = true;
  RefreshState();
}
void Selectable::OnDeselect(BaseEventData& /*e*/) {
  hasSelection_ = false;
  RefreshState();
}
// Clears the flags so that a widget enabled again doesn't come back looking pressed, hovered or
// selected.
void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
  hasSelection_ = false;
  RefreshState();
}

// ---- Button ----

void Button::OnPointerClick(PointerEventData& /*e*/) { Press(); }

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

// ---- ToggleGroup ----

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  // Registering twice is harmless, which matters because both SetGroup and Toggle::OnEnable
  // register.
  for (auto& t : toggles_)
    if (t.get() == toggle) return;
  toggles_.emplace_back(toggle);
}
void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Entries whose toggle is gone are swept out at the same time.
  std::erase_if(toggles_, [toggle](const Ptr<Toggle>& t) { return !t || t.get() == toggle; });
}
void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Iterates over a copy, since a value callback may register or unregister toggles and so
  // invalidate iterators into toggles_. The given toggle must already be on and registered:
  // otherwise the last one switched off would find no toggle on and turn itself back on.
  auto list = toggles_;
  for (auto& t : list) {
    Toggle* other = t.get();
    if (!other || other == toggle) continue;
    if (sendCallback) {
      other->SetIsOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
  }
}
bool ToggleGroup::AnyTogglesOn() const {
  for (auto& t : toggles_)
    if (t && t->isOn()) return true;
  return false;
}
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& t : toggles_)
    if (t && t->isOn()) out.push_back(t.get());
  return out;
}
void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool keep = allowSwitchOff;
  // Lifts the rule for the duration of the loop; without this, Toggle::Set would turn the last
  // remaining toggle straight back on. The previous setting is restored at the end.
  allowSwitchOff = true;
  auto list = toggles_;
  for (auto& t : list) {
    if (!t) continue;
    if (sendCallback) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff = keep;
}

// ---- Toggle ----

void Toggle::SetGroup(ToggleGroup* g) {
  // Leaves the old group before joining the new one. An inactive toggle only stores the group and
  // registers later, in OnEnable.
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = Ptr<ToggleGroup>(g);
  if (g && isActiveAndEnabled()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool v, bool notify) {
  if (isOn_ == v) return;
  // Stored before the group is asked, so AnyTogglesOn counts the new value.
  isOn_ = v;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // Entered when turning on, or when turning off would leave a strict group with none on. In the
    // second case the toggle goes back on, and onValueChanged still reports true. The others are
    // switched off here, so their callbacks run before this toggle's own.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& /*e*/) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    // Must come before NotifyToggleOn, so the group sees this toggle as on while it switches the
    // others off.
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
  ShowGraphic();
}
void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}
void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

// ---- Slider ----

float Slider::ClampValue(float v) const {
  // The limits may be given in either order: with 10 and 0 the range is still 0 to 10, and 12
  // becomes 10.
  float lo = Mathf::Min(minValue_, maxValue_), hi = Mathf::Max(minValue_, maxValue_);
  float c = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers_) c = std::round(c);
  return c;
}

float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }

float Slider::normalizedValue() const {
  // An empty range has no meaningful fraction, so it reads as the start edge instead of dividing
  // by zero.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::Set(float v, bool notify) {
  float next = ClampValue(v);
  // An unchanged value returns before the visuals are touched, so the range setters call
  // UpdateVisuals themselves. With value 5, raising the maximum from 10 to 20 keeps the value but
  // moves the fraction from 0.5 to 0.25.
  if (value_ == next) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}
void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings the stored value into range without raising onValueChanged.
  Set(value_, false);
  UpdateVisuals();
}

// Only the anchors along the slider's axis move; the other axis stays stretched from 0 to 1, and
// position and size offsets are kept. At 0.25 a reversed slider fills from 0.75 to 1 and puts its
// handle at 0.75. A Filled image keeps full anchors and shows the fraction through its fill
// amount.
void Slider::UpdateVisuals() {
  float nv = normalizedValue();
  int a = axis();
  if (RectTransform* fill = fillRect.get()) {
    auto img = fill->gameObject()->GetComponent<Image>();
    Vector2 aMin(0.0f), aMax(1.0f);
    if (img && img->type() == Image::Type::Filled) {
      img->SetFillAmount(nv);
    } else if (reverse()) {
      aMin[a] = 1.0f - nv;
    } else {
      aMax[a] = nv;
    }
    fill->SetPlacement(aMin, aMax, fill->anchoredPosition(), fill->sizeDelta());
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 aMin(0.0f), aMax(1.0f);
    aMin[a] = aMax[a] = reverse() ? 1.0f - nv : nv;
    handle->SetPlacement(aMin, aMax, handle->anchoredPosition(), handle->sizeDelta());
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  RectTransform* area = nullptr;
  // Measures in the parent of the handle, or else of the fill, because their anchors are fractions
  // of that rectangle and it stays put while they move.
  if (RectTransform* h = handleRect.get()) area = h->parentRectTransform();
  if (!area)
    if (RectTransform* f = fillRect.get()) area = f->parentRectTransform();
  if (!area) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, e.pressEventCamera(), local)) return;
  const Rect& r = area->rect();
  float size = axis() == 0 ? r.width : r.height;
  if (size <= 0.0f) return;
  // Distance from the rectangle's minimum edge over its size: with a minimum of -100 and a width
  // of 200, a local x of 50 gives 0.75, or 0.25 when reversed. Positions outside clamp to the
  // ends.
  float t = Mathf::Clamp01((local[axis()] - r.min()[axis()]) / size);
  SetNormalizedValue(reverse() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base runs first, so selection and the pressed state are in place before the value jumps to
  // the pointer.
  Selectable::OnPointerDown(e);
  if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

}  // namespace Engine::UI
