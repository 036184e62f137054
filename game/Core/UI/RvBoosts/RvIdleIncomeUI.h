#pragma once
// The idle-income offer: the money waiting and the bonus a video adds, a video button, a gem button
// once the shop is open, and close. Shown, it keeps the hero still; it answers its callback true
// once the reward is earned and false when closed, and stays for the next show until its provider
// removes the offer.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Infrastructure::Services {
class GameFactory;
}

namespace Core::UI {

class RvIdleIncomeUI : public Engine::Behaviour,
                       public Foundation::IConfigurableUIElement,
                       public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr const char* kPlacement = "rew_idle_income";

  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Button> applyButton;
  Engine::Ptr<Engine::UI::Button> gemApplyButton;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Foundation::UIConfig config;
  Engine::Ptr<Engine::UI::Text> incomeText;
  Engine::Ptr<Engine::UI::Text> bonusIncomeText;
  Engine::Ptr<Engine::GameObject> bonusIncomeTextPanel;
  std::string bonusIncomeTextFormat = "+{0}";
  // Played on the player when the reward is granted; the copy returns itself to its pool.
  Engine::Template pickupParticle;

  std::function<void(bool)> onRvCallback;
  uint64_t moneyAmount = 0;
  uint64_t bonusMoneyAmount = 0;
  Engine::Vector3 rvButtonSavedPosition{0.0f};
  bool isDisplayed = false;
  ::Infrastructure::Services::GameFactory* gameFactory = nullptr;

  const Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;
  void ManualAwake() override;

  void Init(uint64_t money, uint64_t bonus, std::function<void(bool)> callback);
  void Show();
  void Hide();
  void Interrupted() { Hide(); }

  void ApplyButton_OnClick();
  void GemApplyButton_OnClick();
  void CloseButton_OnClick();

 private:
  // The grant: the pickup effect on the player, the callback, then popup and HUD button go.
  void ApplyButtonCallback(const std::function<void(bool)>& callback);
  static void Grant(const Engine::Ptr<RvIdleIncomeUI>& self, const std::function<void(bool)>& callback);
  void Redraw();
};

}  // namespace Core::UI
