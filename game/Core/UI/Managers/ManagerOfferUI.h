#pragma once
// The manager offer: the portrait, a get button for a temporary hire (free the first time, else
// with an owned manager item, else for a rewarded video) with the work time it gives, a purchase
// button for the permanent manager with its price, and close. Each answer goes to the selection
// callback; the window then hides through its provider.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Characters/Actors/ManagerSpawner.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

class ManagerData;
namespace Core::ConsumableItems {
class ManagerConsumableItem;
}
namespace Core::UI::Managers {
class ManagerIconUIBase;
}

namespace Core::UI::Managers {

class ManagerOfferUI : public Engine::Behaviour,
                       public ::Core::UI::Foundation::IConfigurableUIElement,
                       public ::Infrastructure::IManualAwakeOwner {
 public:
  using ManagerType = ::Core::Spawners::ManagerSpawner::ManagerType;
  using SelectedCallback = std::function<void(ManagerType, ::Core::ConsumableItems::ManagerConsumableItem*, bool)>;
  static constexpr const char* kPlacement = "rew_temporary_manager";

  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::Transform> managerImageParrent;
  Engine::Ptr<Engine::UI::Text> infoText;
  float middleShowTime = 0.5f;
  // The temporary hire's button and the face it shows ("free", "video" or the item) with the time.
  Engine::Ptr<Engine::UI::Button> freeGetButton;
  Engine::Ptr<Engine::UI::Text> freeGetButtonFace;
  Engine::Ptr<Engine::UI::Text> workTimeText;
  Engine::Ptr<Engine::UI::Button> iapGetButton;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Engine::Ptr<Engine::UI::Text> priceText;
  ::Core::UI::Foundation::UIConfig config;

  std::string infoTextValue;
  Engine::Ptr<::ManagerData> managerData;
  ::Core::ConsumableItems::ManagerConsumableItem* useManagerItem = nullptr;
  bool isFreeManager = false;
  SelectedCallback onSelectedCallback;
  Engine::Ptr<ManagerIconUIBase> spawnedManagerIcon;

  const ::Core::UI::Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;
  void ManualAwake() override;

  void Init(SelectedCallback callback, ::ManagerData* data, ::Core::ConsumableItems::ManagerConsumableItem* item,
            bool isFree);
  void Show();
  void Hide();
  void Interrupted() { Hide(); }
  bool IsShown() const { return isShown_; }

  void OnApplyButtonPressed();
  void OnIAPApplyButtonPressed();
  void OnCloseButtonPressed();

 private:
  void Redraw();
  void UpdateProductPrice();

  bool isShown_ = false;
};

}  // namespace Core::UI::Managers
