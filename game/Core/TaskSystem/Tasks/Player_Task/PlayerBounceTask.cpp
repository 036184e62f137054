#include "game/Core/TaskSystem/Tasks/Player_Task/PlayerBounceTask.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

void PlayerBounceTask::StartTask() {
  player = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::GameFactory>()->Player();
  if (player) {
    Engine::Ptr<Engine::Transform> body(player->transform());
    body->SetLocalScale(Engine::Vector3(kStartScale));
    // The out-back ease overshoots; the end sets the scale exactly.
    Engine::Tweening::DOScale(*body, Engine::Vector3(1.0f), kBounceSeconds)
        .SetEase(Engine::Tweening::Ease::OutBack)
        .OnComplete([body] {
          if (body) body->SetLocalScale(Engine::Vector3(1.0f));
        });
  }
  RaiseComplete();
}

}  // namespace Core::TaskSystem::Tasks
