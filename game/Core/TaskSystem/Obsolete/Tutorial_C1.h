#pragma once
// The coffee house's first tutorial. Intro: once the signboard is up, the other areas step back
// and a marker shows the spend area until it is paid. Ending: once the gas station unlocks, the
// guide line leads to the location's exit trigger until it starts a load.
#include <string>

#include "engine/data/Json.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/TaskSystem/Obsolete/SpendAreaTutorial.h"

namespace Core::Interactable {
class RegistrySpot;
}
namespace Core::Interactions {
class InteractableArea;
}
namespace Core::Locations {
class LocationLoadTrigger;
}

namespace Core::TaskSystem::Obsolete {

class Tutorial_C1 : public SpendAreaTutorial {
 public:
  struct SaveData {
    bool isIntroComplete = false;
    bool isEndingComplete = false;
    ENGINE_JSON_FIELDS(SaveData, isIntroComplete, isEndingComplete)
  };
  // The letter before 1 is the Cyrillic capital Es (U+0421).
  static inline const char* const kSaveKey = "Tutorial_data_\xD0\xA1" "1";

  std::string uniqueID = kSaveKey;
  Engine::Ptr<::Core::Interactable::RegistrySpot> registrySpot;
  Engine::Ptr<::Core::Interactions::InteractableArea> trashCan;
  Engine::Ptr<::Core::Interactions::InteractableArea> waterSpawner;
  Engine::Ptr<::Core::Locations::LocationLoadTrigger> locationTrigger;
  SaveData saveData;

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Save();
  void Signboard_OnUpgradeComplete(int level);
  void SpendArea_OnComplete(::Core::Businesses::SpendArea* area);
  void BusinessesService_OnBusinessUnlocked(::Core::Businesses::BusinessData* business);
  void LocationTrigger_OnLocationLoadStart(LocationKey key);
  void SetOtherAreasShown(bool shown);
  void UnsubscribeBusinesses();
};

}  // namespace Core::TaskSystem::Obsolete
