#pragma once
// The clothing factory's dyeing machine: a white garment and its dye go in, the drum turns while the
// balloon pulses, and the dyed garment comes out. Its input slot stays blocked after each batch
// until the garment is taken or the player walks up with something it takes, so a full machine
// does not swallow the next garment.
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"

namespace Core::Characters {
class IInteractableObject;
}
namespace Core::Interactions {
class InteractableArea;
}

namespace Core::Locations::CF_ClothingFactory {

class CF_ClotherDyeing_ProduceMachine : public Core::Interactable::Recept_ProduceMachine {
 public:
  Engine::Ptr<Engine::Transform> rotatingMechanism;
  Engine::Ptr<Engine::Transform> ballon;
  float produceDuration = 0.0f;
  int iterationsCount = 4;
  Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Vector3 ballonScale{0.0f};
  Engine::Ptr<Engine::ParticleSystem> paintEffect;
  std::vector<Engine::Ptr<::Audio::AudioData>> processSFX;
  std::vector<Engine::Ptr<::Audio::AudioData>> paintSFX;

  Engine::Ptr<::Audio::AudioPlayer> processLoop;
  Engine::Ptr<::Audio::AudioPlayer> paintLoop;
  bool isSubscribed = false;
  Engine::Tweening::Sequence shakeSequence;

  // The holder of the first input.
  ItemHolder* InputItemsHolder() const;
  bool IsDyeing() const { return rotation_.IsActive(); }

  void TryToMoveItemsToMachine() override;
  void RemoveItem(ItemHolderBase* holder, Item* item) override;

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;
  void ItemsHolder_OnLastItemRemoved(ItemHolderBase* holder, Item* item) override;
  void ItemsSpawner_OnItemRemoved(ItemHolderBase* holder, Item* item) override;

  virtual void InteractableArea_OnEnterArea(Core::Characters::IInteractableObject* character);
  virtual void InteractableArea_OnExitArea(Core::Characters::IInteractableObject* character);

 private:
  void ReserveInputSlot();
  void ClearInputReservation();
  void EndBatch();
  void StopLoops();

  Engine::Tweening::Tween rotation_;
  Engine::Ptr<Core::Interactions::InteractableArea> subscribedArea_;
};

}  // namespace Core::Locations::CF_ClothingFactory
