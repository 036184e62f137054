#pragma once
// The speed-boost offer: the speed gain and the ride time, a video button, or an owned monowheel
// item in its place, a gem button once the shop is open, and close. It answers its callback true
// on success and nothing when closed; its provider destroys it when it hides.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::ConsumableItems {
class MonowheelConsumableItem;
}

namespace Core::UI {

class RvSpeedBoostUI : public Engine::Behaviour,
                       public Foundation::IConfigurableUIElement,
                       public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr const char* kPlacement = "rew_speed_boost";

  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Button> applyButton;
  Engine::Ptr<Engine::UI::Button> gemApplyButton;
  Engine::Ptr<Engine::UI::Button> itemApplyButton;
  Engine::Ptr<Engine::Transform> itemApplyButtonConsumableIconParent;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Foundation::UIConfig config;
  Engine::Ptr<Engine::UI::Text> speedText;
  std::string speedTextFormat = "{0}<size=-15>Move Speed</size>";
  Engine::Ptr<Engine::UI::Text> timerText;

  std::function<void(bool)> onRvCallback;
  Engine::Vector3 rvButtonSavedPosition{0.0f};
  bool isDisplayed = false;
  float speedMultiplier = 1.0f;
  float timerTime = 0.0f;
  ::Core::ConsumableItems::MonowheelConsumableItem* monoWheel_ConsumableItem = nullptr;

  const Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;
  void ManualAwake() override;

  void Init(float speed, float seconds, std::function<void(bool)> callback);
  void Show();
  void Hide();
  void Interrupted() { Hide(); }

  void ApplyButton_OnClick();
  void GemApplyButton_OnClick();
  void ItemApplyButton_OnClick();
  void CloseButton_OnClick();

 private:
  static void Grant(const std::function<void(bool)>& callback);
  void FindOwnedItem();
  void Redraw();
  void SetupButtons();
};

}  // namespace Core::UI
