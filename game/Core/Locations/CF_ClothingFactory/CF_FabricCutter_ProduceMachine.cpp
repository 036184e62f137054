/*
 * Plays each cutting batch as a chain of animations and exchanges the items only at its end.
 * PlayBatch hides the input slot, resets the tape and builds a sequence of tape, fabric and cutter
 * moves, with HeadRoutine running beside the cutter. EndCutting then wraps and hides the tape, and
 * CompleteBatch consumes the input before spawning the output. The sound depends on two flags:
 * isPlayingAnimation tells whether a batch is in its cutting part, and isPlaySounds mutes it
 * during an upgrade.
 */
#include "game/Core/Locations/CF_ClothingFactory/CF_FabricCutter_ProduceMachine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/InteractableItems/ItemSlot.h"

namespace Core::Locations::CF_ClothingFactory {

using namespace Engine::Tweening;
using Core::InteractableItems::ItemSlot;

namespace {
// How far the cutter device travels along its right direction on each leg.
constexpr float kDeviceTravel = 2.5f;
}  // namespace

void CF_FabricCutter_ProduceMachine::Awake() {
  Recept_ProduceMachine::Awake();
  // Assigned on Awake, so settings given to the component beforehand are overwritten.
  headAnimationSettings.Duration = 0.5f;
  headAnimationSettings.MinOffset = 0.45f;
  headAnimationSettings.MaxOffset = 0.9f;
  headAnimationSettings.Direction = Engine::Vector3(0.0f, 0.0f, 1.0f);
  headAnimationSettings.ClampAxis = static_cast<int32_t>(Axis::Z);
  const float z = cutterHead ? cutterHead->localPosition().z : 0.0f;
  // The limits surround the head's resting place: a local z of 1 gives 0.5 to 1.5.
  headAnimationSettings.Limits = Engine::Vector2(z - 0.5f, z + 0.5f);
  if (fabricTape) tapeStartLocalPosition = fabricTape->transform()->localPosition();
}

void CF_FabricCutter_ProduceMachine::Subscribe() {
  Recept_ProduceMachine::Subscribe();
  subscribedStuff_ = upgradableStuff;
  if (!subscribedStuff_) return;
  subscribedStuff_->onUpgradeStart.Add(this, &CF_FabricCutter_ProduceMachine::UpgradableStuff_OnUpgradeStart);
  subscribedStuff_->onStuffDisplayed.Add(this, &CF_FabricCutter_ProduceMachine::UpgradableStuff_OnStuffDisplayed);
}

void CF_FabricCutter_ProduceMachine::Unsubscribe() {
  Recept_ProduceMachine::Unsubscribe();
  if (subscribedStuff_) {
    subscribedStuff_->onUpgradeStart.Remove(this, &CF_FabricCutter_ProduceMachine::UpgradableStuff_OnUpgradeStart);
    subscribedStuff_->onStuffDisplayed.Remove(this, &CF_FabricCutter_ProduceMachine::UpgradableStuff_OnStuffDisplayed);
  }
  subscribedStuff_ = nullptr;
}

void CF_FabricCutter_ProduceMachine::UpgradableStuff_OnUpgradeStart() {
  // Only the sound stops; a running batch plays on silently.
  isPlaySounds = false;
  StopSoundLoop();
}

void CF_FabricCutter_ProduceMachine::UpgradableStuff_OnStuffDisplayed(bool /*shown*/) {
  isPlaySounds = true;
  // A batch still cutting gets its sound back midway. The argument is ignored, so any display
  // event unmutes.
  if (isPlayingAnimation) {
    StopSoundLoop();
    PlaySoundLoop();
  }
}

void CF_FabricCutter_ProduceMachine::PlaySoundLoop() {
  if (!isPlaySounds) return;
  // Stops the old loop before its handle is overwritten, as it could not be stopped through
  // soundLoop afterwards.
  StopSoundLoop();
  soundLoop = ::Audio::AudioExtensions::Play(produceSFX, transform());
}

void CF_FabricCutter_ProduceMachine::StopSoundLoop() { ::Audio::AudioExtensions::Stop(soundLoop); }

void CF_FabricCutter_ProduceMachine::TryToMoveItemsToMachine() {
  if (isBusy || !CheckToCanSpawn()) return;
  isBusy = true;
  PlayBatch();
}

void CF_FabricCutter_ProduceMachine::PlayBatch() {
  // 1: the cut item hides in its slot, the fabric on the table shows, the tape is back unrolled.
  isPlayingAnimation = true;
  ItemHolder* input = inputs.empty() ? nullptr : inputs.front().itemsHolder.get();
  produceSlot = input ? input->GetFirstSlotWithItem() : nullptr;
  // The slot itself is scaled to zero here, and RemoveItem has to scale it back.
  if (produceSlot) produceSlot->transform()->SetLocalScale(Engine::Vector3(0.0f));
  if (animatedItem) animatedItem->SetLocalScale(Engine::Vector3(1.0f));
  PlaySoundLoop();
  Engine::Transform* tape = fabricTape ? fabricTape->transform() : nullptr;
  if (tape) {
    // Ends tweens still running on the tape, which would fight the reset below.
    DOKill(*tape);
    tape->SetLocalPosition(tapeStartLocalPosition);
    const Engine::Vector3 s = tape->localScale();
    tape->SetLocalScale(Engine::Vector3(1.0f, 1.0f, s.z));
    fabricTape->Unwrap();
  }

  // 2: the tape stretches and slides out while the fabric flattens.
  Engine::Ptr<CF_FabricCutter_ProduceMachine> self = this;
  Sequence sequence = DOTween::Sequence();
  if (tape) sequence.Append(DOScaleZ(*tape, tapeTargetScale, tapeScaleDuration));
  else sequence.AppendInterval(tapeScaleDuration);
  if (animatedItem) {
    sequence.Join(DOScale(*animatedItem, Engine::Vector3(1.0f, 0.0f, 0.0f), fabricScaleDuration).SetEase(fabricScaleEase));
  }
  if (tape) {
    // The slide overlaps the end of the stretch. A 1 second stretch with a transition of 0.25
    // starts it at 0.75; a 1 second slide then ends at 1.75, and the cutter waits for that.
    sequence.Insert(tapeScaleDuration - tapeMoveTransitionTime,
                    DOLocalMove(*tape, tapeTargetLocalPosition, tapeMoveDuration));
  }
  // 3: the cutter runs its legs, out and back, the head jumping meanwhile.
  sequence.AppendCallback([self] {
    if (!self) return;
    self->StopCoroutine(self->headRoutine_);
    self->headRoutine_ = self->StartCoroutine(self->HeadRoutine());
  });
  const int legs = std::max(1, iterations);
  if (cutterDevice) {
    const Engine::Vector3 out = cutterDevice->localPosition() + cutterDevice->localRotation() * Engine::Vec3::right * kDeviceTravel;
    // The legs share produceDuration: 4 seconds and 4 legs give 1 second each, out, back, out,
    // back.
    sequence.Append(DOLocalMove(*cutterDevice, out, produceDuration / static_cast<float>(legs))
                        .SetEase(starterCurve)
                        .SetLoops(legs, LoopType::Yoyo));
  } else {
    // Keeps the batch at the same length when there is no cutter device.
    sequence.AppendInterval(produceDuration);
  }
  sequence.OnComplete([self] {
    if (self) self->EndCutting();
  });
  // Dies with the machine: a destroyed cutter takes nothing and puts nothing out.
  sequence.SetLink(*gameObject());
  batch_ = sequence;
  sequence.Play();
}

Engine::Routine CF_FabricCutter_ProduceMachine::HeadRoutine() {
  // Works on a copy, so changed settings apply from the next batch on.
  const CutterAnimationSettings settings = headAnimationSettings;
  // The integer range leaves out its upper bound, so this is an even choice between 0 and 1 for
  // the first direction.
  float side = Engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
  float passed = 0.0f;
  while (passed <= produceDuration) {
    if (cutterHead) {
      // Each jump starts from where the head is now. From z 1 with limits 0.5 to 1.5, a jump of
      // +0.9 is cut to 1.5, and the next of -0.45 leads to 1.05.
      Engine::Vector3 target = cutterHead->localPosition() +
                               settings.Direction * Engine::Random::Range(settings.MinOffset, settings.MaxOffset) * side;
      const auto clamp = [&](Axis axis, float& value) {
        // ClampAxis is a bit mask; Awake sets only Z, which leaves X and Y unclamped.
        if (settings.ClampAxis & static_cast<int32_t>(axis)) value = std::clamp(value, settings.Limits.x, settings.Limits.y);
      };
      clamp(Axis::X, target.x);
      clamp(Axis::Y, target.y);
      clamp(Axis::Z, target.z);
      DOLocalMove(*cutterHead, target, settings.Duration).SetLink(*gameObject());
    }
    side = -side;
    co_await Engine::WaitForSeconds{settings.Duration};
    passed += settings.Duration;
    // A zero step would spin here for ever within one frame.
    if (!(settings.Duration > 0.0f)) co_await Engine::NextFrame{};
  }
}

void CF_FabricCutter_ProduceMachine::EndCutting() {
  // Stopping the routine prevents further jumps, while DOKill ends the one still in progress.
  StopCoroutine(headRoutine_);
  if (cutterHead) DOKill(*cutterHead);
  // 4: the tape wraps up and hides, then the batch is done.
  isPlayingAnimation = false;
  StopSoundLoop();
  Engine::Ptr<CF_FabricCutter_ProduceMachine> self = this;
  // Handed to Wrap as its continuation, or called at once without a tape, so both ways lead to
  // CompleteBatch.
  auto hide = [self] {
    if (!self) return;
    Engine::Transform* tape = self->fabricTape ? self->fabricTape->transform() : nullptr;
    if (!tape) {
      self->CompleteBatch();
      return;
    }
    DOScale(*tape, 0.0f, 0.35f).SetEase(Ease::InBack).SetLink(*self->gameObject()).OnComplete([self] {
      if (self) self->CompleteBatch();
    });
  };
  if (fabricTape) fabricTape->Wrap(hide);
  else hide();
}

void CF_FabricCutter_ProduceMachine::CompleteBatch() {
  batch_ = Sequence();
  Engine::Ptr<CF_FabricCutter_ProduceMachine> self = this;
  MoveItemsToMachine();
  // Taking the items can raise events that destroy the machine, hence the test before anything is
  // put out.
  if (self) SpawnOutput();
}

void CF_FabricCutter_ProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) {
  if (!holder || !item) return;
  Engine::Ptr<Item> consumed = item;
  // The item shrinks before its slot returns to full size, so the cut piece does not show again
  // for a moment.
  consumed->transform()->SetLocalScale(Engine::Vector3(0.0f));
  if (produceSlot) produceSlot->transform()->SetLocalScale(Engine::Vector3(1.0f));
  holder->RemoveItem(item, true, true, true);
  if (consumed) DespawnItemBehavior(consumed.get(), false);
}

}  // namespace Core::Locations::CF_ClothingFactory
