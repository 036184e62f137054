#include "game/Infrastructure/Services/SLS/ManagersRemoteData.h"

#include "sdk/Orvanta.h"

ManagersRemoteData::~ManagersRemoteData() {
  if (Instance == this) Instance = nullptr;
}

void ManagersRemoteData::OnServiceCreated() {
  Instance = this;
  // A malformed section is logged by the reader and leaves the authored switch.
  remoteData.SetJson(RemoteGameConfig::TextOf(Orvanta::remoteConfig().ManagersData), remoteData);
}

std::string ManagersRemoteData::GetJson() const { return Engine::RecordJson::ToJson(remoteData, true); }

bool ManagersRemoteData::IsEnableManager(const std::string& managerID) const {
  for (const auto& part : remoteData.managersData)
    if (part.managerID == managerID) return part.isEnable;
  return false;
}

bool ManagersRemoteData::IsEnableManager_Static(const std::string& managerID) {
  return Instance != nullptr && Instance->IsEnableManager(managerID);
}
