/*
 * Records how the tape's parts lie at the start, puts them back for a new batch and winds them up
 * again when it ends. Unwrap acts at once, while Wrap builds one tween sequence that takes the
 * parts in list order and then shrinks the tape away. Both first kill whatever sequence_ holds
 * without completing it, so a wrap that is cut short does not call its onComplete.
 */
#include "game/Core/Locations/CF_ClothingFactory/CF_FabricTape.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"

namespace Core::Locations::CF_ClothingFactory {

using namespace Engine::Tweening;

void CF_FabricTape::Awake() {
  for (auto& part : parts) {
    if (!part.ReferenceTransform) continue;
    Engine::Transform* t = part.ReferenceTransform.get();
    part.startParent = t->parent();
    part.startLocalRotation = t->localRotation();
    part.startLocalPosition = t->localPosition();
    part.startLocalScale = t->localScale();
  }
}

void CF_FabricTape::Unwrap() {
  sequence_.Kill(false);
  if (parent) {
    DOKill(*parent);
    // A finished wrap leaves this at scale zero, so the parts would stay invisible without the
    // reset.
    parent->SetLocalScale(Engine::Vector3(1.0f));
  }
  for (auto& part : parts) {
    if (!part.ReferenceTransform) continue;
    Engine::Transform* t = part.ReferenceTransform.get();
    DOKill(*t);
    // The parent comes first because the recorded pose is local to it.
    t->SetParent(part.startParent.get(), false);
    t->SetLocalRotation(part.startLocalRotation);
    t->SetLocalPosition(part.startLocalPosition);
    t->SetLocalScale(part.startLocalScale);
  }
}

void CF_FabricTape::Wrap(std::function<void()> onComplete) {
  sequence_.Kill(false);
  Engine::Ptr<CF_FabricTape> self = this;
  Sequence sequence = DOTween::Sequence();
  for (size_t i = 0; i < parts.size(); ++i) {
    const FabricPart& part = parts[i];
    if (!part.ReferenceTransform) continue;
    Engine::Transform& t = *part.ReferenceTransform;
    Sequence wrap = DOTween::Sequence();
    wrap.Append(DOLocalRotate(t, part.Angle, part.RotationDuration, RotateMode::LocalAxisAdd).SetRelative(true));
    wrap.Join(DOLocalMove(t, part.PositionOffset, part.ChangePositionDuration).SetRelative(true));
    // Holds the index and looks the part up again, so a part destroyed during the wrap is skipped.
    wrap.AppendCallback([self, i] {
      if (!self || i >= self->parts.size()) return;
      const FabricPart& done = self->parts[i];
      if (!done.ReferenceTransform) return;
      ::Audio::AudioExtensions::Play(done.wrapSounds, done.ReferenceTransform.get());
      // Keeps the world pose, so the part doesn't jump when it changes parent.
      done.ReferenceTransform->SetParent(done.Parent.get(), true);
    });
    // Each part waits for the one before: with the default 0.35 seconds for both turn and move,
    // three parts take 1.05 seconds.
    sequence.Append(wrap);
  }
  if (parent) sequence.Append(DOScale(*parent, 0.0f, hideDuration).SetEase(hideEase));
  sequence.OnComplete([self, onComplete = std::move(onComplete)] {
    if (!self) return;
    // Cleared before the callback, so IsWrapping is already false there and a new Wrap started
    // from it isn't overwritten.
    self->sequence_ = Sequence();
    ::Audio::AudioExtensions::Play(self->hideSounds, self->parent.get());
    if (onComplete) onComplete();
  });
  sequence.SetLink(*gameObject());
  sequence_ = sequence;
  sequence.Play();
}

}  // namespace Core::Locations::CF_ClothingFactory
