#include "engine/core/Random.h"
#include "game/Core/Income/IncomeHolder.h"

namespace Core::Income {

void IncomeHolder::AddIncome(uint64_t incomeAmount, const Engine::Vector3& spawnPoint, int billCount) {
  if (incomeAmount == 0) return;
  const int count = billCount < 1 ? (billsCount < 1 ? 1 : billsCount) : billCount;
  const uint64_t each = incomeAmount / static_cast<uint64_t>(count);
  const uint64_t remainder = incomeAmount % static_cast<uint64_t>(count);
  const size_t first = bills.size();
  for (int i = 0; i < count; ++i) bills.push_back(each);
  if (remainder != 0) bills[first + static_cast<size_t>(Engine::Random::Range(0, count))] += remainder;
  totalIncome += incomeAmount;
  lastSpawnPoint = spawnPoint;
}

}  // namespace Core::Income
