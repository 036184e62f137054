#pragma once
// What a machine offers to a ProduceMachineGroup. Members with the Group lifecycle never start a
// cycle by themselves: the group tells them when (ManualStartProduce).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/GroupProduceMachineLifecycle.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/SmartCollection.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"

namespace Core::Interactable {

using SharedTweenCollection = SmartCollection<std::string, Engine::Tweening::Tween>;
using SharedSoundCollection = SmartCollection<std::string, Engine::Ptr<Audio::AudioPlayer>>;

class ISupportGroupProduceMachine : public virtual Interactions::INeedInteraction_Item {
 public:
  // The group's collections; shared so that they outlive whichever of group and members goes first.
  virtual const std::shared_ptr<SharedTweenCollection>& SharedTweens() const = 0;
  virtual const std::shared_ptr<SharedSoundCollection>& SharedSounds() const = 0;
  virtual GroupProduceMachineLifecycle Lifecycle() const = 0;
  // In order; the first is the main one.
  virtual std::vector<Engine::Ptr<Core::InteractableItems::ItemHolderBase>> InputHolders() const = 0;
  virtual bool IsActiveAndEnabled() const = 0;
  virtual bool IsBusy() const = 0;
  virtual bool IsFull() const = 0;
  virtual bool IsCanSpawn() const = 0;
  // Lifecycle() is Standard.
  virtual bool IsStandardLifecycle() const = 0;
  // Raised when the machine can take on work again.
  virtual Engine::Event<>& OnMachineIsFree() = 0;
  virtual void Initialize(std::shared_ptr<SharedTweenCollection> tweens, std::shared_ptr<SharedSoundCollection> sounds) = 0;
  virtual void ManualStartProduce() = 0;
  virtual bool TryGetReceptCarrierTasks(const ItemsCarrierTask& task, std::vector<ItemsCarrierTask>& tasks) = 0;
};

}  // namespace Core::Interactable
