#include "content/VenueTutorial.h"
#include "content/VenueTutorialLists.h"

namespace Content {

// The first area, the camera on what it puts up, the emergency room's first patient, whose bed pays into its pile, then the next area.
Engine::Ptr<Engine::GameObject> BuildHospitalTutorial(const VenueTutorialParts& parts) {
  VenueTutorial list("HS", kHospitalTutorialSaveKey);
  AddFirstSteps(list, {"Open the emergency room", "Treat the first patient", "Open the ward"}, parts);
  return list.Finish();
}

}  // namespace Content
