#pragma once
// The remote switch of the manager spots: each spot's id with whether it may offer its manager.
// A spot the list does not name stays off.
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/data/Json.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Services/IService.h"

class ManagersRemoteData : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  struct ManagerDataPart {
    std::string managerID;
    bool isEnable = true;
    ENGINE_JSON_FIELDS(ManagerDataPart, managerID, isEnable)
  };

  class RemoteData : public ::Core::Infrastructure::Saves::RemoteData<RemoteData> {
   public:
    std::vector<ManagerDataPart> managersData;
    ENGINE_JSON_FIELDS(RemoteData, managersData)
  };

  static inline ManagersRemoteData* Instance = nullptr;

  // Authored defaults, overwritten from the remote "ManagersData" text when the service is created.
  RemoteData remoteData;

  ~ManagersRemoteData() override;
  void OnServiceCreated() override;
  // The switch as indented JSON.
  std::string GetJson() const;

  // The isEnable of the first part naming the id; false when none does.
  bool IsEnableManager(const std::string& managerID) const;
  // The same on Instance; false before the service exists.
  static bool IsEnableManager_Static(const std::string& managerID);
};
