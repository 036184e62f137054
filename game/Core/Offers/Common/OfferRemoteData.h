#pragma once
// Reading and copying an offer family's remote record: its own string of the remote
// configuration, read into a fresh record, with the activator's data read by its "$type".
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "game/Core/IAP/Offers/Activators/IAPOfferActivator.h"
#include "game/Infrastructure/Saves/ValueRange.h"

namespace Core::Offers {

// A fresh record from `json`; none, with a log line naming `section`, when the section is missing
// or does not read as the record, so that the caller keeps what it has.
template <class Record>
std::optional<Record> ReadOfferRemoteData(const std::optional<std::string>& json, const char* section) {
  if (!json || json->empty()) {
    Engine::Log::Warning(std::string(section) + " is missing from the remote configuration; it is not read.");
    return std::nullopt;
  }
  auto fresh = Engine::GeneralJson::Deserialize<Record>(*json);
  if (!fresh) {
    Engine::Log::Error("<color=red>Something went wrong.. " + std::string(section) +
                       " could not be read; it is not used.</color>");
    return std::nullopt;
  }
  fresh->activatorData = ::Core::IAP::IAPOfferActivator::ReadData(*json);
  // A life under a minute would end a run as it starts; one its timer cannot count in seconds
  // would wrap.
  if constexpr (requires { fresh->lifeTimeInMinutes; })
    ::Core::Infrastructure::Saves::KeepInRange(::Core::Infrastructure::Saves::ServedSource(section), "lifeTimeInMinutes",
                                               fresh->lifeTimeInMinutes, 1, std::numeric_limits<int>::max() / 60,
                                               Record{}.lifeTimeInMinutes);
  return fresh;
}

// Authoring aid: the record with the activator's current data, indented, on the clipboard.
template <class Record>
void CopyOfferRemoteDataJson(Record& remoteData, const ::Core::IAP::IAPOfferActivator* activator) {
  if (activator) remoteData.activatorData = activator->GetData();
  auto json = Engine::Json::Value::parse(Engine::GeneralJson::Serialize(remoteData), nullptr, false);
  json["activatorData"] =
      Engine::Json::Value::parse(::Core::IAP::IAPOfferActivator::WriteData(remoteData.activatorData), nullptr, false);
  Engine::Clipboard::SetText(json.dump(2));
}

}  // namespace Core::Offers
