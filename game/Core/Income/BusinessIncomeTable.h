#pragma once
// A business's idle-income upgrade table: row n applies at income level n. No rows: no idle income.
#include <cstdint>
#include <vector>

#include "engine/core/DataAsset.h"

namespace Core::Income {

struct BusinessIncomeUpgradeData {
  int level = 1;
  uint64_t upgradeCost = 0;
  uint64_t incomePerHour = 0;
  uint64_t maxIncomeValue = 0;
};

class BusinessIncomeTable : public Engine::DataAsset {
 public:
  std::vector<BusinessIncomeUpgradeData> data;

  // The row at position level - 1; none outside the table.
  const BusinessIncomeUpgradeData* GetIncomeLevelData(int level) const {
    if (level < 1 || static_cast<size_t>(level) > data.size()) return nullptr;
    return &data[static_cast<size_t>(level) - 1];
  }
  // Renumbers the rows 1 to n in list order.
  void Validate() {
    for (size_t i = 0; i < data.size(); ++i) data[i].level = static_cast<int>(i) + 1;
  }
};

}  // namespace Core::Income
