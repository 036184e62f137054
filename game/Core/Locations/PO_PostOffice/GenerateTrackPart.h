#pragma once
// One vehicle kind a truck point can send: its part id and the template it comes from.
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "game/Core/Generation/String_WeightedGenerator.h"

namespace Core::Locations::PO_PostOffice {

struct GenerateTrackPart {
  std::string partID;
  // Its root carries a ParcelTrack.
  Engine::Template trackPrefab;
};

// The kind the generator names (the empty id without a generator); the first kind when none has
// that id; none only for an empty list.
template <class Part>
const Part* ChooseTrackPart(Core::Generation::String_WeightedGenerator* generator, const std::vector<Part>& parts) {
  if (parts.empty()) return nullptr;
  const std::string id = generator ? generator->GetGeneratedValue() : std::string();
  for (const Part& part : parts) {
    if (part.partID == id) return &part;
  }
  return &parts.front();
}

}  // namespace Core::Locations::PO_PostOffice
