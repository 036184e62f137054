#pragma once
// The beauty salon's undressing spot: a customer sent here draws the treatment it wants, changes
// into the salon outfit at the front and then waits to be carried to a free station of that
// treatment. Carriers are woken once the change is over.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/Core/Locations/BS_BeautySalon/CarriedCustomerSpot.h"
#include "game/Core/Locations/BS_BeautySalon/DressChangeSpot.h"

namespace Core::Generation {
class ItemData_WeightedGenerator;
}
namespace Core::Characters::Actors::Helpers {
class BS_ActorHelper;
}

namespace Core::Interactable {

class BS_UndressingSpot : public CarriedCustomerSpot<DressChangeSpot> {
 public:
  // The icon shown for a treatment.
  struct ActionTypeVisualPart {
    ItemType actorActionType = ItemType::None;
    std::shared_ptr<Engine::Rendering::Sprite> sprite;
  };
  // The sprite of the first entry for the type; none without one.
  static std::shared_ptr<const Engine::Rendering::Sprite> SpriteFor(const std::vector<ActionTypeVisualPart>& settings,
                                                                    ItemType type);

  Engine::Ptr<Core::Generation::ItemData_WeightedGenerator> actorTypeGenerator;
  std::vector<ActionTypeVisualPart> visualSettings;
  // The treatment drawn at the latest reservation.
  ItemType characterNeedAction = ItemType::None;
  // The helper of the latest reserving customer, even when it had none.
  Engine::Ptr<Core::Characters::Actors::Helpers::BS_ActorHelper> workActorHelper;

  // A customer at the front, a free station of the treatment of the customer the pick-up point
  // hands over and no service running; without a station the bar turns red with the text.
  bool IsInteractionAvailable() override;
  Engine::RoutineHandle ChangeDress(Actor* actor) override;
  // The customer leaves by being carried.
  void LeaveDressChangedActor() override {}

 protected:
  void NextPlace_OnSlotAvailable(InteractablePlace* place) override;
  void ActorsHolder_OnActorReserve(ActorSlot* slot, Actor* actor) override;
  Core::Characters::Actors::Helpers::ItemActorHelper* WorkHelper() const override;
  bool HidesShadow() const override { return true; }

 private:
  Engine::Routine UndressRoutine(Engine::Ptr<Actor> actor);
};

}  // namespace Core::Interactable
