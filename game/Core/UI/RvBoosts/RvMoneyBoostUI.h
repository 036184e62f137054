#pragma once
// The money-boost offer: the base amount and the bonus, a video button, a gem button once the
// shop is open, and close. It answers its callback true once the reward is earned, false when
// closed, and is destroyed by its provider either way.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/RvBoosts/RvRewardPopup.h"

namespace Core::UI {

class RvMoneyBoostUI : public RvRewardPopup {
 public:
  static constexpr const char* kPlacement = "rew_money_boost";

  Engine::Ptr<Engine::UI::Text> moneyText;
  Engine::Ptr<Engine::UI::Text> bonusMoneyText;
  Engine::Ptr<Engine::GameObject> bonusMoneyTextPanel;
  std::string bonusMoneyTextFormat = "+{0}";

  std::function<void(bool)> rvCallback;

  void Init(uint64_t money, uint64_t bonus, std::function<void(bool)> callback);
  void Show();
  void Hide();
  void Interrupted();
  bool IsShown() const { return content && content->activeSelf(); }

  void ApplyButton_OnClick() override;
  void GemApplyButton_OnClick() override;
  void CloseButton_OnClick() override;

 private:
  static void Grant(const std::function<void(bool)>& callback);
  void Redraw();
};

}  // namespace Core::UI
