#pragma once
// A character's body as others see it: the hand anchors that hold taken objects and the simple
// ground shadow. Skins and part holders belong to the wardrobe code.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Core::Characters {

class CharacterModel : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::GameObject> simpleShadow;
  Engine::Ptr<Engine::Transform> rightHand;
  Engine::Ptr<Engine::Transform> leftHand;

  Engine::Transform* RightHand() const { return rightHand.get(); }
  Engine::Transform* LeftHand() const { return leftHand.get(); }

  void HideFakeShadow() {
    if (simpleShadow) simpleShadow->SetActive(false);
  }
  void ShowFakeShadow() {
    if (simpleShadow) simpleShadow->SetActive(true);
  }
};

}  // namespace Core::Characters
