#pragma once
// The money pile a place pays on. Each payment is split into bills; flying them onto the pile's
// free positions is the pile's presentation, the split and the total are what callers rely on.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Core::Income {

class IncomeHolder : public Engine::Behaviour {
 public:
  // Bills per payment when a caller passes a count below 1.
  int billsCount = 5;

  // An amount of 0 lays out nothing. The remainder of the split goes onto one random bill.
  virtual void AddIncome(uint64_t incomeAmount, const Engine::Vector3& spawnPoint, int billCount);

  uint64_t TotalIncome() const { return totalIncome; }
  // The bills of every payment so far, in the order they were laid out.
  const std::vector<uint64_t>& Bills() const { return bills; }
  const Engine::Vector3& LastSpawnPoint() const { return lastSpawnPoint; }

 private:
  uint64_t totalIncome = 0;
  std::vector<uint64_t> bills;
  Engine::Vector3 lastSpawnPoint{0.0f};
};

}  // namespace Core::Income
