#pragma once
// Spoiler fitting by the player (no assistant is sent): the car arrives without its tuning parts,
// and the spoiler brought to the holder by the car's spoiler shows the car's spoiler part.
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarPartState.h"

namespace Core::UI {
class ProgressBar;
}

namespace Core::CarService {

class CarSpoilerAddState : public CarPartState {
 public:
  Engine::Ptr<::Core::InteractableItems::ItemHolder> itemsHolder;
  Engine::Ptr<::Core::UI::ProgressBar> progressBar;
  Engine::Ptr<::ItemData> itemData;
  Engine::Vector3 interactableAreaOffset{0.0f, 0.0f, 1.0f};

  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Car_OnDespawn(Car* car) override;

 private:
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
};

}  // namespace Core::CarService
