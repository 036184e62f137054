#pragma once
// A bin that destroys every item dropped into it. Its lid opens while a character stands at it;
// assistants bring here the items in hand that no open task needs.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Interactions/IDeletedItemsPlace.h"
#include "game/Core/InteractableItems/ItemHolder.h"

namespace Core::Interactions {
class InteractableArea;
}

namespace Core::Interactable {

class TrashCan : public Engine::Behaviour, public Interactions::IDeletedItemsPlace {
 public:
  using Item = Core::InteractableItems::Items::Item;
  using ItemHolder = Core::InteractableItems::ItemHolder;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using Character = Core::Characters::IInteractableObject;

  // An item dropped in is about to be destroyed.
  Engine::Event<Item*> OnItemDestroyed;

  Engine::Ptr<Engine::Transform> assistantPoint;
  // Left unset, the first one among the children.
  Engine::Ptr<ItemHolder> itemsHolder;
  Engine::Ptr<Core::Interactions::InteractableArea> interactableArea;
  Engine::Ptr<Engine::Transform> canLid;
  Engine::Ptr<Engine::Transform> canBody;
  Engine::Ptr<Engine::Transform> canParent;
  // Euler degrees.
  Engine::Vector3 lidTargetRotation{0.0f};
  float openTime = 0.3f;
  Engine::Vector3 openScale{0.0f};
  Engine::AnimationCurve openRotationCurve;
  Engine::AnimationCurve openScaleCurve;
  float closeTime = 0.8f;
  Engine::Vector3 closeScale{0.0f};
  Engine::AnimationCurve closeRotationCurve;
  Engine::AnimationCurve closeScaleCurve;
  float shakeTime = 0.0f;
  Engine::Vector3 shakeRotation{0.0f};
  Engine::Vector3 shakeScale{0.0f};
  Engine::Ptr<Engine::ParticleSystem> onOpenVfx;
  Engine::Ptr<Engine::ParticleSystem> onCloseVfx;
  Engine::Ptr<Engine::ParticleSystem> onItemDestroyVfx;
  std::vector<::Audio::AudioKey> openSounds;
  std::vector<::Audio::AudioKey> itemDestroySounds;

  bool isOpen = false;
  Engine::Quaternion lidStartRotation = Engine::Quat::identity;
  Engine::Tweening::Tween lidRotationTween;
  Engine::Tweening::Tween scaleCanTween;
  Engine::Tweening::Tween shakeRotationTween;
  Engine::Tweening::Tween shakeScaleTween;

  bool IsActiveAndEnabled() const override { return isActiveAndEnabled(); }
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }
  Core::Interactions::InteractableArea* InteractableArea() const { return interactableArea.get(); }
  ItemHolder* ItemsHolder() const { return itemsHolder.get(); }

  void Open();
  void Close();
  void DestroyItem(Item* item);
  void Shake();
  void PlayOpenSound();
  void PlayItemDestroySounds();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  virtual void InteractableArea_OnEnterArea(Character* character);
  virtual void InteractableArea_OnExitArea(Character* character);

 private:
  void PlaySoundAtCan(const std::vector<::Audio::AudioKey>& sounds);

  // What Awake subscribed to, so OnDestroy removes exactly that.
  Engine::Ptr<ItemHolder> subscribedHolder_;
  Engine::Ptr<Core::Interactions::InteractableArea> subscribedArea_;
};

}  // namespace Core::Interactable
