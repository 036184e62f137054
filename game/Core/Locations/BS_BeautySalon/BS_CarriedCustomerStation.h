#pragma once
// A salon station that receives its customer by carrying: it accepts only customers of its own
// treatment, lays the delivered customer on its couch, runs its chain and asks carriers for the
// next customer once the chain is done. The customer gets up at the end and walks on 1.1 s later.
#include <vector>

#include "engine/tween/Tween.h"
#include "game/Core/Interactable/TransferableCharacter_ChainInteractablePlace.h"
#include "game/Core/InteractableItems/ItemType.h"

namespace Core::InteractableItems {
class ItemActorTypeActionHelper;
}

namespace Core::Interactable {

class LieTable;

class BS_CarriedCustomerStation : public TransferableCharacter_ChainInteractablePlace {
 public:
  // From getting up to walking on.
  static constexpr float kLeaveDelay = 1.1f;

  Engine::Ptr<LieTable> lieTable;
  Engine::Ptr<Core::InteractableItems::ItemActorTypeActionHelper> itemActorTypeActionHelper;

  // The treatment this station performs; None without its tag.
  ItemType WorkActorType() const;
  // "A customer of this station's treatment is wanted here."
  ItemsCarrierTask CarrierTask();
  // The customer got up and found no room ahead; it keeps the station until a next place has some.
  bool IsWaitingToLeave() const { return waitingToLeave_; }

  void SetReserved() override;
  void LeaveActor() override;
  void CompleteInteractionChain() override;
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  void CharactersItemsProvider_OnInteractionStart(Character* character, ItemHolderBase* fromHolder,
                                                  ItemHolderBase* toHolder) override;
  void CharactersItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item) override;
  void CharactersItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;

 protected:
  // The massage table tells carriers before the customer enters, the solarium after.
  virtual bool AnnouncesDeliveryBeforeEntering() const = 0;
  // The massage table waits on real time, the solarium on the game's scaled time.
  virtual bool LeavesOnRealTime() const = 0;
  // The massage table asks for a customer only while it runs no chain.
  virtual bool AsksWhilePerforming() const = 0;

  void Awake() override;
  void OnDestroy() override;
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override;
  void NextPlace_OnSlotAvailable(InteractablePlace* place) override;
  virtual void UpgradableStuff_OnStuffDisplayed(bool displayed);

 private:
  void StopListeningToStuff();
  void SendLeavingCustomer();

  Engine::Ptr<Core::UpgradableStuff> listenedStuff_;
  Engine::Tweening::Tween leaveCall_;
  bool waitingToLeave_ = false;
};

}  // namespace Core::Interactable
