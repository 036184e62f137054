#pragma once
// The recipe machine with a timed cycle: it takes the inputs, plays a process of `produceTime`
// seconds (tweened parts, particles and a looping sound), then lays out the products. Optionally it
// locks its single input slot while a cycle's products wait, and reports deliveries to assistants
// only when the cycle ends.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/Interactions/DoMovePreset.h"
#include "game/Core/Interactions/DoRotatePreset.h"
#include "game/Core/Interactions/DoScalePreset.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Interactable {

class Animated_ProduceMachine : public Recept_ProduceMachine {
 public:
  enum class RemoveItemsMode : int32_t { After = 0, Before = 1 };
  enum class AnimationType : int32_t { None = 0, Scale = 2, Rotation = 4, Position = 8, All = 14 };
  enum class AppendMode : int32_t { Append = 0, Join = 1 };

  struct AnimatedPart {
    Engine::Ptr<Engine::Transform> target;
    AnimationType animationType = AnimationType::None;
    AppendMode appendMode = AppendMode::Append;
    DoScalePreset<Engine::Tweening::Ease> scalePreset{Engine::Vector3(1.0f), false, 0.25f};
    Core::Interactions::DoRotatePreset rotatePreset;
    DoMovePreset<Engine::Tweening::Ease> movePreset{Engine::Vector3(0.0f), false, 0.25f};

    bool HasScale() const { return Has(AnimationType::Scale); }
    bool HasRotation() const { return Has(AnimationType::Rotation); }
    bool HasPosition() const { return Has(AnimationType::Position); }

   private:
    bool Has(AnimationType flag) const {
      return (static_cast<int32_t>(animationType) & static_cast<int32_t>(flag)) != 0;
    }
  };

  float produceTime = 0.0f;
  bool isAssistantWaitForEnd = false;
  RemoveItemsMode removeItemsMode = RemoveItemsMode::After;
  bool isSingleProduceSlot = false;
  std::vector<AnimatedPart> animatedParts;
  float removeItemDuration = 0.5f;
  std::vector<Engine::Ptr<Engine::ParticleSystem>> produceVfx;
  std::vector<Engine::Ptr<::Audio::AudioData>> produceLoopSfx;
  bool isSubscribed = false;
  Engine::Tweening::Sequence animationSequence;
  Engine::Ptr<::Audio::AudioPlayer> loopAudioPlayer;
  std::vector<Engine::Ptr<Item>> currentItemsInput;

  // The holder of the first input entry.
  ItemHolder* InputItemsHolder() const;
  // The single-slot mode expects a one-slot input holder.
  bool NeedSingleSlotAlert() const;

  // A loop count of -1 repeats the part for the whole process: process / iteration rounded to the
  // nearest integer, halves to the even neighbour.
  static int GetLoopsCount(int loopCount, float processTime, float iterationTime);

  void OnDisable() override;

  void TryToMoveItemsToMachine() override;
  void RemoveItem(ItemHolderBase* holder, Item* item) override;
  void SpawnOutput() override;

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;
  void ItemsSpawner_OnItemRemoved(ItemHolderBase* holder, Item* item) override;

  virtual void InteractableArea_OnEnterArea(Core::Characters::IInteractableObject* character);
  virtual void InteractableArea_OnExitArea(Core::Characters::IInteractableObject* character);

 private:
  void TryRemoveItems(RemoveItemsMode mode);
  void StartProduce();
  void PlayProduceAnimation();
  void PlayProduceVfx();
  void PlayProduceSfx();
  void StopProduceAnimation();
  void StopProduceVfx();
  void StopProduceSfx();
  void UpdateInteractions();
  void CompleteAssistantTask(const Engine::Ptr<Item>& item);
  void CompleteAllAssistantTask();
  void ReserveInputItemSlot();
  void UnreserveInputItemsSlot();
  void TryAnimatePartMovement(const AnimatedPart& part);
  void TryAnimatePartRotation(const AnimatedPart& part);
  void TryAnimatePartScale(const AnimatedPart& part);
  void AddToSequence(const AnimatedPart& part, const Engine::Tweening::Tween& tween);
  void EndOfProcess();

  Engine::Ptr<Core::Interactions::InteractableArea> subscribedArea_;
  Engine::Tweening::Tween endOfProcessCall_;
};

}  // namespace Core::Interactable
