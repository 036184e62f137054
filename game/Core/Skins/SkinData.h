#pragma once
// One pick of a skin, built at run time: at most one part data per kind.
#include <map>

#include "engine/core/Core.h"
#include "game/Core/Skins/SkinPartData.h"

class SkinData {
 public:
  std::map<SkinPartType, Engine::Ptr<SkinPartData>> skinPartsTable;

  // Stores the part under its kind, replacing an earlier one.
  void Add(SkinPartData* part);
  bool TryGetSkinPart(SkinPartType type, SkinPartData*& part) const;
};
