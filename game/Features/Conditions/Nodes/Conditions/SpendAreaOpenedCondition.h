#pragma once
// Holds while the named spend area is open by its saved record, read afresh at every check.
#include <optional>
#include <string>

#include "game/Core/Businesses/SpendArea.h"
#include "game/Features/Conditions/Nodes/ConditionNodeBase.h"

namespace Core {

class SpendAreaOpenedCondition : public ConditionNodeBase {
 public:
  std::string showAfterAreaUniqueID;
  Businesses::SpendAreaData* showAfterArea = nullptr;
  Businesses::SpendArea::SaveData targetSpendAreaSaveData;

  const std::string& ShowAfterAreaUniqueID() const { return showAfterAreaUniqueID; }
  void SetShowAfterAreaUniqueID(const std::string& id) { showAfterAreaUniqueID = id; }

  // False for an id the catalogue lacks; that is logged once per id, not at every check.
  bool CheckCondition() override;

  // Open when fully paid, or when paid in part and switched off (the area has been built).
  static bool IsOpen(const Businesses::SpendAreaData& area, const Businesses::SpendArea::SaveData& save);
  // The area's record by its id; a missing key reads as unpaid.
  static Businesses::SpendArea::SaveData LoadAreaSave(const std::string& areaUniqueID);

 private:
  std::optional<std::string> missingAreaID;
};

}  // namespace Core
