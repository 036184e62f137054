#pragma once
// The gas station's first tutorial. Part 1: once the signboard is displayed, the guide line and a
// marker lead to the spend area until it is paid. Part 2: once any business completes, the line
// leads to the exit effect until a location starts loading.
#include <string>

#include "engine/data/Json.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/TaskSystem/Obsolete/SpendAreaTutorial.h"

namespace Infrastructure::Services {
class SceneLoader;
}

namespace Core::TaskSystem::Obsolete {

class Tutorial_GS : public SpendAreaTutorial {
 public:
  struct SaveData {
    bool isPart1Complete = false;
    bool isPart2Complete = false;
    ENGINE_JSON_FIELDS(SaveData, isPart1Complete, isPart2Complete)
  };

  std::string uniqueID = "Tutorial_data_GS";
  Engine::Ptr<Engine::GameObject> exitAreaVfx;
  SaveData saveData;
  ::Infrastructure::Services::SceneLoader* sceneLoader = nullptr;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Save();
  void Signboard_OnStuffDisplayed(bool displayed);
  void SpendArea_OnComplete(::Core::Businesses::SpendArea* area);
  void BusinessesService_OnBusinessCompleted(::Core::Businesses::BusinessData* business);
  void SceneLoader_OnLocationLoadStart(LocationKey key);
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Obsolete
