#pragma once
// Where the autopilot is heading and why: the thing it goes to, the spot it walks to and how close
// counts as there.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/Core/InteractableItems/ItemType.h"

namespace App {

struct AutopilotTarget {
  enum class Kind {
    SpendArea,     // stand in it while it takes the money
    FetchItems,    // stand at a source until the arms are full
    DeliverItems,  // stand at the ordering place's holder until the stack is off
    WorkerArea,    // stand in a place's worker area while it serves
    Money,         // walk over a bill lying about
    Entrance,      // walk into a bought business's entrance
    WayBack,       // walk into the entrance back to the city
    GuideLine,     // walk to where the guide line on the ground leads
    Board,         // stand in a helicopter pad's boarding area until the hero is aboard
  };

  Kind kind = Kind::SpendArea;
  // What the target is about; a target whose subject is destroyed is over.
  Engine::Ptr<Engine::Component> subject;
  Engine::Vector3 point{0.0f};
  // Within this distance on the ground the stick is let go.
  float radius = 0.3f;
  std::string label;
  // The kind fetched or delivered; None for any other target.
  ItemType item = ItemType::None;

  bool SameAs(const AutopilotTarget& other) const { return kind == other.kind && subject == other.subject; }
};

}  // namespace App
