#pragma once
// The gas station's cashier: the player or an assistant serves the driver at the front for a
// timed while; the driver then walks back to his car, and the cashier takes the upgrade income of
// the pump that car stands at (its own income value when no pump matches).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactions/INeedInteraction.h"

namespace Core::Interactable {

class GasStationRegistry : public InteractablePlace, public Interactions::INeedInteraction {
 public:
  Engine::Ptr<Engine::Transform> assistantSlot;
  std::vector<::Audio::AudioKey> registrySounds;

  Engine::Transform* AssistantSlot() const { return assistantSlot.get(); }
  Engine::Transform* AssistantPoint() const override {
    return assistantSlot ? assistantSlot.get() : InteractablePlace::AssistantPoint();
  }

  void StartInteraction() override;
  bool IsInteractionAvailable() override;
  void CompleteInteraction() override;

  // INeedInteraction: declared for the assistants, never raised; the cashier publishes no need.
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return onInteractionNeed_; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return onInteractionComplete_; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override;

  // What the customer pays: the current upgrade income of the pump whose car seats him, else the
  // cashier's own income value.
  uint64_t IncomeFor(const Actor* customer) const;

 protected:
  void Awake() override;
  void InteractableArea_OnEnterArea(Character* character) override;
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override;
  void NextPlace_OnSlotAvailable(InteractablePlace* place) override;

 private:
  Engine::Event<InteractionAssistantTask> onInteractionNeed_;
  Engine::Event<InteractionAssistantTask> onInteractionComplete_;
};

}  // namespace Core::Interactable
