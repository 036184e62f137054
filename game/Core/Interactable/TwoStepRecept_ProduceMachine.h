#pragma once
// A recipe machine that shows its process in two steps: display models of the consumed items jump
// into the machine body one after the other, then the body shakes for the process time, then the
// products appear. The consumed input slots stay reserved until then.
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"

namespace Core::Interactable {

class TwoStepRecept_ProduceMachine : public Recept_ProduceMachine {
 public:
  using Curve = Engine::AnimationCurve;

  struct VisualElement {
    // A display model of one input item, placed in the machine and hidden at zero scale.
    Engine::Ptr<Engine::Transform> Visual;
    ItemType Type = ItemType::None;
  };

  struct VisualContainer {
    std::vector<VisualElement> Elements;
    std::vector<VisualElement> cachedElements;
    std::vector<VisualElement> usedElements;

    // Moves the first free element of the kind to the end of the used list. Without one (an
    // authoring error) it logs "The collection not contains any element by {0}" and answers false.
    bool GetCachedElement(ItemType kind, VisualElement& element);
    void ResetState();
    const std::vector<VisualElement>& GetUsedElements() const { return usedElements; }
  };

  float processDuration = 5.0f;
  float delayBeforeProcess = 1.0f;
  Engine::Ptr<Engine::Transform> body;
  Engine::Ptr<Engine::Transform> jumpPoint;
  VisualContainer visualContainer;
  float delayBetweenElements = 0.5f;
  float jumpPower = 0.0f;
  float jumpDuration = 0.0f;
  Curve jumpEase = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Vector3 jumpScale{0.0f};
  float jumpScaleDuration = 0.0f;
  Curve jumpScaleEase = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Vector3 fallBounceStrength{0.0f};
  float fallBounceDuration = 0.0f;
  Curve fallBounceEase = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Vector3 shakeStrength{0.0f};
  float shakeDuration = 0.0f;
  Curve perShakeEase = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float hideDuration = 0.0f;
  Curve hideEase = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Ptr<Engine::ParticleSystem> hideIntermediateItemsParticle;
  Engine::Ptr<Engine::ParticleSystem> processParticle;
  std::vector<Engine::Ptr<Core::InteractableItems::ItemSlot>> reservedSlots;

  void Awake() override;
  void RemoveItem(ItemHolderBase* holder, Item* item) override;
  void SpawnOutput() override;

  void PlayAnimation(std::function<void()> completion);
  void UnreserveAllSlots();
  void ResetVisualContainer() { visualContainer.ResetState(); }

  // The shake repeats processDuration / shakeDuration times, rounded to the nearest whole number
  // (halves to the even neighbour); none without a shake length.
  static int ShakeCount(float processDuration, float shakeDuration);

 private:
  Engine::Tweening::Sequence sequence_;
  // The body's scale when the running cycle started.
  Engine::Vector3 bodyRestScale_{1.0f};
};

}  // namespace Core::Interactable
