#pragma once
// A part of a building raised through its own build: started when its spend area is paid, possibly
// timed, then built. The started and built flags are saved under the part's id; a part that loads
// as built announces it with onBuildCompleteImmediately.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"

namespace Core::BuildSystem {

class BuildingPart : public Engine::Behaviour {
 public:
  struct SaveData {
    bool isBuildInProgress = false;
    bool isBuildCompleted = false;
    ENGINE_JSON_FIELDS(SaveData, isBuildInProgress, isBuildCompleted)
  };

  std::string uniqueID;
  // Whether the build waits for a timer before it completes.
  bool hasTimer = false;
  SaveData saveData;

  Engine::Event<BuildingPart*> onBuildStart;
  Engine::Event<BuildingPart*> onBuildComplete;
  Engine::Event<BuildingPart*> onBuildCompleteImmediately;
  Engine::Event<BuildingPart*> OnTimerEnd;

  bool IsBuildInProgress() const { return saveData.isBuildInProgress; }
  bool IsBuildCompleted() const { return saveData.isBuildCompleted; }
  // False without a timer.
  bool IsTimerEnd() const { return hasTimer && isTimerEnd; }

  // Reads the save; a part saved as built announces it.
  void Init();
  void StartBuild();
  void EndTimer();
  void CompleteBuild();

 private:
  void Save();

  bool isTimerEnd = false;
};

}  // namespace Core::BuildSystem
