#pragma once
// A timed state that only a character carrying the right tool can work: anyone else in the area
// sees the warning and a red bar. The state asks assistants to bring the tool (a carry task with
// no target holder: the worker keeps it in hand), and the tool is used up when the work is done.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/ICharacter.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTimeInteractionState.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::Interactions {
class InteractableArea;
}
class MessageBar;
namespace Core::UI {
class ProgressBar;
}  // namespace Core::UI

namespace Core::CarService {

class CarWorkWithToolState : public CarTimeInteractionState, public virtual ::Core::Interactions::INeedInteraction_Item {
 public:
  using ItemsCarrierTask = ::Core::Characters::Assistants::ItemsCarrierTask;
  using Character = ::Core::Characters::IInteractableObject;

  // Whether the tool is drawn per car from the generator or is the fixed itemData.
  bool isUsedItemGenerator = true;
  Engine::Ptr<::Core::Generation::ItemData_WeightedGenerator> itemType_WeightedGenerator;
  Engine::Ptr<::ItemData> itemData;
  Engine::Ptr<::Core::UI::ProgressBar> progressBar;
  Engine::Ptr<::MessageBar> messageBar;
  // The warning shown to a character without the tool.
  ::Core::Localization::LocalizationTextFormatObjects localizationText;
  Engine::Ptr<::Core::Interactions::InteractableArea> interactableArea;
  Engine::Ptr<::Core::Characters::ICharacter> characterWithTool;
  // The first character that entered and has not left, with the tool or without.
  Engine::Ptr<::Core::Characters::ICharacter> characterWithoutTool;
  // The carry tasks published and not yet completed.
  std::vector<ItemsCarrierTask> itemsCarrierTasks;
  Engine::Ptr<Engine::Transform> assistantPoint;

  // The tool needed for the current car; none between cars.
  ::ItemData* NeedItem() const { return needItem_.get(); }
  void SetNeedItem(::ItemData* value) { needItem_ = value; }

  void EnterState(Car* car) override;
  void ExitState(Car* car) override;
  void StartInteraction() override;
  void StopInteraction() override;

  // INeedInteraction_Item
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }

  // Editor fill: missing area and bars are taken from the children.
  virtual void OnValidate();
  // True when the character carries the tool; shows or takes back the warning.
  virtual bool CheckTool(::Core::Characters::ICharacter* character);
  virtual void InteractableArea_OnEnterArea(Character* object);
  virtual void InteractableArea_OnExitArea(Character* object);

 protected:
  void Start() override;
  void OnDestroy() override;
  virtual void Subscribe();
  virtual void Unsubscribe();

 private:
  ItemsCarrierTask ToolTask();
  void ProgressChanged(float value);

  Engine::Ptr<::ItemData> needItem_;
  Engine::Ptr<::Core::Interactions::InteractableArea> subscribedArea_;
  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
};

}  // namespace Core::CarService
