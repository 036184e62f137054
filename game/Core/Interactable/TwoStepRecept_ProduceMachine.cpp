/*
 * Puts an animation between consuming the inputs and spawning the products. RemoveItem swaps each
 * consumed item for a display model at the same pose and keeps its slot reserved. SpawnOutput then
 * plays one tween sequence over the models used so far and, from its completion, frees the slots,
 * resets the models and calls the base spawn. The order of the used list, filled by RemoveItem, is
 * therefore the order in which the models jump.
 */
#include "game/Core/Interactable/TwoStepRecept_ProduceMachine.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Interactable {

using namespace Engine::Tweening;

// ---- Display models --------------------------------------------------------------------------------

bool TwoStepRecept_ProduceMachine::VisualContainer::GetCachedElement(ItemType kind, VisualElement& element) {
  // Taking the element out of the cached list lets two items of one kind get two different models;
  // a third request with two such models fails until ResetState refills the list.
  for (auto it = cachedElements.begin(); it != cachedElements.end(); ++it) {
    if (it->Type != kind) continue;
    element = *it;
    cachedElements.erase(it);
    usedElements.push_back(element);
    return true;
  }
  Engine::Log::Error("The collection not contains any element by " + ToString(kind));
  return false;
}

void TwoStepRecept_ProduceMachine::VisualContainer::ResetState() {
  // The lists are copied but their pointers still lead to the same transforms, so scaling through
  // Elements hides the models that were in use too.
  cachedElements = Elements;
  usedElements.clear();
  for (const auto& element : Elements) {
    if (element.Visual) element.Visual->SetLocalScale(Engine::Vector3(0.0f));
  }
}

// For example, 5 s with shakes of 2 s gives 2.5 and so 2 shakes, while 7 s gives 3.5 and so 4. The
// negated comparison also turns a NaN shake length into 0, and a ratio too large for an int is
// capped, because converting it would be undefined.
int TwoStepRecept_ProduceMachine::ShakeCount(float process, float shake) {
  if (!(shake > 0.0f)) return 0;
  const float ratio = process / shake;
  if (!(ratio < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  return static_cast<int>(std::nearbyint(ratio));
}

// ---- Cycle -----------------------------------------------------------------------------------------

void TwoStepRecept_ProduceMachine::Awake() {
  Recept_ProduceMachine::Awake();
  visualContainer.ResetState();
}

void TwoStepRecept_ProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) {
  if (!holder || !item) return;
  // Asked for before the removal, while the holder still has the item.
  auto slot = holder->SlotOf(item);
  holder->RemoveItem(item, false, true, true);
  VisualElement element;
  if (visualContainer.GetCachedElement(item->Type(), element) && element.Visual) {
    // The model appears exactly where the item was, and the item is shrunk to zero below, so the
    // swap is not seen.
    element.Visual->SetPositionAndRotation(item->transform()->position(), item->transform()->rotation());
    element.Visual->SetLocalScale(Engine::Vector3(1.0f));
  }
  item->transform()->SetLocalScale(Engine::Vector3(0.0f));
  DespawnItemBehavior(item, false);
  if (slot) {
    // Held empty so nothing else lands there while the cycle runs.
    slot->Reserve(nullptr);
    reservedSlots.push_back(slot);
  }
}

void TwoStepRecept_ProduceMachine::SpawnOutput() {
  Engine::Ptr<TwoStepRecept_ProduceMachine> self = this;
  PlayAnimation([self] {
    if (!self) return;
    // Slots and models are released before the base spawns, so the output step starts with the
    // input side already cleared.
    self->UnreserveAllSlots();
    self->visualContainer.ResetState();
    self->Recept_ProduceMachine::SpawnOutput();
  });
}

void TwoStepRecept_ProduceMachine::UnreserveAllSlots() {
  for (const auto& slot : reservedSlots) {
    if (slot) slot->Clear(nullptr);
  }
  reservedSlots.clear();
}

void TwoStepRecept_ProduceMachine::PlayAnimation(std::function<void()> completion) {
  // Each cycle ends with the body back at the scale it started the cycle with: bounce and shake
  // curves that do not return to their start would otherwise make it grow with every cycle, while
  // a rescale made between cycles (an upgrade) is what the next cycle starts from.
  if (body) bodyRestScale_ = body->localScale();
  sequence_ = DOTween::Sequence();
  const auto& used = visualContainer.GetUsedElements();
  for (size_t i = 0; i < used.size(); ++i) {
    Engine::Ptr<Engine::Transform> visual = used[i].Visual;
    if (!visual) continue;
    // With a delay of 0.5 the models start at 0, 0.5 and 1.0 s. The index also counts elements
    // without a visual, so a skipped one leaves its gap in the timing.
    const float at = delayBetweenElements * static_cast<float>(i);
    // Without a jump point the model jumps on the spot.
    const Engine::Vector3 target = jumpPoint ? jumpPoint->position() : visual->position();
    sequence_.Insert(at, DOJump(*visual, target, jumpPower, 1, jumpDuration).SetEase(jumpEase));
    Engine::Ptr<TwoStepRecept_ProduceMachine> self = this;
    // The bounce and the hiding hang on the end of this scale tween, not on the end of the jump.
    // They are started as separate tweens, so they do not lengthen the sequence.
    sequence_.Insert(at, DOScale(*visual, visual->localScale() + jumpScale, jumpScaleDuration)
                             .SetEase(jumpScaleEase)
                             .OnComplete([self, visual] {
                               if (!self) return;
                               if (self->hideIntermediateItemsParticle) self->hideIntermediateItemsParticle->Play();
                               if (self->body) {
                                 DOScale(*self->body, self->body->localScale() + self->fallBounceStrength,
                                         self->fallBounceDuration)
                                     .SetEase(self->fallBounceEase)
                                     .SetLink(*self->gameObject());
                               }
                               if (visual) {
                                 DOScale(*visual, Engine::Vector3(0.0f), self->hideDuration)
                                     .SetEase(self->hideEase)
                                     .SetLink(*visual->gameObject());
                               }
                             }));
  }
  // Appending starts after the latest inserted tween ends: three models 0.5 s apart with tweens of
  // 0.4 s end at 1.4 s, so a delay of 1 s starts the process particle at 2.4 s.
  sequence_.AppendInterval(delayBeforeProcess);
  Engine::Ptr<TwoStepRecept_ProduceMachine> self = this;
  sequence_.AppendCallback([self] {
    if (self && self->processParticle) self->processParticle->Play();
  });
  const int shakes = ShakeCount(processDuration, shakeDuration);
  if (body && shakes > 0) {
    // The target is computed now, while the sequence is being built, and Restart makes each repeat
    // begin from the same start scale instead of adding up.
    sequence_.Append(DOScale(*body, body->localScale() + shakeStrength, shakeDuration)
                         .SetEase(perShakeEase)
                         .SetLoops(shakes, LoopType::Restart));
  }
  sequence_.OnComplete([self, completion = std::move(completion)] {
    if (!self) return;
    // Stops new particles but lets those already in the air live out.
    if (self->processParticle) self->processParticle->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
    if (self->body) self->body->SetLocalScale(self->bodyRestScale_);
    if (completion) completion();
  });
  sequence_.SetUpdate(UpdateType::Normal).SetLink(*gameObject());
  sequence_.Play();
}

}  // namespace Core::Interactable
