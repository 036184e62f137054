#include "game/Infrastructure/Services/SLS/UserExperienceData.h"

#include "sdk/Orvanta.h"

namespace Infrastructure::Services {

UserExperienceData::~UserExperienceData() {
  if (Instance == this) Instance = nullptr;
}

void UserExperienceData::OnServiceCreated() {
  Instance = this;
  HandleRemoteData(remoteData);
}

void UserExperienceData::HandleRemoteData(Core::Infrastructure::Saves::RemoteDataBase& /*data*/) {
  if (!isOverwriteByRemote) return;
  // A malformed section is logged by the reader and leaves the authored flags.
  remoteData.SetJson(RemoteGameConfig::TextOf(Orvanta::remoteConfig().UserExperienceData), remoteData);
}

const UserExperienceData::RemoteData& UserExperienceData::Current() {
  static const RemoteData kDefaults;
  return Instance ? Instance->remoteData : kDefaults;
}

}  // namespace Infrastructure::Services
