#pragma once
// The cinema's soda fountain: an empty cup put in is filled (the jet grows, the drink rises in the
// machine's own cup, the jet moves away) and a full drink comes out. While a drink waits, the input
// slot stays reserved so carriers bring no more cups; taking the drink, or the hero stepping up to
// the empty input, frees it.
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Interactable {

class CN_SodaProduceMachine : public Recept_ProduceMachine {
 public:
  Engine::Ptr<Engine::Transform> fountain;
  Engine::Ptr<Engine::Transform> sodaCup;
  Engine::Ptr<Engine::Transform> sodaCupFill;
  std::vector<Engine::Ptr<::Audio::AudioData>> fillSounds;
  float fillDuration = 0.0f;
  float processDuration = 0.0f;
  float releaseDuration = 0.0f;
  Engine::Vector3 endLocalPosition{0.0f};
  Engine::Vector3 sodaFillEndLocalPosition{0.0f};
  Engine::Vector3 sodaFillEndLocalScale{0.0f};

  // The holder of the first input.
  ItemHolder* InputItemsHolder() const;

  void Awake() override;
  void TryToMoveItemsToMachine() override;
  // Consumed cups go straight back to their pool: the cup was already hidden in the machine.
  void RemoveItem(ItemHolderBase* holder, Item* item) override;

  // Blocks the first input slot; a slot holding a cup keeps it.
  void ReserveSlot();
  // Frees the first input slot, only once the input is empty.
  void UnreserveSlot();

  bool IsFilling() const { return fillSequence_.IsActive(); }

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
  void ItemsSpawner_OnItemRemoved(ItemHolderBase* holder, Item* item) override;
  void ProduceAnimation(std::function<void()> endCallback);

  virtual void InputArea_OnEnterArea(Core::Characters::IInteractableObject* character);
  virtual void InputArea_OnExitArea(Core::Characters::IInteractableObject* character);

 private:
  Engine::Vector3 fountainStartPosition_{0.0f};
  Engine::Vector3 fountainStartScale_{1.0f};
  Engine::Vector3 fillStartPosition_{0.0f};
  Engine::Vector3 fillStartScale_{1.0f};
  Engine::Tweening::Sequence fillSequence_;
  Engine::Ptr<Core::Interactions::InteractableArea> inputArea_;
};

}  // namespace Core::Interactable
