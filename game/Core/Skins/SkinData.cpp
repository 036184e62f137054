/*
 * Keeps the picked parts in a map by kind; a null part is never stored.
 */
#include "game/Core/Skins/SkinData.h"

void SkinData::Add(SkinPartData* part) {
  if (part) skinPartsTable[part->type] = Engine::Ptr<SkinPartData>(part);
}

bool SkinData::TryGetSkinPart(SkinPartType type, SkinPartData*& part) const {
  // Cleared first so a failed lookup leaves no stale pointer.
  part = nullptr;
  auto it = skinPartsTable.find(type);
  if (it == skinPartsTable.end() || !it->second) return false;
  part = it->second.get();
  return true;
}
