#pragma once
// The income-boost offer's HUD button with the multiplier on it. Where the boost has a popup a
// press opens it; otherwise the press asks for the video at once.
#include "engine/ui/Text.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"
#include "game/Core/UI/RvBoosts/RvOfferButtonBar.h"

namespace Core::UI {

class RvIncomeBoostButton : public RvOfferButtonBar {
 public:
  Engine::Ptr<Engine::UI::Text> incomeTextButton;
  // The localized sign with the multiplier after it ("x" and 2 make "x2").
  ::Core::Localization::SimpleFormatSet incomeLocalizationObject;
  Engine::Ptr<Engine::UI::Image> icon;

  void Init(float incomeMultiplier);

 private:
  void OnPressed();
};

}  // namespace Core::UI
