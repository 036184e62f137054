#pragma once
// Waits until enough items of one kind are in its holder at the bay: the player brings them in
// by hand, assistants through one carry task per missing item, and a counter shows how many are
// there. The items stay in the holder (a later state such as the paint booth uses them up).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarServiceState.h"

namespace Core::UI {
class ProgressBarCounter;
}

namespace Core::CarService {

class CarNeedManyItemsState : public CarServiceState, public virtual ::Core::Interactions::INeedInteraction_Item {
 public:
  using ItemsCarrierTask = ::Core::Characters::Assistants::ItemsCarrierTask;
  using ItemHolderBase = ::Core::InteractableItems::ItemHolderBase;

  StateEvent onStateStart;
  StateEvent onStateComplete;
  bool isUsedItemGenerator = true;
  Engine::Ptr<::Core::InteractableItems::ItemHolder> itemsHolder;
  Engine::Ptr<::Core::Generation::ItemData_WeightedGenerator> itemType_WeightedGenerator;
  Engine::Ptr<::ItemData> itemData;
  int needItemsCount = 1;
  Engine::Ptr<::Core::UI::ProgressBarCounter> progressBar;
  float fillProgressBarTime = 0.25f;
  float delayToCompleteEvent = 1.0f;
  Engine::Ptr<Car> currentCar;
  std::vector<ItemsCarrierTask> itemsCarrierTasks;
  // Items delivered since the state was entered, and how many were missing then.
  int interactionCount = 0;
  int maxInteractionCount = 0;
  Engine::Ptr<Engine::Transform> assistantPoint;
  // Drawn once when the component starts: every car this state serves wants the same kind.
  Engine::Ptr<::ItemData> needItem;

  // Never raised: nothing happens at this state's start that a listener needs.
  StateEvent& OnStateStart() override { return onStateStart; }
  StateEvent& OnStateComplete() override { return onStateComplete; }
  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;

  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }

  // Items of the wanted kind in the holder.
  int CurrentItemsCount() const;
  void HideProgressBar();
  // Editor fill: the holder and the counter bar from the children.
  void OnValidate();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, ItemHolderBase::Item* item);
  void Listen(bool on);
  ::ItemType NeedType() const { return needItem ? needItem->Type() : ::ItemType::None; }

  Engine::Tweening::Tween completeCall_;
  bool listening_ = false;
  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
};

}  // namespace Core::CarService
