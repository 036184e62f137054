#include "game/Core/Generation/Helpers/WeightedRoll.h"

#include <algorithm>

namespace Core::Generation::WeightedRoll {

bool BuildRollTable(const std::vector<float>& weights, RollTable& table) {
  struct Copy {
    int index;
    float weight;
  };
  std::vector<Copy> copies;
  for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
    if (weights[i] > 0.0f) copies.push_back({i, weights[i]});
  }
  std::stable_sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.weight < b.weight; });
  table.indices.clear();
  table.cumulative.clear();
  if (copies.empty()) return false;

  float sum = 0.0f;
  for (const Copy& c : copies) sum = sum + c.weight;
  const float step = 100.0f / sum;
  float cumulative = 0.0f;
  for (const Copy& c : copies) {
    cumulative = cumulative + step * c.weight;
    table.indices.push_back(c.index);
    table.cumulative.push_back(cumulative);
  }
  return true;
}

int PickIndex(const RollTable& table, float roll) {
  if (table.indices.empty()) return 0;
  if (roll <= table.cumulative.front()) return table.indices.front();
  if (roll >= table.cumulative.back()) return table.indices.back();
  for (size_t k = 0; k < table.indices.size(); ++k) {
    if (0.0f <= roll && roll <= table.cumulative[k]) return table.indices[k];
  }
  return table.indices.back();
}

}  // namespace Core::Generation::WeightedRoll
