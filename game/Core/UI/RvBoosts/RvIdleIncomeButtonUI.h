#pragma once
// The idle-income offer's HUD button: it brings the closed offer back.
#include "game/Core/UI/RvBoosts/RvOfferButtonBar.h"

namespace Core::UI {

class RvIdleIncomeButtonUI : public RvOfferButtonBar {
 public:
  // A press queues the offer again and hides the button.
  void Init();
};

}  // namespace Core::UI
