#include "content/VenueTutorial.h"
#include "content/VenueTutorialLists.h"

namespace Content {

// The first area, the camera on what it puts up, the workshop's first order, paid at the parcel output, then the next area.
Engine::Ptr<Engine::GameObject> BuildFactoryTutorial(const VenueTutorialParts& parts) {
  VenueTutorial list("CF", kFactoryTutorialSaveKey);
  AddFirstSteps(list, {"Open the workshop", "Fill the first order", "Open the dye shop"}, parts);
  return list.Finish();
}

}  // namespace Content
