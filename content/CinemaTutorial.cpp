#include "content/VenueTutorial.h"
#include "content/VenueTutorialLists.h"

namespace Content {

// The first area, the camera on what it puts up, the first row's first viewer, who pays into the row's pile, then the next area.
Engine::Ptr<Engine::GameObject> BuildCinemaTutorial(const VenueTutorialParts& parts) {
  VenueTutorial list("CN", kCinemaTutorialSaveKey);
  AddFirstSteps(list, {"Open the cinema hall", "Serve the first viewer", "Open the soda stand"}, parts);
  return list.Finish();
}

}  // namespace Content
