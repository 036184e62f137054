#include "game/Core/Businesses/TargetSpendArea.h"

#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/SpendAreaData.h"

namespace Core::Businesses {

bool TargetSpendAreaService::IsCompleteTargetSpendArea() const {
  if (!showAfterArea) return false;
  const auto& saved = targetSpendAreaSaveData;
  return saved.spentValue >= showAfterArea->openCost || (saved.spentValue > 0 && !saved.isEnabled);
}

void TargetSpendAreaService::FindTargetSpendArea(const std::string& areaID) {
  showAfterArea = areaID.empty() ? nullptr : AllSpendAreaData::GetSpendAreaData(areaID);
}

bool TargetSpendAreaService::IsTargetSpendArea(const SpendArea* area) const {
  return area && area->Data() && showAfterArea && area->Data()->uniqueID == showAfterArea->uniqueID;
}

}  // namespace Core::Businesses
