/*
 * Moves a docked truck by reading it and its settings from the source, clearing the source and
 * seating it at the target. Nothing changes unless both points are set, the source has a truck and
 * the target has none.
 */
#include "game/Core/Locations/PO_PostOffice/PO_OutputTrackTeleporter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Core::Locations::PO_PostOffice {

void PO_OutputTrackTeleporter::TeleportTrack() {
  OutputParcelStorage* source = checkOutputParcelStorage.get();
  OutputParcelStorage* target = teleportToOutputParcelStorage.get();
  Engine::Ptr<OutputParcelTrack> truck;
  if (!source || !target || !source->TryGetTrack(truck)) return;
  Engine::Ptr<OutputParcelTrack> occupied;
  // Asked first: clearing the source for a target that refuses would leave a truck nobody owns.
  if (target->TryGetTrack(occupied)) {
    Engine::Log::Warning("The dispatch point " + target->gameObject()->name() + " has a truck already; the truck stays at " +
                             source->gameObject()->name(),
                         this);
    return;
  }
  ParcelTrackIncomeSettingsPart kind;
  // The settings are read while the source still holds the truck; the fill comes out of ClearTrack
  // itself.
  source->TryGetTrackSettings(kind);
  int fill = 0;
  source->ClearTrack(fill);
  target->SetCartImmediately(truck.get(), kind, fill);
}

}  // namespace Core::Locations::PO_PostOffice
