/*
 * Every star that reaches the HUD event gets its own Flight coroutine, started on a shared runner
 * instead of on this behaviour, so a flight can outlast the counter and checks for that after each
 * wait. The camera, factory and level controller may all be missing at first, so each is looked
 * for again at a later point. Start subscribes to the star and player events, and OnDestroy drops
 * both subscriptions and stops the running punches.
 */
#include "game/Core/UI/HUD/StarsUIProvider.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Factory.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/Stars/Star.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/GameStates/UIEventsProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

namespace Tw = Engine::Tweening;
using ::Infrastructure::GameStates::UIEventsProvider;
using ::Infrastructure::Services::GameFactory;
using ::Infrastructure::Services::Service;

void StarsUIProvider::SetPlayerLevelController(::Core::Stars::PlayerLevelController* controller) {
  // A null controller empties the link, and the next landing then looks the player up again before
  // it credits the point.
  playerLevelController_ = Engine::Ptr<::Core::Stars::PlayerLevelController>(controller);
}

void StarsUIProvider::Awake() {
  // The counter may live in a scene without the game's services (a screen on its own).
  if (Service::Has<GameFactory>()) gameFactory = Engine::Ptr<GameFactory>(Service::Get<GameFactory>());
  if (!mainCamera) mainCamera = Engine::Camera::main();
}

void StarsUIProvider::Start() {
  starId_ = UIEventsProvider::OnStarMovedToUI().Add([this](Star* star) { UIEventsProvider_OnStarMovedToUI(star); }, this);
  // Second attempt, for a factory registered between Awake and Start. The star subscription above
  // already stands, so stars fly even when the early return below skips the player event.
  if (!gameFactory && Service::Has<GameFactory>()) gameFactory = Engine::Ptr<GameFactory>(Service::Get<GameFactory>());
  if (!gameFactory) return;
  playerId_ = gameFactory->OnPlayerCreated.Add(
      [this](Engine::Ptr<::Core::Characters::Player::Hero> hero) { GameFactory_OnPlayerCreated(hero); }, this);
  // A counter made after the player still learns of it.
  if (!playerLevelController_) {
    if (auto hero = gameFactory->Player()) SetPlayerLevelController(hero->LevelController());
  }
}

void StarsUIProvider::OnDestroy() {
  Unsubscribe();
  // False stops the punch where it is, while Shake passes true to bring it to its end first.
  shakeScaleTween.Kill(false);
  shakeRotationTween.Kill(false);
  shakeCounterTween.Kill(false);
}

void StarsUIProvider::Unsubscribe() {
  if (starId_) UIEventsProvider::OnStarMovedToUI().Remove(starId_);
  if (playerId_ && gameFactory) gameFactory->OnPlayerCreated.Remove(playerId_);
  // Zero marks "not subscribed", so a repeated call removes nothing twice.
  starId_ = playerId_ = 0;
}

void StarsUIProvider::UIEventsProvider_OnStarMovedToUI(Star* star) { MoveStarToUI(star); }

void StarsUIProvider::GameFactory_OnPlayerCreated(Engine::Ptr<::Core::Characters::Player::Hero> hero) {
  // A newly created player replaces the previous one's controller, and a null hero clears it.
  SetPlayerLevelController(hero ? hero->LevelController() : nullptr);
}

void StarsUIProvider::MoveStarToUI(Star* star) {
  if (!star) return;
  // Each star its own routine on the shared host: several fly at once.
  ::Core::Infrastructure::CoroutineRunner::StartRoutine(Flight(Engine::Ptr<Star>(star)));
}

Engine::Routine StarsUIProvider::Flight(Engine::Ptr<Star> star) {
  Engine::Ptr<StarsUIProvider> self(this);
  if (!mainCamera) mainCamera = Engine::Camera::main();
  // Taken before the delay, so the flight begins where the star was seen when it was collected,
  // even if the camera moves during the wait. Without a camera the world position is used
  // unprojected.
  const Engine::Vector3 start = mainCamera ? mainCamera->WorldToScreenPoint(star->transform()->position()) : star->transform()->position();
  co_await Engine::WaitForSeconds{delay};
  // The counter may have been destroyed during the wait. The world star is then given back at once
  // and no progress is credited.
  if (!self) {
    if (star) star->Despawn();
    co_return;
  }
  // Hidden only now, so the world star stays visible through the delay. It is despawned later,
  // when the flight ends.
  if (star) star->gameObject()->SetActive(false);
  Engine::Ptr<Engine::GameObject> flying =
      starUIPrefab ? Engine::Instantiate(starUIPrefab, transform()) : Engine::UI::CreateUIObject("FlyingStar", transform());
  flying->transform()->SetPosition(start);
  flying->transform()->SetRotation(Engine::Quat::identity);
  Tw::DOScale(*flying->transform(), targetScale, moveTime).SetEase(scaleCurve);
  const float created = Engine::Time::time();
  while (self && flying) {
    const float t = Engine::Time::time() - created;
    // This check must stay ahead of the division below: with a moveTime of 0, t is already 0 on
    // the first pass and the loop ends without dividing by zero.
    if (t >= moveTime) break;
    // Read again each frame so that the star still hits an icon that moves during the flight.
    const Engine::Vector3 target = starIcon ? starIcon->position() : transform()->position();
    // With moveTime 0.5 and t 0.2 the curve is read at 0.4, and the default linear curve puts the
    // star 40 % of the way from start to target.
    flying->transform()->SetPosition(start + (target - start) * moveCurve.Evaluate(t / moveTime));
    co_await Engine::NextFrame{};
  }
  // Only the loss of the counter cancels the landing. If just the flying object vanished early,
  // the loop also ends, but the star is still credited below.
  if (!self) {
    if (flying) Engine::Object::Destroy(flying.get());
    if (star) star->Despawn();
    co_return;
  }
  Shake();
  PlayVfx();
  if (flying) Engine::Object::Destroy(flying.get());
  if (star) star->Despawn();
  // A counter made before the game's services learns of the player at its first landing.
  if (!PlayerLevelController() && Service::Has<GameFactory>())
    if (auto hero = Service::Get<GameFactory>()->Player()) SetPlayerLevelController(hero->LevelController());
  if (auto* levels = PlayerLevelController()) levels->AddProgress(1);
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Star_Collected);
}

void StarsUIProvider::Shake() {
  // Finishing the previous punch first returns the icon to its resting scale and rotation.
  // Otherwise stars landing in quick succession would start each punch from a distorted pose and
  // the error would add up.
  shakeScaleTween.Kill(true);
  shakeRotationTween.Kill(true);
  shakeCounterTween.Kill(true);
  if (starIcon) {
    shakeScaleTween = Tw::DOPunchScale(*starIcon, shakeScale, shakeTime, 10, 1.0f);
    shakeRotationTween = Tw::DOPunchRotation(*starIcon, shakeRotation, shakeTime, 10, 1.0f);
  }
  if (starsCounter) shakeCounterTween = Tw::DOPunchScale(*starsCounter, shakeScale, shakeTime, 10, 1.0f);
}

void StarsUIProvider::PlayVfx() {
  if (starsVfx) starsVfx->Play();
}

}  // namespace Core::UI
