/*
 * Scales the animated object between two presets as the area's enter and exit events arrive. Awake
 * finds the references, Start subscribes with them, and OnDestroy uses the saved ids to
 * unsubscribe. All scaling goes through ScaleTo, which replaces the running tween.
 */
#include "game/Core/UI/Markers/TextMarker.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Interactions/InteractableArea.h"

void TextMarker::Awake() {
  // Unset references come from the marker's own hierarchy: the area above it, the text below.
  if (!interactableArea) interactableArea = GetComponentInParent<Core::Interactions::InteractableArea>(true);
  if (!markerText) markerText = GetComponentInChildren<Engine::UI::Text>(true);
}

void TextMarker::OnDisable() {
  // Jumps to the end, so a marker switched off mid-animation is left fully in or out.
  Engine::Tweening::Tween running = scaleTween;
  // The member is emptied first, so it no longer refers to the tween while that one is being
  // completed.
  scaleTween = {};
  running.Kill(true);
}

void TextMarker::Start() {
  if (!interactableArea) return;
  enterSubscription = interactableArea->onEnterTrigger.Add([this] { InteractableArea_onEnterTrigger(); }, this);
  exitSubscription = interactableArea->onExitTrigger.Add([this] { InteractableArea_onExitTrigger(); }, this);
}

void TextMarker::OnDestroy() {
  scaleTween.Kill(false);
  // The area can be destroyed before the marker, and then there is nothing left to unsubscribe
  // from.
  if (!interactableArea) return;
  interactableArea->onEnterTrigger.Remove(enterSubscription);
  interactableArea->onExitTrigger.Remove(exitSubscription);
}

void TextMarker::SetText(const std::string& value) {
  text = value;
  if (markerText) markerText->SetText(value);
}

void TextMarker::Disable() {
  // From here on the area's events are ignored. ScaleTo itself does not check the flag, which is
  // why the closing shrink still runs.
  isEnabled = false;
  ScaleTo(exitScalePreset);
}

void TextMarker::InteractableArea_onEnterTrigger() {
  if (isEnabled) ScaleTo(enterScalePreset);
}

void TextMarker::InteractableArea_onExitTrigger() {
  if (isEnabled) ScaleTo(exitScalePreset);
}

void TextMarker::ScaleTo(const DoScalePreset<Engine::Tweening::Ease>& preset) {
  // Killing without completion keeps the current scale, so a reversal has no jump: a marker left
  // at 0.6 shrinks from 0.6 to 0 over the full exit duration.
  scaleTween.Kill(false);
  if (!animatedObject) return;
  scaleTween = Engine::Tweening::DOScale(*animatedObject, preset.scale, preset.duration).SetEase(preset.easing);
}
