#pragma once
// The idle-income offer: the money waiting and the bonus a video adds, a video button, a gem button
// once the shop is open, and close. Shown, it keeps the hero still; it answers its callback true
// once the reward is earned and false when closed, and stays for the next show until its provider
// removes the offer.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/RvBoosts/RvRewardPopup.h"

namespace Infrastructure::Services {
class GameFactory;
}

namespace Core::UI {

class RvIdleIncomeUI : public RvRewardPopup {
 public:
  static constexpr const char* kPlacement = "rew_idle_income";

  Engine::Ptr<Engine::UI::Text> incomeText;
  Engine::Ptr<Engine::UI::Text> bonusIncomeText;
  Engine::Ptr<Engine::GameObject> bonusIncomeTextPanel;
  std::string bonusIncomeTextFormat = "+{0}";
  // Played on the player when the reward is granted; the copy returns itself to its pool.
  Engine::Template pickupParticle;

  std::function<void(bool)> onRvCallback;
  bool isDisplayed = false;
  ::Infrastructure::Services::GameFactory* gameFactory = nullptr;

  void ManualAwake() override;

  void Init(uint64_t money, uint64_t bonus, std::function<void(bool)> callback);
  void Show();
  void Hide();
  void Interrupted() { Hide(); }

  void ApplyButton_OnClick() override;
  void GemApplyButton_OnClick() override;
  void CloseButton_OnClick() override;

 private:
  // The grant: the pickup effect on the player, the callback, then popup and HUD button go.
  void ApplyButtonCallback(const std::function<void(bool)>& callback);
  static void Grant(const Engine::Ptr<RvIdleIncomeUI>& self, const std::function<void(bool)>& callback);
  void Redraw();
};

}  // namespace Core::UI
