#pragma once
// Tyre fitting: every wheel takes one new tyre, brought by the player or by assistants through the
// need-item places of the wheels; each fitted tyre gives its wheel the new look and counts.
#include <vector>

#include "game/Core/Audio/AudioData.h"
#include "game/Core/Interactions/NeedItemPlace.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTiresState.h"

namespace Core::CarService {

class CarTiresAddState : public CarTiresState {
 public:
  std::vector<Engine::Ptr<::Core::Interactions::NeedItemPlace>> needItemPlaces;
  std::vector<Engine::Ptr<::Audio::AudioData>> addSounds;

  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;
  // None: the tasks name the need-item places, which have their own points.
  Engine::Transform* AssistantPoint() const override { return nullptr; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item);
  void TireHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  void NeedItemPlace_OnNeed(ItemsCarrierTask task);
  void NeedItemPlace_OnComplete(ItemsCarrierTask task);
  void StopListeningToHolders();

  std::vector<Engine::Ptr<ItemHolder>> listenedHolders_;
};

}  // namespace Core::CarService
