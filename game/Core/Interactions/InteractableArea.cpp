#include "game/Core/Interactions/InteractableArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Interactions {

using Core::Characters::CharacterType;
using Core::Characters::IMovableObject;

namespace {
template <class List>
auto FindCharacter(List& list, const Core::Characters::IInteractableObject* character) {
  return std::find_if(list.begin(), list.end(), [character](const auto& p) { return p.rawUnchecked() == character; });
}
}  // namespace

bool InteractableArea::IsAdmitted(CharacterType type, CharacterType mask) {
  return (type & ~mask) == CharacterType::None;
}

void InteractableArea::Awake() {
  coroutinesTable.clear();
  charactersInside.clear();
  SaveStartScale();
}

void InteractableArea::SaveStartScale() {
  if (isStartScaleSaved) return;
  startScale = transform()->localScale();
  isStartScaleSaved = true;
}

bool InteractableArea::IsInside(const Character* character) const {
  return std::any_of(charactersInside.begin(), charactersInside.end(),
                     [character](const auto& p) { return p.rawUnchecked() == character; });
}

void InteractableArea::Interact(Character* character) {
  if (!character) return;
  if (FindCharacter(triggeredCharacters, character) == triggeredCharacters.end()) {
    triggeredCharacters.emplace_back(character);
    OnAnyCharacterTriggerEnter.Invoke(character);
  }
  if (!IsAdmitted(character->Type(), interactableCharacters) || IsInside(character) || !isInteractionEnabled) return;
  OnCertainCharacterTriggerEnter.Invoke(character);
  charactersInside.emplace_back(character);
  StartInteraction(character);
  PlayEnterAnimation();
  if (character->Type() == CharacterType::Player && gameObject()->activeInHierarchy() && !disableGraphics) {
    Engine::Haptics::Light();
  }
}

void InteractableArea::StartInteraction(Character* character) {
  onEnterTrigger.Invoke();
  if (interactionType == InteractionType::InteractWhenTriggered) {
    PlayStayAnimation();
    OnEnterArea.Invoke(character);
    return;
  }
  if (!dynamic_cast<IMovableObject*>(character)) return;
  auto live = std::make_shared<bool>(true);
  // Recorded before the routine starts: its first step may already raise events that listeners
  // answer by breaking this very presence.
  WaitEntry& entry = coroutinesTable[character];
  if (entry.live) *entry.live = false;
  entry.live = live;
  bool whileStay = interactionType == InteractionType::InteractWhileStay;
  Engine::RoutineHandle handle = Core::Infrastructure::CoroutineRunner::StartRoutine(
      WaitForStop(Engine::Ptr<Character>(character), live, whileStay));
  auto it = coroutinesTable.find(character);
  if (it != coroutinesTable.end() && it->second.live == live) it->second.routine = handle;
}

Engine::Routine InteractableArea::WaitForStop(Engine::Ptr<Character> character, std::shared_ptr<bool> live,
                                              bool whileStay) {
  Engine::Ptr<InteractableArea> self(this);
  auto moving = [&character]() {
    auto* movable = dynamic_cast<IMovableObject*>(character.get());
    return movable && movable->IsMoving();
  };
  while (true) {
    if (!*live || !self || !character) co_return;
    if (!moving()) break;
    co_await Engine::NextFrame{};
  }
  self->PlayStayAnimation();
  self->OnEnterArea.Invoke(character.get());
  if (!whileStay) co_return;
  while (true) {
    if (!*live || !self || !character) co_return;
    if (moving()) {
      Character* c = character.get();
      self->BreakInteraction(c);
      if (self && character) self->Interact(c);
      co_return;
    }
    co_await Engine::NextFrame{};
  }
}

void InteractableArea::StopInteract(Character* character) {
  auto touching = FindCharacter(triggeredCharacters, character);
  if (touching != triggeredCharacters.end()) {
    triggeredCharacters.erase(touching);
    OnAnyCharacterTriggerExit.Invoke(character);
  }
  if (!character || !IsInside(character)) return;
  OnCertainCharacterTriggerExit.Invoke(character);
  BreakInteraction(character);
  onExitTrigger.Invoke();
}

void InteractableArea::BreakInteraction(Character* character) {
  auto inside = FindCharacter(charactersInside, character);
  if (inside != charactersInside.end()) charactersInside.erase(inside);
  auto it = coroutinesTable.find(character);
  if (it != coroutinesTable.end()) {
    if (it->second.live) *it->second.live = false;
    Core::Infrastructure::CoroutineRunner::StopRoutine(it->second.routine);
    coroutinesTable.erase(it);
  }
  PlayExitAnimation();
  OnExitArea.Invoke(character);
}

void InteractableArea::StopAllInteractions() {
  for (size_t i = charactersInside.size(); i-- > 0;) {
    if (i >= charactersInside.size()) continue;  // listeners may have broken others meanwhile
    Engine::Ptr<Character> character = charactersInside[i];
    Character* raw = character.get();
    if (!raw) {
      // A character destroyed while inside: nobody can be told about it any more, so it is
      // only forgotten.
      const Character* gone = character.rawUnchecked();
      charactersInside.erase(charactersInside.begin() + static_cast<std::ptrdiff_t>(i));
      auto touching = FindCharacter(triggeredCharacters, gone);
      if (touching != triggeredCharacters.end()) triggeredCharacters.erase(touching);
      auto it = coroutinesTable.find(gone);
      if (it != coroutinesTable.end()) {
        if (it->second.live) *it->second.live = false;
        Core::Infrastructure::CoroutineRunner::StopRoutine(it->second.routine);
        coroutinesTable.erase(it);
      }
      continue;
    }
    StopInteract(raw);
  }
}

void InteractableArea::SetIsInteractionEnabled(bool value) {
  if (isInteractionEnabled == value) return;
  isInteractionEnabled = value;
  if (value) InteractWithTriggeredCharacters();
  else StopAllInteractions();
}

void InteractableArea::InteractWithTriggeredCharacters() {
  // Switching the object off and on makes physics report everyone standing in the trigger again.
  // An inactive area needs no re-arming (its activation reports them), and toggling it here, for
  // instance from a show's end action run by its own deactivation, would bring it back.
  if (!gameObject()->activeInHierarchy()) return;
  gameObject()->SetActive(false);
  gameObject()->SetActive(true);
}

void InteractableArea::Show() {
  SaveStartScale();
  scaleTween.Kill(false);
  transform()->SetLocalScale(Engine::Vector3(0.0f));
  gameObject()->SetActive(true);
  Engine::Ptr<InteractableArea> self(this);
  scaleTween = Engine::Tweening::DOScale(*transform(), startScale, showScalePreset.duration)
                   .SetEase(showScalePreset.easing)
                   .OnComplete([self] {
                     if (!self) return;
                     self->scaleTween = {};
                     self->SetIsInteractionEnabled(true);
                   });
}

void InteractableArea::Hide() {
  SaveStartScale();
  scaleTween.Kill(false);
  Engine::Ptr<InteractableArea> self(this);
  scaleTween = Engine::Tweening::DOScale(*transform(), hideScalePreset.scale, hideScalePreset.duration)
                   .SetEase(hideScalePreset.easing)
                   .OnComplete([self] {
                     if (!self) return;
                     self->scaleTween = {};
                     self->SetIsInteractionEnabled(false);
                     if (self) self->gameObject()->SetActive(false);
                   });
}

void InteractableArea::HideImmediately() {
  SaveStartScale();
  SetIsInteractionEnabled(false);
  gameObject()->SetActive(false);
}

void InteractableArea::HideGraphics() {
  disableGraphics = true;
  if (gfx) gfx->gameObject()->SetActive(false);
}

void InteractableArea::DisableGraphics() {
  if (gfx) gfx->gameObject()->SetActive(!disableGraphics);
}

void InteractableArea::OnDisable() {
  // Taken out first: the end action of a hide may itself be what is switching this object off.
  Engine::Tweening::Tween running = scaleTween;
  scaleTween = {};
  running.Kill(true);
  KillGfxTween(false);
  StopAllInteractions();
}

void InteractableArea::OnDestroy() {
  for (auto& [character, entry] : coroutinesTable) {
    if (entry.live) *entry.live = false;
    Core::Infrastructure::CoroutineRunner::StopRoutine(entry.routine);
  }
  coroutinesTable.clear();
  scaleTween.Kill(false);
  KillGfxTween(false);
}

void InteractableArea::KillGfxTween(bool complete) {
  Engine::Tweening::Tween running = gfxScaleTween;
  gfxScaleTween = {};
  running.Kill(complete);
}

void InteractableArea::PlayEnterAnimation() {
  if (disableGraphics || !gfx) return;
  KillGfxTween(true);
  gfxScaleTween = Engine::Tweening::DOScale(*gfx, Engine::Vector3(1.0f) + enterScalePreset.scale, enterScalePreset.duration)
                      .SetEase(enterScalePreset.easing);
}

void InteractableArea::PlayStayAnimation() {
  if (disableGraphics || !gfx) return;
  KillGfxTween(true);
  gfxScaleTween = Engine::Tweening::DOScale(*gfx, Engine::Vector3(1.0f) + stayScalePreset.scale, stayScalePreset.duration)
                      .SetEase(stayScalePreset.easing)
                      .SetLoops(-1, Engine::Tweening::LoopType::Yoyo)
                      .SetDelay(enterScalePreset.duration);
}

void InteractableArea::PlayExitAnimation() {
  if (disableGraphics || !gfx) return;
  KillGfxTween(true);
  Engine::Ptr<InteractableArea> self(this);
  gfxScaleTween = Engine::Tweening::DOScale(*gfx, Engine::Vector3(1.0f) + exitScalePreset.scale, exitScalePreset.duration)
                      .SetEase(exitScalePreset.easing)
                      .OnComplete([self] {
                        if (self) self->transform()->SetLocalScale(self->startScale);
                      });
}

}  // namespace Core::Interactions
