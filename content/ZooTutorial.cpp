#include "content/VenueTutorial.h"
#include "content/VenueTutorialLists.h"

#include <string>

#include "content/Child.h"
#include "game/Core/TaskSystem/Tasks/Zoo_Task/TerrariumChangeTransitionSettingsTask.h"

namespace Content {

namespace {

using Core::Interactable::Z1_TerrariumPlace;

// The first order waits for a fed animal's money, so the first terrarium sends a resting animal
// round again to be fed and a fed one on; set again on every visit, as a resumed list replays it.
Engine::Ptr<Engine::GameObject> BuildZooTutorial(const char* prefix, const char* saveKey, const VenueTutorialTexts& texts,
                                                 const ZooTutorialParts& parts) {
  VenueTutorial list(prefix, saveKey);
  auto rules = ChildWith<Core::TaskSystem::Tasks::TerrariumChangeTransitionSettingsTask>("TerrariumRules", list.Parent());
  rules->terrariumPlace = Engine::Ptr<Z1_TerrariumPlace>(&parts.firstTerrarium);
  rules->setSettings = {{"Rest", Z1_TerrariumPlace::TransitionAction::Restart, {}},
                        {"Feed", Z1_TerrariumPlace::TransitionAction::Exit, {}}};
  list.Add("terrarium_rules", rules);
  AddFirstSteps(list, texts, parts.venue);
  return list.Finish();
}

}  // namespace

Engine::Ptr<Engine::GameObject> BuildZoo1Tutorial(const ZooTutorialParts& parts) {
  return BuildZooTutorial("Z1P1", kZoo1TutorialSaveKey, {"Open the turtle house", "Feed the first turtle", "Open the caramel corner"},
                          parts);
}

Engine::Ptr<Engine::GameObject> BuildZoo2Tutorial(const ZooTutorialParts& parts) {
  return BuildZooTutorial("Z1P2", kZoo2TutorialSaveKey, {"Open the penguin pool", "Feed the first penguin", "Open the donut kitchen"},
                          parts);
}

}  // namespace Content
