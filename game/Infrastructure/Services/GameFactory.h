#pragma once
// Creates the camera target when the service is created and the player on request; both live in
// the boot scene, so they survive every location change.
#include <functional>

#include "engine/assets/AssetReference.h"
#include "engine/core/Core.h"
#include "game/Core/Characters/Player/Hero.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/Interactions/CameraTarget.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {

class GameFactory : public Engine::DataAsset, public IService {
 public:
  // Raised when the player's own initialisation has finished.
  Engine::Event<Engine::Ptr<Core::Characters::Player::Hero>> OnPlayerCreated;
  Engine::Assets::AssetReferenceT<Engine::Template> playerTemplate;
  Engine::Template cameraTargetTemplate;

  Engine::Ptr<Core::Characters::Player::Hero> Player() const { return player; }
  Engine::Ptr<Core::Interactions::CameraTarget> CameraTarget() const { return cameraTarget; }

  void OnServiceCreated() override;
  // `callback` runs as soon as the player exists (its own initialisation still running); it never
  // runs when the template fails to load.
  void CreatePlayer(std::function<void()> callback);

 private:
  Engine::Ptr<Core::Characters::Player::Hero> player;
  Engine::Ptr<Core::Interactions::CameraTarget> cameraTarget;
};

}  // namespace Infrastructure::Services
