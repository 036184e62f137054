#include "content/VenueTutorial.h"
#include "content/VenueTutorialLists.h"

namespace Content {

// The first area, the camera on what it puts up, the first table's first guest, who pays into the table's pile, then the next area.
Engine::Ptr<Engine::GameObject> BuildRestaurantTutorial(const VenueTutorialParts& parts) {
  VenueTutorial list("RS", kRestaurantTutorialSaveKey);
  AddFirstSteps(list, {"Open the dining hall", "Serve the first guest", "Open the grill"}, parts);
  return list.Finish();
}

}  // namespace Content
