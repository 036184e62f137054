#pragma once
// What every location scene adds around its own content: the set-up components that adapt the
// shared services and the hero to it, and the companions of its spend areas.
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace Core::Businesses {
class SpendArea;
}
namespace Infrastructure {
class InitializationQueue;
}

namespace Content {

struct LocationSetupValues {
  bool businessTasks = true;
  bool taskCompass = false;
  // Items in hand, x the fewest and y the most: wide enough for every carrying slot a level-up adds.
  Engine::Vector2Int itemsInHand{1, 12};
  float speedMultiplier = 1.0f;
};

// One set-up object whose own queue wakes the set-up components, appended to the scene's queue.
void AddLocationSetup(Infrastructure::InitializationQueue& queue, const LocationSetupValues& values);

// The gem completion offer and the shine while the balance covers what the area still costs.
void AddSpendAreaCompanions(Core::Businesses::SpendArea& area);

}  // namespace Content
