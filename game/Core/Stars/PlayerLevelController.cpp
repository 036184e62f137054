#include "game/Core/Stars/PlayerLevelController.h"

#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Stars/LevelModifiersController.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Stars {

void PlayerLevelController::Init(::Core::Characters::Player::Hero* owner) {
  hero = Engine::Ptr<::Core::Characters::Player::Hero>(owner);
  using ::Infrastructure::Services::Service;
  Service::SetTo(levelModifiersController);
  Service::SetTo(levelUpData);
}

}  // namespace Core::Stars
