#pragma once
// The hot dog truck's grill: one hot dog at a time from a bread of the bread supply and the first
// sausage lying on the grill, dressed with ketchup and mustard, into the output holder. The next one
// starts shortly after a hot dog is taken away; one that finds no bread or no sausage waits for the
// next bread to land in the supply (a supply refilled by its spawner reports its breads as landed
// only with the spawner's invokeItemAvailable set).
#include <unordered_set>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactable/ProduceMachine.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/InteractableItems/Other/GrilledSausage.h"
#include "game/Core/Interactions/IItemSpawner.h"

namespace Core::Interactable {

class HotDogTruckProduceMachine : public ProduceMachine, public Interactions::IItemSpawner {
 public:
  using Item = Core::InteractableItems::Items::Item;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using ItemSpawner = Core::InteractableItems::Items::ItemSpawner;
  using GrilledSausage = Core::InteractableItems::Other::GrilledSausage;
  using Ease = Engine::Tweening::Ease;

  static constexpr int kPathResolution = 10;
  static constexpr int kSaucePunchVibrato = 10;
  static constexpr float kSaucePunchElasticity = 1.0f;

  Engine::Ptr<ItemSpawner> itemSpawner;
  Engine::Ptr<ItemSpawner> breadSpawner;
  Engine::Ptr<Engine::Transform> assistantPoint;
  float delayToNext = 0.5f;
  std::vector<Engine::Ptr<GrilledSausage>> sausages;
  Engine::Ptr<Engine::Transform> sausageTarget;
  float sausageMoveTime = 0.0f;
  float sausageJumpHeight = 0.0f;
  Ease sausageMoveCurve = Ease::Linear;
  Ease sausageRotateCurve = Ease::Linear;
  Engine::Ptr<Engine::Transform> breadTarget;
  Engine::Vector3 moveOffset{0.0f};
  float breadMoveTime = 0.0f;
  Ease breadMoveCurve = Ease::Linear;
  Ease breadRotateCurve = Ease::Linear;
  Engine::Ptr<Engine::Transform> mustard;
  Engine::Ptr<Engine::Transform> ketchup;
  Engine::Ptr<Engine::Transform> mustardTarget;
  Engine::Ptr<Engine::Transform> ketchupTarget;
  float saucesMoveTime = 0.0f;
  float saucesRotateTime = 0.4f;
  float saucesShakeTime = 0.0f;
  float saucesDelay = 0.0f;
  Engine::Vector3 saucesShakeScale{0.0f};
  Ease saucesMoveCurve = Ease::Linear;
  Ease saucesRotateCurve = Ease::Linear;
  Engine::Ptr<Engine::ParticleSystem> ketchupVfx;
  Engine::Ptr<Engine::ParticleSystem> mustardVfx;
  Engine::Ptr<Engine::ParticleSystem> smokeVfx;
  std::vector<::Audio::AudioKey> grillLoopSounds;

  // IItemSpawner, IAssistantInteractable.
  ItemHolderBase* SpawnedItemsHolder() const override;
  const std::unordered_set<ItemType>& SpawnedItem() const override;
  bool IsEmpty() const override;
  Engine::Event<Interactions::IItemSpawner*, ItemType>& OnItemSpawned() override { return onItemSpawned_; }
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }

  // Starts one assembly; without a bread or a sausage it waits for the next bread to land.
  void MakeHotDog();
  // Takes the last hot dog out of the output and despawns it.
  void DestroyHotDog();

  // Assemblies that found nothing to assemble from and wait for a bread.
  int WaitingAssemblies() const { return waitingAssemblies_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Subscribe() override;
  void Unsubscribe() override;

  virtual void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);
  virtual void BreadHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);

 private:
  struct BottlePose {
    Engine::Vector3 position{0.0f};
    Engine::Vector3 eulerAngles{0.0f};
    Engine::Vector3 localScale{1.0f};
  };
  static BottlePose Record(const Engine::Transform* bottle);

  GrilledSausage* FirstEnabledSausage() const;
  void FlyBread(Item& bread);
  void FlySausage(GrilledSausage& sausage);
  void PlaySauces(Engine::Ptr<GrilledSausage> sausage, Engine::Ptr<Item> bread);
  Engine::Tweening::Tween Punch(Engine::Transform& bottle) const;
  void Finish(GrilledSausage* sausage, Item* bread);

  BottlePose ketchupStart_;
  BottlePose mustardStart_;
  Engine::Ptr<::Audio::AudioPlayer> grillLoopPlayer_;
  Engine::Tweening::Tween nextHotDogCall_;
  int waitingAssemblies_ = 0;
  mutable std::unordered_set<ItemType> spawnedItem_;
  Engine::Event<Interactions::IItemSpawner*, ItemType> onItemSpawned_;
  Engine::Ptr<ItemHolderBase> subscribedOutput_;
  Engine::Ptr<ItemHolderBase> subscribedBread_;
};

}  // namespace Core::Interactable
