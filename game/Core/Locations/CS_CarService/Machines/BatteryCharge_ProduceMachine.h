#pragma once
// The battery charger: an old battery goes in, a charged one comes out after `produceTime` of game
// time. Its bar waits with the input's icon and the down arrow, and fills with the output's icon
// and the up arrow while it charges.
#include "engine/core/GameObject.h"
#include "game/Core/Locations/CS_CarService/Machines/CarService_ProduceMachine.h"

class BatteryCharge_ProduceMachine : public ::Core::CarService::CarService_ProduceMachine {
 public:
  Engine::Ptr<Engine::GameObject> arrowDown;
  Engine::Ptr<Engine::GameObject> arrowUp;
  Engine::Vector3 animatedObjectStartScale{1.0f};
  bool isSubscribed = false;
  // The item of the first input part.
  const ItemData* inputItemData = nullptr;

  void Awake() override;
  void OnDisable() override;
  void SpawnOutput() override;
  void CheckToHideBars() override;
  void CheckToShowBars() override;

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
  bool IsRealTimeProduction() const override { return false; }
  ItemType CompletedInputKind() const override { return inputItemData ? inputItemData->type : ItemType::None; }
  void PlayProduceAnimation() override;
  void StopProduceAnimation() override;
};
