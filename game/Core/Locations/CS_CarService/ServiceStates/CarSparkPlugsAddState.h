#pragma once
// Spark plugs: one to three plugs brought to a holder by the engine, counted on a bar; the state
// exits when the last plug starts its transfer and completes a delay later.
#include <vector>

#include "game/Core/Audio/AudioData.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarPartState.h"

namespace Core::UI {
class ProgressBarCounter;
}

namespace Core::CarService {

class CarSparkPlugsAddState : public CarPartTaskState {
 public:
  Engine::Ptr<::Core::InteractableItems::ItemHolder> itemsHolder;
  Engine::Ptr<::Core::UI::ProgressBarCounter> progressBar;
  Engine::Ptr<::ItemData> itemData;
  Engine::Vector3 interactableAreaOffset{0.0f, 0.0f, 1.0f};
  // The plug count is drawn from x included to y excluded.
  Engine::Vector2Int randomInteractionsCount{1, 4};
  int maxInteractionCount = 0;
  int interactionCount = 0;
  float fillProgressBarTime = 0.25f;
  std::vector<Engine::Ptr<::Audio::AudioData>> plugsSounds;
  Engine::Vector3 soundSpawnPosition{0.0f};
  Engine::Ptr<Engine::Transform> assistantPoint;

  CarSparkPlugsAddState() { delayToCompleteEvent = 1.0f; }

  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item);
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  ::ItemType Kind() const { return itemData ? itemData->Type() : ::ItemType::None; }
};

}  // namespace Core::CarService
