#include "game/Core/Interactions/CameraTarget.h"

#include "engine/core/Transform.h"
#include "game/Core/Characters/Hero.h"

namespace Core::Interactions {

void CameraTarget::Init(Core::Characters::Hero& player) {
  transform()->SetParent(player.transform(), false);
  transform()->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
}

}  // namespace Core::Interactions
