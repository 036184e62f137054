/*
 * Scales the marker's transform between two presets as characters enter and leave the area, and
 * swaps the sprite on request. Entering hides; leaving shows only when the area holds nobody. Both
 * go through ScaleTo, which keeps a single running tween. The subscriptions last from Awake to
 * OnDestroy, so they also hold while the marker is disabled.
 */
#include "game/Core/InteractableItems/ItemMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/InteractableItems/ItemData.h"

namespace Core::InteractableItems {

void ItemMarker::OnValidate() {
  if (!spriteRenderer) spriteRenderer = GetComponentInChildren<Engine::SpriteRenderer>(true);
  if (!interactableArea) interactableArea = GetComponentInParent<Core::Interactions::InteractableArea>();
}

void ItemMarker::Awake() {
  // Kept apart from the public field, so that OnDestroy leaves the area that was joined even if
  // the field has changed since.
  subscribedArea_ = interactableArea;
  if (!subscribedArea_) return;
  subscribedArea_->OnAnyCharacterTriggerEnter.Add(this, &ItemMarker::InteractableArea_OnAnyCharacterTriggerEnter);
  subscribedArea_->OnAnyCharacterTriggerExit.Add(this, &ItemMarker::InteractableArea_OnAnyCharacterTriggerExit);
}

void ItemMarker::OnDestroy() {
  if (!subscribedArea_) return;
  subscribedArea_->OnAnyCharacterTriggerEnter.Remove(this, &ItemMarker::InteractableArea_OnAnyCharacterTriggerEnter);
  subscribedArea_->OnAnyCharacterTriggerExit.Remove(this, &ItemMarker::InteractableArea_OnAnyCharacterTriggerExit);
}

void ItemMarker::OnDisable() {
  // The marker jumps to where the running animation was going.
  scaleTween.Kill(true);
}

void ItemMarker::InteractableArea_OnAnyCharacterTriggerEnter(Core::Characters::IInteractableObject*) { Hide(); }

void ItemMarker::InteractableArea_OnAnyCharacterTriggerExit(Core::Characters::IInteractableObject*) {
  if (subscribedArea_ && subscribedArea_->TriggeredCharacters().empty()) Show();
}

void ItemMarker::SetItem(const ItemData* data) {
  // Tested before the data, so a marker with a fixed icon ignores missing data without a warning.
  if (disableIconChange) return;
  if (!data) {
    Engine::Log::Warning("Item marker " + gameObject()->name() + " was given no item data.", gameObject());
    return;
  }
  SetIcon(data->icon);
}

void ItemMarker::SetIcon(std::shared_ptr<Engine::Rendering::Sprite> icon) {
  if (disableIconChange || !spriteRenderer) return;
  spriteRenderer->sprite = std::move(icon);
}

void ItemMarker::Show() { ScaleTo(exitScalePreset); }

void ItemMarker::Hide() { ScaleTo(enterScalePreset); }

void ItemMarker::ScaleTo(const DoScalePreset<Engine::Tweening::Ease>& preset) {
  // The old tween stops without jumping to its end; left running, it would write the same scale as
  // the new one.
  scaleTween.Kill(false);
  scaleTween = Engine::Tweening::DOScale(*transform(), preset.scale, preset.duration).SetEase(preset.easing);
}

}  // namespace Core::InteractableItems
