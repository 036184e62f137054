#pragma once
// Hands the truck docked at one dispatch point, with its fill and parcels, to another point.
#include "engine/core/Component.h"
#include "game/Core/Locations/PO_PostOffice/OutputParcelStorage.h"

namespace Core::Locations::PO_PostOffice {

class PO_OutputTrackTeleporter : public Engine::Behaviour {
 public:
  // From here.
  Engine::Ptr<OutputParcelStorage> checkOutputParcelStorage;
  // To here.
  Engine::Ptr<OutputParcelStorage> teleportToOutputParcelStorage;

  // For scene events. A target that has a truck of its own takes none, and the source keeps its
  // truck, fill and money.
  void TeleportTrack();
};

}  // namespace Core::Locations::PO_PostOffice
