#pragma once
// A waiting spot whose customers become carryable items of a treatment: the treatment follows
// from the customer's own kind, and the player may pick a customer up only while a station of
// that customer's treatment ahead has room. Carriers are woken as each customer is routed here.
#include <vector>

#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Locations/BS_BeautySalon/BS_UndressingSpot.h"
#include "game/Core/Locations/BS_BeautySalon/CarriedCustomerSpot.h"

namespace Core::Interactable {

class ActorToItemGeneratorSpot : public CarriedCustomerSpot<InteractablePlace> {
 public:
  using ActionTypeVisualPart = BS_UndressingSpot::ActionTypeVisualPart;

  // A customer's own kind and the treatment it gets; an InputType of Any is the default.
  struct GeneratorNode {
    ItemType InputType = ItemType::None;
    ItemType OutputType = ItemType::None;
  };

  std::vector<GeneratorNode> nodes;
  std::vector<ActionTypeVisualPart> visualSettings;
  // The helper of the customer that reserved a slot last.
  Engine::Ptr<Core::Characters::Actors::Helpers::ItemActorHelper> workActorHelper;

  // The treatment for the customer: its own kind's node, else the Any node's; None without either.
  ItemType GetOutputItemType(const Actor* actor) const { return OutputTypeFor(nodes, actor); }
  // The same lookup over any list of nodes.
  static ItemType OutputTypeFor(const std::vector<GeneratorNode>& nodes, const Actor* actor);
  // Shows the treatment's icon on the latest reserving customer and the spot, and gives the type
  // to that customer's item.
  void GenerateItem(ItemType type);

  bool IsInteractionAvailable() override;

 protected:
  void NextPlace_OnSlotAvailable(InteractablePlace* place) override;
  void ActorsHolder_OnActorReserve(ActorSlot* slot, Actor* actor) override;
  Core::Characters::Actors::Helpers::ItemActorHelper* WorkHelper() const override { return workActorHelper.get(); }
  bool HidesShadow() const override { return false; }

 private:
  // The carried item of the customer that reserved a slot last.
  Engine::Ptr<Core::InteractableItems::Tools::TransferableCharacter> workItem_;
};

}  // namespace Core::Interactable
