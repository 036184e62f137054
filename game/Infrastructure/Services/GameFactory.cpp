#include "game/Infrastructure/Services/GameFactory.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Infrastructure::Services {

void GameFactory::OnServiceCreated() {
  if (!cameraTargetTemplate) {
    Engine::Log::Error("GameFactory has no camera target template.", this);
    return;
  }
  cameraTarget = Engine::Instantiate<Core::Interactions::CameraTarget>(cameraTargetTemplate);
}

void GameFactory::CreatePlayer(std::function<void()> callback) {
  Engine::Ptr<GameFactory> self(this);
  // The template stays loaded for the run.
  auto load = Engine::Assets::LoadAssetAsync<Engine::Template>(playerTemplate.RuntimeKey());
  load.OnCompleted([self, callback = std::move(callback)](const auto& handle) {
    if (!self) return;
    if (handle.Status() != Engine::Assets::AsyncOperationStatus::Succeeded) {
      Engine::Log::Error("The player template '" + self->playerTemplate.RuntimeKey() + "' failed to load.", self.get());
      return;
    }
    self->player = Engine::Instantiate<Core::Characters::Player::Hero>(handle.Result());
    if (!self->player) {
      Engine::Log::Error("The player template has no Hero component.", self.get());
      return;
    }
    self->player->Init([self] {
      if (self) self->OnPlayerCreated.Invoke(self->player);
    });
    if (self->cameraTarget) self->cameraTarget->Init(*self->player);
    if (callback) callback();
  });
}

}  // namespace Infrastructure::Services
