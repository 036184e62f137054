#pragma once
// The first steps of a business location's tutorial list, shared by the venues: the business-task
// panel with its idle hint, guide lines to the first spend areas and to the first order, each with
// an effect at the target, and a camera flight to what the first area put up. A venue adds its own
// steps between these sections.
#include <string>

#include "engine/core/Core.h"
#include "engine/core/Template.h"

namespace Core::Businesses {
class SpendArea;
}
namespace Core::TaskSystem {
class TaskBase;
class TaskController;
}  // namespace Core::TaskSystem
namespace Engine {
class Transform;
}

namespace Content {

// The marker effect placed at a tutorial's next target.
const Engine::Template& TutorialTargetVfxTemplate();

class VenueTutorial {
 public:
  // `prefix` starts every save id of the list, `saveKey` is the controller's own. Without
  // `usePanel` (a location that keeps the business-task panel hidden) the sections show no task
  // and there is no idle hint.
  VenueTutorial(const std::string& prefix, const std::string& saveKey, bool usePanel = true);

  // The idle hint: after a while without picking up money or paying at an area, with the panel
  // on screen, a hand points at the panel until the player presses it or a few seconds pass; at
  // most three times a visit. Finish stops it.
  void IdleHint(const std::string& id);
  // One section, saved as one entry so that a resumed list shows its panel and line again: the
  // panel's task and target, the effect and the guide line at the area, the wait until it is paid.
  void OpenArea(const std::string& id, const std::string& task, Core::Businesses::SpendArea& area);
  // Flies the camera to what was just put up, holds a moment, and brings it back to the hero.
  void CameraFlight(const std::string& id, Engine::Transform& target);
  // The first order, as one section like OpenArea: panel, effect and line at `place`, then the
  // wait until the first bills reach the player, picked up from a pile or caught as they fly (a
  // wait on the pile alone could last for good: bills caught in flight never land on it).
  void FirstOrder(const std::string& id, const std::string& task, Engine::Transform& place);
  // The same section around a wait of the venue's own: `wait` is made by the caller under Parent().
  void Section(const std::string& id, const std::string& task, Engine::Transform& target,
               const Engine::Ptr<Core::TaskSystem::TaskBase>& wait);
  // A step of the venue's own, made under Parent().
  void Add(const std::string& id, const Engine::Ptr<Core::TaskSystem::TaskBase>& step);

  Engine::GameObject& Parent() { return *root; }
  // Stops the idle hint and hands over the list's object, for the scene's awake and start queues.
  Engine::Ptr<Engine::GameObject> Finish();

 private:
  std::string prefix;
  bool usePanel;
  Engine::Ptr<Engine::GameObject> root;
  Engine::Ptr<Core::TaskSystem::TaskController> controller;
};

struct VenueTutorialParts;
// The panel's task on each of the common first steps.
struct VenueTutorialTexts {
  const char* firstArea;
  const char* firstOrder;
  const char* nextArea;
};
// The common first steps, in order: the idle hint, the first area, the camera on what it put up,
// the first order, the next area.
void AddFirstSteps(VenueTutorial& list, const VenueTutorialTexts& texts, const VenueTutorialParts& parts);

}  // namespace Content
