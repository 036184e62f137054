#pragma once
// The weighted choice of a generator, split so that the intervals can be checked roll by roll:
// entries of weight 0 or below take no part; the rest, sorted by weight (stable), own consecutive
// intervals of 0..100 whose ends are the cumulative shares, computed in single precision.
#include <vector>

namespace Core::Generation::WeightedRoll {

struct RollTable {
  // Position in the generator's list of each positive entry, in ascending order of weight.
  std::vector<int> indices;
  // The upper end of each entry's interval; the last is 100 up to rounding.
  std::vector<float> cumulative;
};

// False when no weight is above 0 (the table is then empty).
bool BuildRollTable(const std::vector<float>& weights, RollTable& table);

// The list position that owns `roll`; the table must not be empty.
int PickIndex(const RollTable& table, float roll);

}  // namespace Core::Generation::WeightedRoll
