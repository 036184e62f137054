#pragma once
// The scene service that tells a business location which business it is. It starts the
// location's rooms and keeps the first-entry flag, set until the business is named.
#include <string>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Businesses {
class RoomsController;
}

namespace Core::Locations {

class NameBoard;

class LocationController : public Engine::Behaviour,
                           public ::Infrastructure::IManualAwakeOwner,
                           public ::Infrastructure::IManualStartOwner,
                           public ::Infrastructure::Services::IService {
 public:
  struct SaveData {
    std::string uniqueID;
    bool isFirstEntry = true;
    ENGINE_JSON_FIELDS(SaveData, uniqueID, isFirstEntry)
  };

  Engine::Ptr<::Core::Businesses::BusinessData> businessData;
  SaveData saveData;
  Engine::Ptr<::Core::Businesses::RoomsController> roomsController;
  Engine::Ptr<NameBoard> namePlate;
  Engine::Event<> onFirstEntryToLocation;

  ::Core::Businesses::BusinessData* BusinessData() const { return businessData.get(); }
  void OnServiceCreated() override {}
  void ManualAwake() override;
  void ManualStart() override;

 protected:
  void OnDisable() override;

 private:
  void NamePlate_OnNameChanged(const std::string& name);
  bool subscribed = false;
};

}  // namespace Core::Locations
