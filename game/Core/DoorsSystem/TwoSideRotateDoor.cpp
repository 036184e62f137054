/*
 * Picks one of two rotations by comparing the character's distance to two points, then leaves the
 * tweening to OpenTo.
 */
#include "game/Core/DoorsSystem/TwoSideRotateDoor.h"

#include "engine/core/GameObject.h"

namespace Core::DoorsSystem {

void TwoSideRotateDoor::Open(Character* character) {
  Engine::GameObject* body = character ? character->SceneObject() : nullptr;
  if (!body || !definePoint1 || !definePoint2) {
    OpenTo(targetRotation2);
    return;
  }
  Engine::Vector3 at = body->transform()->position();
  // Squared distances compare the same way as real ones, so no root is needed: 4 and 9 order like
  // 2 and 3.
  definePoint1Distance = Engine::SqrMagnitude(definePoint1->position() - at);
  definePoint2Distance = Engine::SqrMagnitude(definePoint2->position() - at);
  OpenTo(definePoint1Distance < definePoint2Distance ? targetRotation1 : targetRotation2);
}

}  // namespace Core::DoorsSystem
