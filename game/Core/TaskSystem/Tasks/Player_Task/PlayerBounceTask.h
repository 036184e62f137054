#pragma once
// Shrinks the player to half and lets it spring back over half a second; the list goes on while
// the bounce plays.
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::Characters::Player {
class Hero;
}

namespace Core::TaskSystem::Tasks {

class PlayerBounceTask : public BasicTask {
 public:
  static constexpr float kStartScale = 0.5f;
  static constexpr float kBounceSeconds = 0.5f;

  Engine::Ptr<::Core::Characters::Player::Hero> player;

  void OnValidate() override {}
  void StartTask() override;
};

}  // namespace Core::TaskSystem::Tasks
