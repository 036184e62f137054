#pragma once
// The income-boost offer's HUD button with the multiplier on it. Where the boost has a popup a
// press opens it; otherwise the press asks for the video at once.
#include <string>

#include "engine/ui/Text.h"
#include "game/Core/UI/RvBoosts/RvOfferButtonBar.h"

namespace Core::UI {

class RvIncomeBoostButton : public RvOfferButtonBar {
 public:
  Engine::Ptr<Engine::UI::Text> incomeTextButton;
  std::string incomeTextFormat = "x{0}";
  Engine::Ptr<Engine::UI::Image> icon;

  void Init(float incomeMultiplier);

 private:
  void OnPressed();
};

}  // namespace Core::UI
