#pragma once
// The HUD's star counter: each collected star flies on its own from its place in the world into
// the counter's icon; when it lands the counter is punched, the world star is despawned, one point
// of the player's level progress is credited and UI_Star_Collected plays.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Camera;
class ParticleSystem;
}  // namespace Engine
namespace Core::Stars {
class Star;
class PlayerLevelController;
}  // namespace Core::Stars
namespace Core::Characters::Player {
class Hero;
}
namespace Infrastructure::Services {
class GameFactory;
}

namespace Core::UI {

class StarsUIProvider : public Engine::Behaviour {
 public:
  using Star = ::Core::Stars::Star;

  // The flying HUD star.
  Engine::Template starUIPrefab;
  // Where the stars land.
  Engine::Ptr<Engine::Transform> starIcon;
  Engine::Ptr<Engine::Transform> heroIcon;
  Engine::Ptr<Engine::Transform> starsCounter;
  float delay = 0.0f;
  float moveTime = 0.5f;
  float targetScale = 1.0f;
  Engine::AnimationCurve moveCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::AnimationCurve scaleCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Vector3 shakeScale{0.2f};
  Engine::Vector3 shakeRotation{0.0f, 0.0f, 15.0f};
  float shakeTime = 0.3f;
  Engine::Ptr<Engine::ParticleSystem> starsVfx;
  Engine::Ptr<Engine::Camera> mainCamera;
  Engine::Ptr<::Infrastructure::Services::GameFactory> gameFactory;
  Engine::Tweening::Tween shakeScaleTween;
  Engine::Tweening::Tween shakeRotationTween;
  Engine::Tweening::Tween shakeCounterTween;

  ::Core::Stars::PlayerLevelController* PlayerLevelController() const { return playerLevelController_.get(); }
  void SetPlayerLevelController(::Core::Stars::PlayerLevelController* controller);

  void MoveStarToUI(Star* star);
  void Shake();
  void PlayVfx();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void UIEventsProvider_OnStarMovedToUI(Star* star);
  void GameFactory_OnPlayerCreated(Engine::Ptr<::Core::Characters::Player::Hero> hero);
  Engine::Routine Flight(Engine::Ptr<Star> star);
  void Unsubscribe();

  Engine::Ptr<::Core::Stars::PlayerLevelController> playerLevelController_;
  Engine::SubscriptionId starId_ = 0;
  Engine::SubscriptionId playerId_ = 0;
};

}  // namespace Core::UI
