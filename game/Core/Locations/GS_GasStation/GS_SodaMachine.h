#pragma once
// The gas station's soda machine: it pours a soda for each customer, who drinks and walks on; the
// machine pays its income value when the customer leaves, at no worker's rate. Now and then it
// breaks as a customer arrives; the customer then waits for the player or an assistant to repair it
// with a timed interaction.
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactions/INeedInteraction.h"

namespace Core::Generation {
class Bool_WeightedGenerator;
}
namespace Core::InteractableItems::Other {
class SodaGlass;
}

namespace Core::Interactable {

class GS_SodaMachine : public InteractablePlace, public Interactions::INeedInteraction {
 public:
  using SodaGlass = ::Core::InteractableItems::Other::SodaGlass;

  // Drawn for every arriving customer: true breaks the machine.
  Engine::Ptr<Core::Generation::Bool_WeightedGenerator> broken_WeightedGenerator;
  // The pooled cup handed to the customer.
  Engine::Template sodaGlassTemplate;
  Engine::Ptr<Engine::Transform> sodaSpawnPoint;
  // Shakes while pouring.
  Engine::Ptr<Engine::Transform> sodaMachineBody;
  Engine::Vector3 shakeScale{0.0f};
  float shakeTime = 0.0f;
  // The pouring time, and again from the take animation to the cup in the hand.
  float takeDelay = 0.0f;
  // From the cup in the hand to walking on.
  float leaveDelay = 0.0f;
  // From the cup in the hand to the cup back in its pool.
  float itemDestroyDelay = 0.0f;
  Engine::Ptr<Engine::ParticleSystem> malfunctionVfx;
  Engine::Ptr<Engine::ParticleSystem> fluidFlowVfx;

  bool isWork = true;
  bool isActorWait = false;
  bool isBusy = false;

  // The served customer found no free slot ahead and waits at the front for one.
  bool IsWaitingToLeave() const { return isWaitingToLeave; }

  // The timed interaction is the repair: available while the machine is broken.
  bool IsInteractionAvailable() override { return !isWork; }
  void StartInteraction() override;
  // Stops at once, whoever still stands in the area; the progress made stays.
  void StopInteraction() override;
  void CompleteInteraction() override;
  void LeaveActor() override;
  Engine::Transform* AssistantPoint() const override { return InteractablePlace::AssistantPoint(); }

  // INeedInteraction
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return onInteractionNeed_; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return onInteractionComplete_; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override;

 protected:
  void OnDestroy() override;
  void ActorsHolder_OnFirstActorEnter(Actor* actor) override;
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override;
  void NextPlace_OnSlotAvailable(InteractablePlace* place) override;

 private:
  void Pour();
  void TakeCup(Engine::Ptr<Actor> actor, Engine::Ptr<SodaGlass> cup);
  bool Serves(const Engine::Ptr<Actor>& actor) const { return actor && currentActor.get() == actor.get(); }

  bool isWaitingToLeave = false;
  Engine::Tweening::Tween shakeTween;
  Engine::Event<InteractionAssistantTask> onInteractionNeed_;
  Engine::Event<InteractionAssistantTask> onInteractionComplete_;
};

}  // namespace Core::Interactable
