#pragma once
// Every spend area of the game by id, so features that name an area in their remote data can
// resolve it.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Businesses {

class AllSpendAreaData : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  static inline AllSpendAreaData* Instance = nullptr;

  std::unordered_map<std::string, Engine::Ptr<SpendAreaData>> allSpendAreaDataMap;
  // Authoring list only.
  std::vector<Engine::Ptr<SpendAreaData>> spendAreaToAdd;

  ~AllSpendAreaData() override;
  void OnServiceCreated() override { Instance = this; }

  // None, with a log line, for an id the catalogue lacks (ids come from remote data) or without a
  // catalogue.
  static SpendAreaData* GetSpendAreaData(const std::string& dataUniqueID);
};

}  // namespace Core::Businesses
