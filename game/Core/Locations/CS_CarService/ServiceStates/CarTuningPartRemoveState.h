#pragma once
// Tuning part removal: the old part waits, hidden, in a holder level with the car's part of the
// item's kind; whoever takes it hides that part and carries away an item that looks exactly like
// it (same mesh, same material).
#include "game/Core/Locations/CS_CarService/ServiceStates/CarHolderPartState.h"

namespace Core::CarService {

// `interactableAreaOffset` is applied once, from where the holder was authored.
class CarTuningPartRemoveState : public CarPartRemovalState<CarPartPointTaskState> {
 public:
  void Setup(Car* car) override;

 protected:
  void Awake() override;
  void Start() override;
  bool PlaceAt(Car* car) override;
  void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item) override;
  void LeaveHolder(Car* car) override;

 private:
  Engine::Vector3 authoredHolderPosition_{0.0f};
};

}  // namespace Core::CarService
