#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"

namespace Core::Interactable {

using namespace Engine::Tweening;
using Core::InteractableItems::IDespawnableBehavior;
using Infrastructure::Services::AudioService;

namespace {
void DespawnWithBehaviour(Core::InteractableItems::Items::Item& item) {
  Engine::Ptr<IDespawnableBehavior> despawnable;
  if (item.TryGetInteractableItemsBehavior(despawnable)) despawnable->Despawn();
}
}  // namespace

// ---- IItemSpawner ----------------------------------------------------------------------------------

HotDogTruckProduceMachine::ItemHolderBase* HotDogTruckProduceMachine::SpawnedItemsHolder() const {
  return itemSpawner ? itemSpawner->ItemsHolder().get() : nullptr;
}

const std::unordered_set<ItemType>& HotDogTruckProduceMachine::SpawnedItem() const {
  spawnedItem_.clear();
  if (itemSpawner) spawnedItem_.insert(itemSpawner->ItemType());
  return spawnedItem_;
}

bool HotDogTruckProduceMachine::IsEmpty() const { return !itemSpawner || itemSpawner->IsEmpty(); }

// ---- Life ------------------------------------------------------------------------------------------

HotDogTruckProduceMachine::BottlePose HotDogTruckProduceMachine::Record(const Engine::Transform* bottle) {
  if (!bottle) return {};
  return {bottle->position(), bottle->eulerAngles(), bottle->localScale()};
}

void HotDogTruckProduceMachine::Awake() {
  ketchupStart_ = Record(ketchup.get());
  mustardStart_ = Record(mustard.get());
  grillLoopPlayer_ = ::Audio::AudioExtensions::Play(grillLoopSounds, transform());
}

void HotDogTruckProduceMachine::Start() { MakeHotDog(); }

void HotDogTruckProduceMachine::OnDestroy() {
  Unsubscribe();
  if (grillLoopPlayer_) grillLoopPlayer_->Despawn();
  grillLoopPlayer_ = nullptr;
  nextHotDogCall_.Kill();
}

void HotDogTruckProduceMachine::Subscribe() {
  Unsubscribe();
  subscribedOutput_ = SpawnedItemsHolder();
  if (subscribedOutput_) subscribedOutput_->OnItemRemoved.Add(this, &HotDogTruckProduceMachine::ItemsHolder_OnItemRemoved);
  subscribedBread_ = breadSpawner ? breadSpawner->ItemsHolder().get() : nullptr;
  if (subscribedBread_) subscribedBread_->OnItemAvailable.Add(this, &HotDogTruckProduceMachine::BreadHolder_OnItemAvailable);
}

void HotDogTruckProduceMachine::Unsubscribe() {
  if (subscribedOutput_) subscribedOutput_->OnItemRemoved.Remove(this, &HotDogTruckProduceMachine::ItemsHolder_OnItemRemoved);
  if (subscribedBread_) subscribedBread_->OnItemAvailable.Remove(this, &HotDogTruckProduceMachine::BreadHolder_OnItemAvailable);
  subscribedOutput_ = nullptr;
  subscribedBread_ = nullptr;
}

void HotDogTruckProduceMachine::ItemsHolder_OnItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  Engine::Ptr<HotDogTruckProduceMachine> self = this;
  // Tied to the machine's object: a destroyed machine starts nothing more.
  nextHotDogCall_ = DOVirtual::DelayedCall(delayToNext, [self] {
    if (self) self->MakeHotDog();
  }).SetLink(*gameObject());
}

void HotDogTruckProduceMachine::BreadHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* /*item*/) {
  if (waitingAssemblies_ <= 0) return;
  --waitingAssemblies_;
  MakeHotDog();
}

// ---- Assembly --------------------------------------------------------------------------------------

HotDogTruckProduceMachine::GrilledSausage* HotDogTruckProduceMachine::FirstEnabledSausage() const {
  for (const auto& sausage : sausages) {
    if (sausage && sausage->IsEnabled()) return sausage.get();
  }
  return nullptr;
}

void HotDogTruckProduceMachine::MakeHotDog() {
  ItemHolderBase* breads = breadSpawner ? breadSpawner->ItemsHolder().get() : nullptr;
  Engine::Ptr<Item> bread = breads ? breads->GetLastItem() : Engine::Ptr<Item>();
  GrilledSausage* sausage = FirstEnabledSausage();
  if (!bread || !sausage) {
    // Nothing is taken: the assembly runs as soon as a bread lands in the supply.
    ++waitingAssemblies_;
    Engine::Log::Warning(std::string("Hot dog machine ") + gameObject()->name() + " has no " +
                             (bread ? "sausage on the grill" : "bread in its supply") +
                             ". The hot dog waits for the next bread.",
                         gameObject());
    return;
  }
  breads->RemoveItem(bread.get(), true, true, true);
  FlyBread(*bread);
  FlySausage(*sausage);
  PlaySauces(sausage, bread);
}

void HotDogTruckProduceMachine::FlyBread(Item& bread) {
  if (!breadTarget) return;
  Engine::Transform& t = *bread.transform();
  const Engine::Vector3 from = t.position();
  const Engine::Vector3 to = breadTarget->position();
  const Engine::Vector3 middle = (from + to) * 0.5f + moveOffset;
  DOPath(t, {middle, to}, breadMoveTime, Engine::PathType::CatmullRom, kPathResolution).SetEase(breadMoveCurve);
  DORotate(t, breadTarget->eulerAngles(), breadMoveTime).SetEase(breadRotateCurve);
}

void HotDogTruckProduceMachine::FlySausage(GrilledSausage& sausage) {
  sausage.StopGrillAnimation();
  if (!sausageTarget) return;
  Engine::Transform& t = *sausage.transform();
  const Engine::Vector3 to = sausageTarget->position();
  Engine::Vector3 middle = (t.position() + to) * 0.5f;
  middle.y = sausageJumpHeight;
  Engine::Ptr<GrilledSausage> landed = &sausage;
  DOPath(t, {middle, to}, sausageMoveTime, Engine::PathType::CatmullRom, kPathResolution)
      .SetEase(sausageMoveCurve)
      .OnComplete([landed] {
        if (landed) landed->Shake();
      });
  DORotate(t, sausageTarget->eulerAngles(), sausageMoveTime).SetEase(sausageRotateCurve);
}

void HotDogTruckProduceMachine::PlaySauces(Engine::Ptr<GrilledSausage> sausage, Engine::Ptr<Item> bread) {
  Engine::Ptr<HotDogTruckProduceMachine> self = this;
  Sequence sauces = DOTween::Sequence();
  // A bottle's move and turn, started with the previous group's end (first) or joined to it.
  auto moveBottle = [&](Engine::Transform* bottle, const Engine::Vector3& position, const Engine::Vector3& euler,
                        bool first) {
    Tween move = DOMove(*bottle, position, saucesMoveTime).SetEase(saucesMoveCurve);
    if (first) sauces.Append(move);
    else sauces.Join(move);
    sauces.Join(DORotate(*bottle, euler, saucesRotateTime).SetEase(saucesRotateCurve));
  };
  const bool ketchupMoves = ketchup && ketchupTarget;
  if (ketchupMoves) moveBottle(ketchup.get(), ketchupTarget->position(), ketchupTarget->eulerAngles(), true);
  if (mustard && mustardTarget) {
    moveBottle(mustard.get(), mustardTarget->position(), mustardTarget->eulerAngles(), !ketchupMoves);
  }
  // The pour: both bottles punch together; the jets and the sound start with the ketchup's punch,
  // and the hot dog is done when the mustard's ends.
  const float pourAt = sauces.Duration(false);
  sauces.InsertCallback(pourAt, [self] {
    if (!self) return;
    if (self->ketchupVfx) self->ketchupVfx->Play();
    if (self->mustardVfx) self->mustardVfx->Play();
    AudioService::PlaySound(::Audio::AudioKey::Coocking_Sauce, self->transform());
  });
  if (ketchup) sauces.Append(Punch(*ketchup));
  if (mustard) {
    if (ketchup) sauces.Join(Punch(*mustard));
    else sauces.Append(Punch(*mustard));
  }
  if (!ketchup && !mustard) sauces.AppendInterval(saucesShakeTime);
  sauces.AppendCallback([self, sausage, bread] {
    if (self) self->Finish(sausage.get(), bread.get());
  });
  if (ketchup) moveBottle(ketchup.get(), ketchupStart_.position, ketchupStart_.eulerAngles, true);
  if (mustard) moveBottle(mustard.get(), mustardStart_.position, mustardStart_.eulerAngles, !ketchup);
  sauces.SetDelay(saucesDelay).SetLink(*gameObject());
  sauces.Play();
}

Tween HotDogTruckProduceMachine::Punch(Engine::Transform& bottle) const {
  return DOPunchScale(bottle, saucesShakeScale, saucesShakeTime, kSaucePunchVibrato, kSaucePunchElasticity);
}

void HotDogTruckProduceMachine::Finish(GrilledSausage* sausage, Item* bread) {
  if (sausage) sausage->Disable();
  if (bread) DespawnWithBehaviour(*bread);
  if (itemSpawner) itemSpawner->SpawnItem(false);
  onItemSpawned_.Invoke(this, itemSpawner ? itemSpawner->ItemType() : ItemType::None);
  if (smokeVfx) smokeVfx->Play();
  if (!FirstEnabledSausage()) {
    for (const auto& each : sausages) {
      if (each) each->Enable();
    }
  }
  AudioService::PlaySound(::Audio::AudioKey::Item_Destroy_1, transform());
}

void HotDogTruckProduceMachine::DestroyHotDog() {
  ItemHolderBase* output = SpawnedItemsHolder();
  Engine::Ptr<Item> last = output ? output->GetLastItem() : Engine::Ptr<Item>();
  if (!last) return;
  output->RemoveItem(last.get(), true, true, true);
  DespawnWithBehaviour(*last);
}

}  // namespace Core::Interactable
