#pragma once
// The salon's massage table: a carried customer of its treatment lies down for the table's chain.
// It asks for a customer only while idle and lets its customer walk on after real seconds.
#include "game/Core/Locations/BS_BeautySalon/BS_CarriedCustomerStation.h"

namespace Core::Interactable {

class BS_MassageTable : public BS_CarriedCustomerStation {
 protected:
  bool AnnouncesDeliveryBeforeEntering() const override { return true; }
  bool LeavesOnRealTime() const override { return true; }
  bool AsksWhilePerforming() const override { return false; }
};

}  // namespace Core::Interactable
