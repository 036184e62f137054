#include "game/Core/UI/Wardrobe/Wardrobe_RenderScene.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Wardrobe/Wardrobe_Character.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::Wardrobe {

using ::Core::Wardrobe::Wardrobe_Character;

void Wardrobe_RenderScene::ManualAwake() {
  ::Infrastructure::Services::Service::SetTo(globalData);
  if (frontCharacter) frontCharacter->Init();
  if (backCharacter) backCharacter->Init();
}

void Wardrobe_RenderScene::Show() {
  if (content) content->SetActive(true);
  ShakeCharacters();
  if (frontCharacter) frontCharacter->SetupSkin();
  if (backCharacter) backCharacter->SetupSkin();
  // The characters re-dress themselves on the same changes.
  lookChanges.Listen(globalData.get(), [this] { ShakeCharacters(); });
}

void Wardrobe_RenderScene::Hide() {
  if (content) content->SetActive(false);
  lookChanges.Stop();
}

bool Wardrobe_RenderScene::IsShown() const { return content && content->activeInHierarchy(); }

void Wardrobe_RenderScene::OnDestroy() {
  lookChanges.Stop();
  for (CharacterShake* shake : {&frontShake, &backShake}) {
    shake->scale.Kill(false);
    shake->position.Kill(false);
    shake->rotation.Kill(false);
  }
}

void Wardrobe_RenderScene::ShakeCharacters() {
  // Completing the running punches first puts both characters back at rest.
  for (CharacterShake* shake : {&frontShake, &backShake}) {
    shake->scale.Kill(true);
    shake->position.Kill(true);
    shake->rotation.Kill(true);
  }
  Shake(frontCharacter.get(), frontShake);
  Shake(backCharacter.get(), backShake);
}

void Wardrobe_RenderScene::Shake(Wardrobe_Character* character, CharacterShake& shake) {
  if (!character) return;
  Engine::Ptr<Engine::Transform> t(character->transform());
  const Engine::Vector3 scale = t->localScale();
  const Engine::Vector3 position = t->localPosition();
  const Engine::Vector3 angles = t->localEulerAngles();
  namespace T = Engine::Tweening;
  const auto& sp = shakePreset;
  const auto& pp = shakePositionPreset;
  const auto& rp = shakeRotatePreset;
  shake.scale = T::DOPunchScale(*t, sp.strength, sp.duration, sp.vibrato, sp.elasticity).SetEase(sp.easing).OnComplete([t, scale] {
    if (t) t->SetLocalScale(scale);
  });
  shake.position = T::DOPunchPosition(*t, pp.strength, pp.duration, pp.vibrato, pp.elasticity, false)
                       .SetEase(pp.easing)
                       .OnComplete([t, position] {
                         if (t) t->SetLocalPosition(position);
                       });
  shake.rotation = T::DOPunchRotation(*t, rp.strength, rp.duration, rp.vibrato, rp.elasticity).SetEase(rp.easing).OnComplete([t, angles] {
    if (t) t->SetLocalEulerAngles(angles);
  });
}

}  // namespace Core::UI::Wardrobe
