#pragma once
// What the level-up choices leave in the player's saves: a record per settled level, and the
// bonuses kept in their stats' records.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/PreferenceStore.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifierBase.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"

namespace PlayTest {

inline nlohmann::json SavedJson(const Engine::PreferenceStore& store, const std::string& key) {
  if (!store.HasKey(key)) return nlohmann::json::object();
  return nlohmann::json::parse(store.GetString(key), nullptr, false);
}

// The settled levels as (level index, slot) pairs.
inline std::vector<std::pair<int, int>> LevelChoiceRecords(const Engine::PreferenceStore& store) {
  std::vector<std::pair<int, int>> records;
  for (const auto& r : SavedJson(store, "level_modifiers_data").value("selectedModifiers", nlohmann::json::array()))
    records.emplace_back(r.value("level", -1), r.value("selectedModifier", -1));
  return records;
}

// How many copies of the bonus's modifier its stat's record holds.
inline int SavedBonusCopies(const Engine::PreferenceStore& store, const Core::StatsSystem::LevelModifiers::LevelModifierBase& bonus) {
  int copies = 0;
  for (const auto& m : SavedJson(store, bonus.addToStat->uniqueId).value("modifierData", nlohmann::json::array()))
    copies += m.value("uniqueID", "") == bonus.modifierToAdd->uniqueID;
  return copies;
}

}  // namespace PlayTest
