#pragma once
// Tuning part delivery: a holder level with the car's part of the item's kind takes one part,
// which shows that part on the car; the state completes a delay later.
#include "game/Core/Locations/CS_CarService/ServiceStates/CarHolderPartState.h"

namespace Core::CarService {

// `interactableAreaOffset` is applied once, from where the holder was authored.
class CarTuningPartAddState : public CarPartDeliveryState<::Core::UI::ProgressBar, CarPartPointTaskState> {
 public:
  CarTuningPartAddState() : CarPartDeliveryState(Startup{.deactivatesHolder = false}) {}

  void Setup(Car* car) override;

 protected:
  void Awake() override;
  void Start() override;
  bool PlaceAt(Car* car) override;
  void ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item) override;
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;

 private:
  Engine::Vector3 authoredHolderPosition_{0.0f};
};

}  // namespace Core::CarService
