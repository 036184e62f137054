#pragma once
// One kind of outgoing truck: its id, counter icon, template, the bonus for a full load and the
// pause before the next truck comes.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

namespace Core::Locations::PO_PostOffice {

struct ParcelTrackIncomeSettingsPart {
  std::string partID;
  std::shared_ptr<Engine::Rendering::Sprite> trackIcon;
  // Its root carries an OutputParcelTrack.
  Engine::Template trackPrefab;
  uint64_t onFillTrackIncome = 0;
  float onSpawnNextCarTimeout = 3.0f;
};

}  // namespace Core::Locations::PO_PostOffice
