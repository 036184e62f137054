#pragma once
// The base of the saved services that wait for one spend area to be complete before they start
// (the daily pass, the piggy bank): the awaited area, its own saved record, read (never written)
// under the area's id, and the tests on that record and on the areas' completion event.
#include <cstdint>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/data/Json.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Saves/SaveInterfaces.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Businesses {

class SpendArea;
class SpendAreaData;

struct TargetSpendAreaSaveData {
  bool isEnabled = false;
  uint64_t spentValue = 0;
  ENGINE_JSON_FIELDS(TargetSpendAreaSaveData, isEnabled, spentValue)
};

// The remote settings of the wait, in the service's remote record: the awaited area's id and the
// delays of the first show. The record lists them in its ENGINE_JSON_FIELDS with its own fields.
template <class Derived>
class TargetSpendAreaRemoteData : public ::Core::Infrastructure::Saves::RemoteData<Derived> {
 public:
  std::string firstShowAfterArea;
  float timeToShowAfterFirstArea_seconds = 80.0f;
  float timeToShowOnTargetAreaPurchased_seconds = 80.0f;
};

class TargetSpendAreaService : public Engine::DataAsset,
                               public ::Infrastructure::Services::IService,
                               public ::Core::Infrastructure::Saves::ISaveLoadData {
 public:
  using TargetSpendAreaSaveData = ::Core::Businesses::TargetSpendAreaSaveData;

  Engine::Ptr<SpendAreaData> showAfterArea;
  // The spend area's own record, read only.
  TargetSpendAreaSaveData targetSpendAreaSaveData;

  // Paid in full by the record, or paid into and closed; never without an area to wait for.
  bool IsCompleteTargetSpendArea() const;

 protected:
  // showAfterArea becomes the area `areaID` names; none for an empty or unknown id.
  void FindTargetSpendArea(const std::string& areaID);
  // The completed `area` is the awaited one.
  bool IsTargetSpendArea(const SpendArea* area) const;
};

}  // namespace Core::Businesses
