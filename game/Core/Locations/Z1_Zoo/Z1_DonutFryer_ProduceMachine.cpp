/*
 * Plays the frying on the machine's own trays while the real input waits hidden in its slot. The
 * kind of the input picks an animated part, and one tween sequence carries that part through
 * jumping, frying and serving. The inputs are taken and the products made in the sequence's end
 * handler, after the part has been put back for the next cycle. Donuts, their saved places and the
 * fry points are matched by index, so their order matters.
 */
#include "game/Core/Locations/Z1_Zoo/Z1_DonutFryer_ProduceMachine.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Locations::Z1_Zoo {

using namespace Engine::Tweening;

// A machine destroyed in mid-fry never gets to the end handler's StopSound, so the sound has to be
// dealt with here.
void Z1_DonutFryer_ProduceMachine::OnDestroy() {
  StopSoundOfDestroyed(sound_, *this);
  Recept_ProduceMachine::OnDestroy();
}

void Z1_DonutFryer_ProduceMachine::Awake() {
  Recept_ProduceMachine::Awake();
  if (!inputItemHolder && !inputs.empty()) inputItemHolder = inputs.front().itemsHolder;
  for (auto& part : animatedParts) {
    part.startPositions.clear();
    // An empty donut entry still gets a place, so that startPositions[i] keeps belonging to
    // Donuts[i].
    for (const auto& donut : part.Donuts) part.startPositions.push_back(donut ? donut->localPosition() : Engine::Vector3(0.0f));
    if (part.Tray) part.Tray->SetLocalScale(Engine::Vector3(0.0f));
  }
}

Z1_DonutFryer_ProduceMachine::AnimatedPart* Z1_DonutFryer_ProduceMachine::PartFor(ItemType type) {
  for (auto& part : animatedParts) {
    if (part.Type == type) return &part;
  }
  return nullptr;
}

// Each donut goes back under the tray before its local position is set, because the saved place is
// relative to its parent and the frying had moved it under the fryer.
void Z1_DonutFryer_ProduceMachine::ResetPart(AnimatedPart& part) {
  for (size_t i = 0; i < part.Donuts.size(); ++i) {
    auto& donut = part.Donuts[i];
    if (!donut) continue;
    if (part.Tray) donut->SetParent(part.Tray.get(), false);
    donut->SetLocalScale(Engine::Vector3(1.0f));
    if (i < part.startPositions.size()) donut->SetLocalPosition(part.startPositions[i]);
  }
  if (part.Tray) part.Tray->SetLocalScale(Engine::Vector3(0.0f));
  if (part.Plate) part.Plate->SetLocalScale(Engine::Vector3(1.0f));
}

void Z1_DonutFryer_ProduceMachine::TryToMoveItemsToMachine() {
  if (StartAnimatedCycle(*this, [this](std::function<void()> onEnd) { ProduceAnimation(std::move(onEnd)); })) {
    CheckToHideBars();
  }
}

void Z1_DonutFryer_ProduceMachine::ProduceAnimation(std::function<void()> onEnd) {
  Core::InteractableItems::ItemSlot* slot = inputItemHolder ? inputItemHolder->GetFirstAvailableSlot() : nullptr;
  const ItemType type = slot && slot->item ? slot->item->Type() : ItemType::None;
  AnimatedPart* part = PartFor(type);
  if (!slot || !part) {
    // Without its stand-in the tray cannot be fried on screen; the donuts are made all the same
    // rather than the fryer staying busy for good.
    Engine::Log::Error("Donut fryer " + gameObject()->name() + " has no animated part for input kind " +
                           std::to_string(static_cast<int>(type)) + "; the donuts are made without the frying.",
                       gameObject());
    onEnd();
    return;
  }
  Engine::Ptr<Core::InteractableItems::ItemSlot> hidden = slot;
  slot->transform()->SetLocalScale(Engine::Vector3(0.0f));
  if (part->Tray) {
    part->Tray->SetPosition(slot->transform()->position());
    part->Tray->SetLocalScale(Engine::Vector3(1.0f));
  }
  // The end handler looks the part up again by kind; a pointer kept through the animation would
  // dangle if animatedParts were changed meanwhile.
  const ItemType partType = part->Type;
  Engine::Ptr<Z1_DonutFryer_ProduceMachine> self = this;
  Sequence sequence = DOTween::Sequence();
  // Donut i jumps to fry point i, one after the other: with jumps of 0.5 s, two donuts land at 0.5
  // s and 1 s. A donut without a point stays on the tray but still shrinks at serving.
  for (size_t i = 0; i < part->Donuts.size(); ++i) {
    Engine::Ptr<Engine::Transform> donut = part->Donuts[i];
    if (!donut || i >= fryPoints.size() || !fryPoints[i]) continue;
    sequence.Append(DOJump(*donut, fryPoints[i]->position(), donutJumpPower, 1, donutJumpDuration));
    sequence.AppendCallback([self, donut] {
      if (self && donut && self->deepFryer) donut->SetParent(self->deepFryer.get(), true);
    });
  }
  sequence.AppendCallback([self] {
    if (!self) return;
    self->sound_ = PlaySound(self->produceSFX, self->transform());
    if (self->produceVFX) self->produceVFX->Play();
  });
  sequence.AppendInterval(intervalBeforeFrying);
  if (deepFryer) {
    // Both moves aim at positions worked out from this one, so the fryer ends where it began and
    // does not drift from cycle to cycle.
    const Engine::Vector3 rest = deepFryer->position();
    sequence.Append(DOMove(*deepFryer, rest + moveOffset, moveDuration).SetEase(Ease::Linear));
    for (int i = 0; i < loopCount; ++i) {
      sequence.Append(DOPunchPosition(*deepFryer, positionAnimPreset.strength, positionAnimPreset.duration,
                                      positionAnimPreset.vibrato, positionAnimPreset.elasticity));
    }
    sequence.Append(DOMove(*deepFryer, rest, moveDuration).SetEase(Ease::Linear));
  }
  sequence.AppendInterval(intervalBeforeService);
  // A flag rather than the index marks the first shrink, as leading entries may be empty. The
  // others join it, so the donuts vanish together.
  bool first = true;
  for (const auto& donut : part->Donuts) {
    if (!donut) continue;
    Tween shrink = DOScale(*donut, 0.0f, donutRemoveDuration).SetEase(donutRemoveEase);
    if (first) sequence.Append(shrink);
    else sequence.Join(shrink);
    first = false;
  }
  if (part->Plate) sequence.Append(DOScale(*part->Plate, 0.0f, plateRemoveDuration).SetEase(plateRemoveEase));
  sequence.OnComplete([self, onEnd, partType, hidden] {
    if (!self) return;
    StopSound(self->sound_);
    if (self->produceVFX) self->produceVFX->Stop();
    if (AnimatedPart* done = self->PartFor(partType)) ResetPart(*done);
    if (hidden) hidden->transform()->SetLocalScale(Engine::Vector3(1.0f));
    onEnd();
  });
  PlayLinked(sequence, *this);
}

// At the end of a cycle the slot is back at full scale, so the item itself must be scaled to zero
// to stay hidden.
void Z1_DonutFryer_ProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) { RemoveAndDespawn(holder, item, true, true); }

}  // namespace Core::Locations::Z1_Zoo
