#pragma once
// The whole business catalogue. At creation it applies the remote rows to businesses not yet
// bought and the frozen rows to bought ones, then answers lookups by key and by unlock order.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/data/Json.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::Businesses {

class AllBusinessesData : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  struct RemoteData {
    std::vector<BusinessData::RemoteData> businessesRemote;
    ENGINE_JSON_FIELDS(RemoteData, businessesRemote)
  };

  static inline AllBusinessesData* Instance = nullptr;

  std::vector<Engine::Ptr<BusinessData>> businesses;
  std::unordered_map<LocationKey, Engine::Ptr<BusinessData>> businessDataByKey;
  // By requiredStars ascending; equal values keep the authored order.
  std::vector<Engine::Ptr<BusinessData>> businessesByCompleteOrder;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;

  ~AllBusinessesData() override;
  void OnServiceCreated() override;

  // None, with a log line, for a key the catalogue lacks (a saved key of an older or newer build).
  BusinessData* GetBusinessData(LocationKey key) const;
  BusinessData* GetPreviousBusiness(const BusinessData* currentBusiness) const;
  BusinessData* GetNextBusiness(const BusinessData* currentBusiness) const;
  static BusinessData* GetPreviousBusiness_static(const BusinessData* currentBusiness);
  static BusinessData* GetLastBusiness_static();
  std::string GetRemoteJson() const;

 private:
  void HandleRemote();
  BusinessData* FindByUniqueID(const std::string& id) const;
  std::vector<BusinessData*> PlacedEnabledInOrder() const;
};

}  // namespace Core::Businesses
