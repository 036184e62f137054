/*
 * Draws random variants for a preset's parts and weeds out wrongly typed ones. GetSkinData hands
 * the preset to the AllSkinsData service, which must already be registered.
 */
#include "game/Core/Skins/SkinPreset.h"

#include "engine/core/Random.h"
#include "engine/dotnet/Format.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Services/Service.h"

SkinPartData* SkinPart::GetSkinPartData() const {
  if (data.empty()) return nullptr;
  // The upper bound has to be exclusive: three variants allow indices 0 to 2.
  return data[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(data.size())))].get();
}

SkinData SkinPreset::GetSkinData() { return ::Infrastructure::Services::Service::Get<AllSkinsData>()->GetSkinData(*this); }

void SkinPreset::OnValidate() {
  for (auto& part : skinParts) {
    for (auto it = part.data.begin(); it != part.data.end();) {
      if (*it && (*it)->type != part.type) {
        Engine::Log::Error(Engine::Format("You trying to set type {0} to list with type {1}! It won't work.",
                                                ToString((*it)->type), ToString(part.type)),
                           this);
        // erase returns the following element, so only the other branch advances. Null entries
        // stay.
        it = part.data.erase(it);
      } else {
        ++it;
      }
    }
  }
}
