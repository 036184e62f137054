#include "game/Core/Characters/Actors/Helpers/BS_VIPActorHairHelper.h"

#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Extensions/Extensions.h"

namespace Core::Characters::Actors::Helpers {

void BS_VIPActorHairHelper::Actor_OnInited() {
  isPaintHair = false;
  BS_ActorHairHelper::Actor_OnInited();
  HairCut();
}

void BS_VIPActorHairHelper::HairCut(bool isChangeMaterials) {
  BS_ActorHairHelper::HairCut(isChangeMaterials);
  if (!isPaintHair) PaintHair(onCutColor);
}

void BS_VIPActorHairHelper::HairPaint(::ItemType dyeType) {
  BS_ActorHairHelper::HairPaint(dyeType);
  isPaintHair = true;
}

void BS_VIPActorHairHelper::HairCut() {
  if (hairCutSettings.empty()) {
    Engine::Log::Warning("BS_VIPActorHairHelper: no hair cut settings; the hair stays as it is", this);
    return;
  }
  const HairCutChangePart& setting = hairCutSettings[static_cast<size_t>(::Extensions::GetRandomIndex(hairCutSettings))];
  if (!setting.inputHair) {
    Engine::Log::Warning("BS_VIPActorHairHelper: the hair cut setting has no input hair; the hair stays as it is", this);
    return;
  }
  auto* model = actor ? actor->Visual() : nullptr;
  if (model) model->SetSkinPart(*setting.inputHair, true);
}

}  // namespace Core::Characters::Actors::Helpers
