#include "game/Core/UI/HUD/StarsUIProvider.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/Stars/Star.h"
#include "game/Infrastructure/GameStates/UIEventsProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

using ::Infrastructure::GameStates::UIEventsProvider;
using ::Infrastructure::Services::GameFactory;
using ::Infrastructure::Services::Service;

void StarsUIProvider::Subscribe() {
  Unsubscribe();
  starId_ = UIEventsProvider::OnStarMovedToUI().Add([this](Star* star) { UIEventsProvider_OnStarMovedToUI(star); }, this);
  // The counter may live in a scene without the game's services (a screen on its own).
  if (Service::Has<GameFactory>()) {
    auto* factory = Service::Get<GameFactory>();
    if (!player) player = factory->Player();
    playerId_ = factory->OnPlayerCreated.Add(
        [this](Engine::Ptr<Core::Characters::Player::Hero> hero) { GameFactory_OnPlayerCreated(hero); }, this);
  }
}

void StarsUIProvider::Unsubscribe() {
  if (starId_) UIEventsProvider::OnStarMovedToUI().Remove(starId_);
  if (playerId_ && Service::Has<GameFactory>()) Service::Get<GameFactory>()->OnPlayerCreated.Remove(playerId_);
  starId_ = playerId_ = 0;
}

void StarsUIProvider::UIEventsProvider_OnStarMovedToUI(Star* star) {
  if (!star) return;
  Engine::Transform* icon = starIcon ? starIcon.get() : transform();
  Engine::Vector3 target = icon->position();
  // The icon sits on a screen-space canvas: the star flies to the world point behind it.
  if (auto camera = Engine::Camera::main())
    target = camera->ScreenToWorldPoint(Engine::Vector3(icon->position().x, icon->position().y, uiDistance));
  Engine::Ptr<StarsUIProvider> self(this);
  Engine::Ptr<Star> flying(star);
  Engine::Tweening::DOMove(*star->transform(), target, moveToUITime).OnComplete([self, flying] {
    if (self && flying)
      self->Star_OnLanded(flying.get());
    else if (flying)
      flying->Despawn();  // the counter went: the buffer still holds the star
  });
}

void StarsUIProvider::Star_OnLanded(Star* star) {
  star->Despawn();
  ++starsReceived;
  // A counter made before the game's services learns of the player at the first landing.
  if (!player && Service::Has<GameFactory>()) player = Service::Get<GameFactory>()->Player();
  if (player)
    if (auto* levels = player->LevelController()) levels->AddProgress(1);
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Star_Collected);
}

void StarsUIProvider::GameFactory_OnPlayerCreated(Engine::Ptr<Core::Characters::Player::Hero> hero) { player = hero; }

}  // namespace Core::UI
