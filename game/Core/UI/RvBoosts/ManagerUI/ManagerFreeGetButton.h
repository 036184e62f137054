#pragma once
// The temporary hire's button: one of three faces (free, rewarded video, an owned manager item with
// its card) and the work time the hire gives.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerGetButtonBase.h"

class ManagerData;
namespace Core::ConsumableItems {
class ManagerConsumableItem;
}
namespace Core::UI::ConsumableItems {
class ConsumableItemUI;
}

namespace Core::UI::Managers {

class ManagerFreeGetButton : public ManagerGetButtonBase {
 public:
  static constexpr const char* kPlacement = "rew_temporary_manager";

  Engine::Ptr<Engine::UI::Button> getButton;
  Engine::Ptr<Engine::UI::Image> freeGetButton;
  Engine::Ptr<Engine::UI::Image> rvGetButton;
  Engine::Ptr<Engine::UI::Image> itemGetButton;
  Engine::Ptr<Engine::Transform> iconParent;
  Engine::Ptr<Engine::UI::Text> workTimeText;
  // Where the button enters and where it settles; either may be missing.
  Engine::Ptr<Engine::UI::RectTransform> centerPosition;
  Engine::Ptr<Engine::UI::RectTransform> myPosition;

  void Init() override;
  void Reinit(::ManagerData* managerData, ::Core::ConsumableItems::ManagerConsumableItem* item, bool isFree);
  void SetTime(float seconds);
  Engine::RoutineHandle Show() override;
  Engine::Routine Hide() override;

  // The item's card shown on the item face; none on the other faces.
  ::Core::UI::ConsumableItems::ConsumableItemUI* SpawnedItemIcon() const { return spawnedItemIcon_.get(); }

 private:
  Engine::Routine ShowRoutine();
  void ShowFace(Engine::UI::Image* face);

  Engine::Ptr<Engine::UI::RectTransform> rect_;
  Engine::RoutineHandle showRoutine_;
  Engine::Ptr<::Core::UI::ConsumableItems::ConsumableItemUI> spawnedItemIcon_;
  Engine::SubscriptionId click_ = 0;
};

}  // namespace Core::UI::Managers
