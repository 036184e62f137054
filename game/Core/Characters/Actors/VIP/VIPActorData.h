#pragma once
// One kind of VIP visitor: its picture for the offer popup and button, and its template (a
// customer template that carries a VIPActorWrapper).
#include <memory>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

namespace Core::Characters::Actors {

class VIPActorData : public Engine::DataAsset {
 public:
  std::shared_ptr<Engine::Rendering::Sprite> sprite;
  Engine::Template vipActorPrefab;
};

}  // namespace Core::Characters::Actors
