#include "game/Core/UI/HUD/StarsUIProvider.h"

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
  if (Service::Has<GameFactory>())
    playerId_ = Service::Get<GameFactory>()->OnPlayerCreated.Add(
        [this](Engine::Ptr<Core::Characters::Player::Hero> hero) { GameFactory_OnPlayerCreated(hero); }, this);
}

void StarsUIProvider::Unsubscribe() {
  if (starId_) UIEventsProvider::OnStarMovedToUI().Remove(starId_);
  if (playerId_ && Service::Has<GameFactory>()) Service::Get<GameFactory>()->OnPlayerCreated.Remove(playerId_);
  starId_ = playerId_ = 0;
}

void StarsUIProvider::UIEventsProvider_OnStarMovedToUI(Star* /*star*/) { ++starsReceived; }

void StarsUIProvider::GameFactory_OnPlayerCreated(Engine::Ptr<Core::Characters::Player::Hero> hero) { player = hero; }

}  // namespace Core::UI
