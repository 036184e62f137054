#include "game/Core/Income/ResourceItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Time.h"
#include "engine/devices/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Characters/ICanResourceCollect.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Income/LocationResourceHelper.h"

namespace Core::Income {

using ::Core::Characters::CharacterType;

void ResourceItem::Awake() { authoredScale = transform()->localScale(); }

void ResourceItem::OnSpawn() { transform()->SetLocalScale(authoredScale); }

void ResourceItem::Interact(::Core::Characters::IInteractableObject* interactableObject) {
  if (!interactableObject) return;
  const auto kind = static_cast<int32_t>(interactableObject->Type());
  if ((kind & ~static_cast<int32_t>(canCollectedTypes)) != 0 || !isInteractionEnabled) return;
  Engine::GameObject* toucher = interactableObject->SceneObject();
  if (!toucher) return;
  auto collector = toucher->GetComponent<::Core::Characters::ICanResourceCollect>();
  if (!collector) return;
  LocationResourceHelper::PickupResource(collector.get(), this, type, value, kPlace);
  isInteractionEnabled = false;

  Engine::Ptr<ResourceItem> self(this);
  Engine::Ptr<Engine::Transform> collectorTransform(toucher->transform());
  Engine::Tweening::DOKill(*transform(), false);
  PlayPickupSound(toucher->transform());
  auto pull = [self, collectorTransform] {
    if (self) self->Pull(collectorTransform.get(), {});
  };
  if (pushResourceItemAnimation) {
    pushResourceItemAnimation->PlayAnimation(transform(), toucher->transform(), pull);
  } else {
    PlayPush(*transform(), toucher->transform()->position(), pull);
  }
  OnCollected.Invoke(this);
  if (interactableObject->Type() == CharacterType::Player) Engine::Haptics::Light();
}

void ResourceItem::PlayPickupSound(Engine::Transform* collector) {
  const float now = Engine::Time::time();
  // A clock behind the last sound belongs to a new world: the throttle starts afresh.
  if (now > lastSoundTime + soundCooldown || now < lastSoundTime) {
    ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::Money_Pickup_1, collector);
    lastSoundTime = now;
  }
}

void ResourceItem::Pull(Engine::Transform* target, Callback callback) {
  Engine::Ptr<ResourceItem> self(this);
  auto done = [self, callback = std::move(callback)] {
    if (self) self->Despawn();
    if (callback) callback();
  };
  if (pullResourceItemAnimation) {
    pullResourceItemAnimation->PlayAnimation(transform(), target, std::move(done));
    return;
  }
  MoveToTarget(target, pullTime, pullMoveCurve, std::move(done));
  if (self) Engine::Tweening::DOScale(*transform(), pullScale, pullTime).SetEase(pullScaleCurve);
}

void ResourceItem::Spend(Engine::Transform* /*owner*/, Engine::Transform* target, Callback callback) {
  isInteractionEnabled = false;
  transform()->SetLocalScale(Engine::Vector3(0.0f));
  Engine::Haptics::Light();
  Engine::Ptr<ResourceItem> self(this);
  if (spendResourceItemAnimation) {
    spendResourceItemAnimation->PlayAnimation(transform(), target, [self, callback = std::move(callback)] {
      if (self) self->Despawn();
      if (callback) callback();
    });
    return;
  }
  if (!target) {
    Despawn();
    if (callback) callback();
    return;
  }
  Engine::Ptr<Engine::Transform> heldTarget(target);
  ResourceItemAnimation::SpendJump(*transform(), target->position(), JumpSettings(),
                                   [self, heldTarget, callback = std::move(callback)] {
                                     if (self) self->SpendMove(heldTarget.get(), callback);
                                   });
}

void ResourceItem::SpendMove(Engine::Transform* target, Callback callback) {
  Engine::Ptr<ResourceItem> self(this);
  MoveToTarget(target, spendMoveTime, spendMoveCurve, [self, callback = std::move(callback)] {
    if (self) self->Despawn();
    if (callback) callback();
  });
}

void ResourceItem::MoveToTarget(Engine::Transform* target, float moveTime, const Engine::AnimationCurve& curve,
                                Callback callback) {
  moveToTargetRoutine = ResourceItemAnimation::MoveToTarget(transform(), target, moveTime, curve, std::move(callback));
}

void ResourceItem::Despawn() {
  isInteractionEnabled = true;
  LocationResourceHelper::RemoveResource(this);
  Engine::Pool::Despawn(this);
}

void ResourceItem::OnDisable() {
  // Completing the motions at once lets their completion steps run (the pull, the despawn).
  Engine::Tweening::DOComplete(*transform(), true);
}

}  // namespace Core::Income
