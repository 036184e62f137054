#pragma once
// What the car-service recipe machines share: one input slot that stays blocked while a finished
// part waits (unless the player walks up), a timed production with a pulsing object, particles and
// a looped sound, and the input's carry task completed when production ends rather than on arrival.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/Interactions/DoScalePreset.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::CarService {

class CarService_ProduceMachine : public ::Core::Interactable::Recept_ProduceMachine {
 public:
  float produceTime = 1.0f;
  Engine::Ptr<Engine::Transform> animatedObject;
  DoScalePreset<Engine::Tweening::Ease> scaleAnimPreset{Engine::Vector3(1.0f), false, 0.25f};
  Engine::Ptr<Engine::ParticleSystem> produceVfx;
  std::vector<Engine::Ptr<::Audio::AudioData>> produceLoopSfx;
  Engine::Ptr<::Audio::AudioPlayer> loopAudioPlayer;
  Engine::Tweening::Tween scaleTween;

  // The bar and the holder of the first input part.
  ::Core::UI::ProgressBar* ProgressBar() const;
  ItemHolder* InputItemsHolder() const;

  void TryToMoveItemsToMachine() override;

  void ReserveInputItemSlot();
  void UnreserveInputItemSlot();

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

  void ItemsHolder_OnLastItemRemoved(ItemHolderBase* holder, Item* item) override;
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;
  void ItemsSpawner_OnItemRemoved(ItemHolderBase* holder, Item* item) override;

  void InteractableArea_OnEnterArea(::Core::Characters::IInteractableObject* character);
  void InteractableArea_OnExitArea(::Core::Characters::IInteractableObject* character);

  // True: production ends on real time, whatever the game's time scale.
  virtual bool IsRealTimeProduction() const = 0;
  // The kind whose carry task production completes.
  virtual ItemType CompletedInputKind() const = 0;
  // Remembers what a newly arrived input needs for the output; nothing by default.
  virtual void OnInputArrived(Item* /*item*/) {}
  // The pulse as each machine starts and stops it.
  virtual void PlayProduceAnimation() = 0;
  virtual void StopProduceAnimation() = 0;

  // A looping yoyo scale of the animated object to the preset's scale, tied to this machine.
  Engine::Tweening::Tween MakePulse();
  void PlayProduceVfx();
  void StopProduceVfx();
  void PlayProduceSfx();
  void StopProduceSfx();

 private:
  void OnProduced();

  Engine::Ptr<::Core::Interactions::InteractableArea> subscribedArea_;
  Engine::Tweening::Tween produceCall_;
};

}  // namespace Core::CarService
