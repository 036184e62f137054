#pragma once
// Sets which terrarium chains send the visitor on to another chain or out, in list order; a key
// the terrarium does not know changes nothing.
#include <vector>

#include "game/Core/Locations/Z1_Zoo/Z1_TerrariumPlace.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class TerrariumChangeTransitionSettingsTask : public BasicTask {
 public:
  Engine::Ptr<::Core::Interactable::Z1_TerrariumPlace> terrariumPlace;
  std::vector<::Core::Interactable::Z1_TerrariumPlace::TransitionSetting> setSettings;
  // Restore the rules when a resumed list replays the step.
  bool isSetOnCompleteImmediately = true;

  void StartTask() override;
  void CompleteTaskImmediately() override;

 private:
  void Apply();
};

}  // namespace Core::TaskSystem::Tasks
