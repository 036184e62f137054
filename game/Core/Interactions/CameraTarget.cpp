#include "game/Core/Interactions/CameraTarget.h"

#include "game/Core/Characters/Player/Hero.h"
#include "engine/core/Transform.h"

namespace Core::Interactions {

void CameraTarget::Init(Core::Characters::Player::Hero& player) {
  transform()->SetParent(player.transform(), false);
  transform()->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
}

}  // namespace Core::Interactions
