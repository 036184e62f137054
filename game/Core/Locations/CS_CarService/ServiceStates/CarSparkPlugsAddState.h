#pragma once
// Spark plugs: one to three plugs brought to a holder by the engine, counted on a bar; the state
// exits when the last plug starts its transfer and completes a delay later.
#include <vector>

#include "game/Core/Audio/AudioData.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarHolderPartState.h"
#include "game/Core/UI/ProgressBar/ProgressBarCounter.h"

namespace Core::CarService {

class CarSparkPlugsAddState : public CarPartDeliveryState<::Core::UI::ProgressBarCounter, CarPartPointTaskState> {
 public:
  // The plug count is drawn from x included to y excluded.
  Engine::Vector2Int randomInteractionsCount{1, 4};
  int maxInteractionCount = 0;
  int interactionCount = 0;
  float fillProgressBarTime = 0.25f;
  std::vector<Engine::Ptr<::Audio::AudioData>> plugsSounds;
  Engine::Vector3 soundSpawnPosition{0.0f};

  CarSparkPlugsAddState() : CarPartDeliveryState(Startup{}) { delayToCompleteEvent = 1.0f; }

  void Setup(Car* car) override;

 protected:
  void ShowBar() override;
  bool PlaceAt(Car* car) override;
  void AwaitItem() override;
  void ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item) override;
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;
  void LeaveHolder(Car* car) override;
};

}  // namespace Core::CarService
