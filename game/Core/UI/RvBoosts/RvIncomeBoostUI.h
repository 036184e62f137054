#pragma once
// The income-boost offer: a video button, a gem button once the shop is open, and close. It
// answers its callback true once the boost is earned and false when closed, and stays for the
// next show until its provider removes the offer.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {

class RvIncomeBoostUI : public Engine::Behaviour,
                        public Foundation::IConfigurableUIElement,
                        public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr const char* kPlacement = "rew_income_boost";

  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Button> applyButton;
  Engine::Ptr<Engine::UI::Button> gemApplyButton;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Foundation::UIConfig config;

  std::function<void(bool)> onRvCallback;
  Engine::Vector3 rvButtonSavedPosition{0.0f};

  const Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;
  void ManualAwake() override;

  void Init(std::function<void(bool)> callback);
  void Show();
  void Hide();
  void Interrupted() { Hide(); }
  // What the video button does; the HUD button uses it directly where the boost has no popup.
  void Apply();

  void GemApplyButton_OnClick();
  void CloseButton_OnClick();

 private:
  static void Grant(const std::function<void(bool)>& callback);
};

}  // namespace Core::UI
