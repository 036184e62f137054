#include "content/VenueTutorial.h"
#include "content/VenueTutorialLists.h"

namespace Content {

// The first area, the camera on what it puts up, the first counter's first customer, who pays into its pile, then the next area.
Engine::Ptr<Engine::GameObject> BuildJewelryTutorial(const VenueTutorialParts& parts) {
  VenueTutorial list("JS", kJewelryTutorialSaveKey);
  AddFirstSteps(list, {"Open the workshop", "Serve the first customer", "Open the second counter"}, parts);
  return list.Finish();
}

}  // namespace Content
