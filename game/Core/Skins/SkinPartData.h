#pragma once
// One mesh variant of a body part kind.
#include "game/Core/Skins/MeshData.h"
#include "game/Core/Skins/SkinPartType.h"

class SkinPartData : public MeshData {
 public:
  SkinPartType type = SkinPartType::None;
};
