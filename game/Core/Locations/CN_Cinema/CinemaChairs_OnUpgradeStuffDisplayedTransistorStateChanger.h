#pragma once
// The gates of the cinema's chairs follow the chairs' level and style, except at a chair whose
// place is running a chain: a seated customer keeps the gate it sat down with.
#include "game/Core/Interactable/InteractionBehavior/OnUpgradeStuffDisplayedTransistorStateChanger.h"

namespace Core::Interactable::InteractionBehavior {

class CinemaChairs_OnUpgradeStuffDisplayedTransistorStateChanger : public OnUpgradeStuffDisplayedTransistorStateChanger {
 protected:
  void UpgradableStuff_OnStuffDisplayed(bool displayed) override;
};

}  // namespace Core::Interactable::InteractionBehavior
