#include "content/VenueTutorial.h"
#include "content/VenueTutorialLists.h"

namespace Content {

// The first area, the camera on what it puts up, the salon's first customer, who pays at the cashier, then the next area.
Engine::Ptr<Engine::GameObject> BuildSalonTutorial(const VenueTutorialParts& parts) {
  VenueTutorial list("BS", kSalonTutorialSaveKey);
  AddFirstSteps(list, {"Open the salon hall", "Serve the first customer", "Open the second massage table"}, parts);
  return list.Finish();
}

}  // namespace Content
