#pragma once
// Tyre removal: an old tyre waits, hidden, at every wheel; each one taken off hides its wheel and
// counts. Assistants take the old tyres to a trash can; their tasks end as the trash cans destroy
// the tyres, also after the state has completed.
#include <vector>

#include "game/Core/Audio/AudioData.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTiresState.h"
#include "game/Core/Locations/General/TrashCan.h"

namespace Core::CarService {

class CarTiresRemoveState : public CarTiresState {
 public:
  Engine::Ptr<::Core::Interactable::TrashCan> trashCan;
  // Every trash can in the loaded scenes, found when the state starts.
  std::vector<Engine::Ptr<::Core::Interactable::TrashCan>> allTrashCans;
  std::vector<Engine::Ptr<::Audio::AudioData>> removeSounds;
  // The tyres taken off and not destroyed yet.
  std::vector<Engine::Ptr<Item>> removedItems;

  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;
  Engine::Transform* AssistantPoint() const override;

 protected:
  void Start() override;
  void OnDestroy() override;
  void Car_OnDespawn(Car* car) override;

 private:
  void ItemHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);
  void TrashCan_ItemDestroyed(Item* item);
  void StopListeningToHolders();
  ItemHolderBase* TrashHolder() const;

  std::vector<Engine::Ptr<ItemHolder>> listenedHolders_;
};

}  // namespace Core::CarService
