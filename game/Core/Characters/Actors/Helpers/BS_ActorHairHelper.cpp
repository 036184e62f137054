#include "game/Core/Characters/Actors/Helpers/BS_ActorHairHelper.h"

#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/SkinPartHolder.h"
#include "game/Extensions/Extensions.h"

namespace Core::Characters::Actors::Helpers {

void BS_ActorHairHelper::Awake() {
  if (!actor) actor = GetComponent<Actor>();
  if (actor) actor->OnInited.Add(this, &BS_ActorHairHelper::Actor_OnInited);
}

void BS_ActorHairHelper::OnDestroy() {
  if (actor) actor->OnInited.Remove(this, &BS_ActorHairHelper::Actor_OnInited);
}

void BS_ActorHairHelper::Actor_OnInited() {
  HairCut(true);
  // An empty list is an authoring error; its colour is transparent black.
  PaintHair(::Extensions::GetRandom(startHairColors));
  HairVarnish(0.0f);
}

SkinPartHolder* BS_ActorHairHelper::HairHolder() const {
  auto* model = actor ? actor->Visual() : nullptr;
  return model ? model->GetSkitPartHolder(SkinPartType::Hair) : nullptr;
}

void BS_ActorHairHelper::PaintHair(const Engine::Color& color) {
  auto* holder = HairHolder();
  auto* renderer = holder ? holder->SkinnedMeshRenderer() : nullptr;
  if (auto material = renderer ? renderer->material() : nullptr) material->SetColor(shaderColorKey, color);
}

void BS_ActorHairHelper::HairVarnish(float targetValue) {
  auto* holder = HairHolder();
  auto* renderer = holder ? holder->SkinnedMeshRenderer() : nullptr;
  if (auto material = renderer ? renderer->material() : nullptr) material->SetFloat(shaderSmoothnessKey, targetValue);
}

const HairCutChangePart* BS_ActorHairHelper::FindCutSetting() const {
  if (hairCutSettings.empty()) return nullptr;
  const PersonType sex = actor ? actor->CharacterSexType : PersonType::Male;
  auto* holder = HairHolder();
  auto* renderer = holder ? holder->SkinnedMeshRenderer() : nullptr;
  const auto currentMesh = renderer ? renderer->sharedMesh() : nullptr;
  for (const HairCutChangePart& entry : hairCutSettings) {
    if (entry.heroType == sex && entry.inputHair && entry.inputHair->mesh == currentMesh) return &entry;
  }
  for (const HairCutChangePart& entry : hairCutSettings) {
    if (entry.heroType == sex) return &entry;
  }
  return &hairCutSettings[static_cast<size_t>(::Extensions::GetRandomIndex(hairCutSettings))];
}

void BS_ActorHairHelper::HairCut(bool isChangeMaterials) {
  const HairCutChangePart* setting = FindCutSetting();
  if (!setting) {
    Engine::Log::Warning("BS_ActorHairHelper: no hair cut settings; the hair stays as it is", this);
    return;
  }
  const Engine::Ptr<SkinPartData> part = ::Extensions::GetRandom(setting->randomOutputHair);
  if (!part) {
    Engine::Log::Warning("BS_ActorHairHelper: the hair cut setting has no output hair; the hair stays as it is", this);
    return;
  }
  auto* model = actor ? actor->Visual() : nullptr;
  if (model) model->SetSkinPart(*part, isChangeMaterials);
}

void BS_ActorHairHelper::HairPaint(::ItemType dyeType) {
  if (hairPaintSettings.empty()) {
    Engine::Log::Warning("BS_ActorHairHelper: no hair paint settings; the hair stays as it is", this);
    return;
  }
  const HairPaintChangePart* setting = nullptr;
  for (const HairPaintChangePart& entry : hairPaintSettings) {
    if (entry.dyeType == dyeType) {
      setting = &entry;
      break;
    }
  }
  if (!setting) setting = &hairPaintSettings[static_cast<size_t>(::Extensions::GetRandomIndex(hairPaintSettings))];
  PaintHair(::Extensions::GetRandom(setting->randomMaterialColors));
}

}  // namespace Core::Characters::Actors::Helpers
