#include "game/Core/Locations/General/TrashCan.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Interactable {

using namespace Engine::Tweening;

namespace {
// An authored curve eases the tween; an empty one leaves the default ease.
void EaseWith(Tween& tween, const Engine::AnimationCurve& curve) {
  if (curve.length() > 0) tween.SetEase(curve);
}
void Play(const Engine::Ptr<Engine::ParticleSystem>& vfx) {
  if (vfx) vfx->Play();
}
}  // namespace

void TrashCan::Awake() {
  if (!itemsHolder) itemsHolder = GetComponentInChildren<ItemHolder>();
  if (!interactableArea) interactableArea = GetComponentInChildren<Core::Interactions::InteractableArea>();
  subscribedHolder_ = itemsHolder;
  subscribedArea_ = interactableArea;
  if (subscribedHolder_) subscribedHolder_->OnItemAvailable.Add(this, &TrashCan::ItemsHolder_OnItemAvailable);
  if (subscribedArea_) {
    subscribedArea_->OnEnterArea.Add(this, &TrashCan::InteractableArea_OnEnterArea);
    subscribedArea_->OnExitArea.Add(this, &TrashCan::InteractableArea_OnExitArea);
  }
}

void TrashCan::Start() {
  if (canLid) lidStartRotation = canLid->localRotation();
}

void TrashCan::OnDestroy() {
  if (subscribedHolder_) subscribedHolder_->OnItemAvailable.Remove(this, &TrashCan::ItemsHolder_OnItemAvailable);
  if (subscribedArea_) {
    subscribedArea_->OnEnterArea.Remove(this, &TrashCan::InteractableArea_OnEnterArea);
    subscribedArea_->OnExitArea.Remove(this, &TrashCan::InteractableArea_OnExitArea);
  }
  subscribedHolder_ = nullptr;
  subscribedArea_ = nullptr;
}

void TrashCan::InteractableArea_OnEnterArea(Character* /*character*/) { Open(); }

void TrashCan::InteractableArea_OnExitArea(Character* /*character*/) {
  // Any leaving character closes the can, even with another still inside.
  if (isOpen) Close();
}

void TrashCan::Open() {
  isOpen = true;
  scaleCanTween.Kill(true);
  lidRotationTween.Kill(false);
  if (canParent) {
    scaleCanTween = DOScale(*canParent, openScale, openTime);
    EaseWith(scaleCanTween, openScaleCurve);
  }
  if (canLid) {
    lidRotationTween = DOLocalRotate(*canLid, lidTargetRotation, openTime);
    EaseWith(lidRotationTween, openRotationCurve);
  }
  Play(onOpenVfx);
  PlayOpenSound();
}

void TrashCan::Close() {
  isOpen = false;
  scaleCanTween.Kill(true);
  lidRotationTween.Kill(false);
  if (canParent) {
    scaleCanTween = DOScale(*canParent, closeScale, closeTime);
    EaseWith(scaleCanTween, closeScaleCurve);
  }
  if (canLid) {
    lidRotationTween = DOLocalRotateQuaternion(*canLid, lidStartRotation, closeTime);
    EaseWith(lidRotationTween, closeRotationCurve);
    lidRotationTween.OnComplete([this] { Play(onCloseVfx); });
  }
  // The open sounds serve for closing too.
  PlayOpenSound();
}

void TrashCan::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  DestroyItem(item);
  Shake();
}

void TrashCan::DestroyItem(Item* item) {
  if (!item) return;
  OnItemDestroyed.Invoke(item);
  if (itemsHolder) itemsHolder->RemoveItem(item, true, true, true);
  Engine::Ptr<Core::InteractableItems::IDespawnableBehavior> despawnable;
  if (item->TryGetInteractableItemsBehavior(despawnable)) despawnable->Despawn();
  PlayItemDestroySounds();
}

void TrashCan::Shake() {
  shakeRotationTween.Kill(true);
  shakeScaleTween.Kill(true);
  if (canBody) {
    shakeScaleTween = DOShakeScale(*canBody, shakeTime, shakeScale, 10, 90.0f, true);
    shakeRotationTween = DOShakeRotation(*canBody, shakeTime, shakeRotation, 10, 90.0f, true);
  }
  Play(onItemDestroyVfx);
}

void TrashCan::PlayOpenSound() { PlaySoundAtCan(openSounds); }

void TrashCan::PlayItemDestroySounds() { PlaySoundAtCan(itemDestroySounds); }

void TrashCan::PlaySoundAtCan(const std::vector<::Audio::AudioKey>& sounds) {
  if (sounds.empty()) return;
  if (auto player = ::Audio::AudioExtensions::Play(sounds)) player->transform()->SetPosition(transform()->position());
}

}  // namespace Core::Interactable
