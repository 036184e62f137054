#include "game/Core/Characters/Actors/Helpers/BS_ActorBodyHelper.h"

#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Extensions/Extensions.h"

namespace Core::Characters::Actors::Helpers {

void BS_ActorBodyHelper::Awake() {
  if (!actor) actor = GetComponent<Actor>();
  if (actor) actor->OnInited.Add(this, &BS_ActorBodyHelper::Actor_OnInited);
}

void BS_ActorBodyHelper::OnDestroy() {
  if (actor) actor->OnInited.Remove(this, &BS_ActorBodyHelper::Actor_OnInited);
}

// An empty list is an authoring error; its colour is transparent black.
void BS_ActorBodyHelper::Actor_OnInited() { PaintBody(::Extensions::GetRandom(startBodyColors)); }

void BS_ActorBodyHelper::BodySunburn() {
  PaintBody(::Extensions::GetRandom(bodySunburnParts).baseColor);
}

void BS_ActorBodyHelper::PaintBody(const Engine::Color& color) {
  auto* model = actor ? actor->Visual() : nullptr;
  auto* holder = model ? model->GetSkitPartHolder(SkinPartType::Body) : nullptr;
  auto* renderer = holder ? holder->SkinnedMeshRenderer() : nullptr;
  if (!renderer) {
    Engine::Log::Warning("BS_ActorBodyHelper: the customer has no body renderer to paint", this);
    return;
  }
  if (!materialInstance) {
    if (sunBurnMaterial) {
      materialInstance = Engine::Rendering::Material::Instantiate(*sunBurnMaterial, sunBurnMaterial->name() + " (Instance)");
      renderer->SetSharedMaterials({materialInstance});
    } else {
      // Nothing authored to copy: the renderer's own copy of what it shows carries the colour.
      materialInstance = renderer->material();
    }
  }
  if (materialInstance) materialInstance->SetColor(shaderColorKey, color);
}

}  // namespace Core::Characters::Actors::Helpers
