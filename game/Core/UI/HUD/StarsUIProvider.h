#pragma once
// The HUD's star counter: counts the stars that fly into it and knows the player once created.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Star;
namespace Core::Characters::Player {
class Hero;
}

namespace Core::UI {

class StarsUIProvider : public Engine::Behaviour {
 public:
  int starsReceived = 0;
  Engine::Ptr<Core::Characters::Player::Hero> player;

  void Subscribe();
  void Unsubscribe();

  void OnEnable() override { Subscribe(); }
  void OnDisable() override { Unsubscribe(); }

 protected:
  virtual void UIEventsProvider_OnStarMovedToUI(Star* star);
  virtual void GameFactory_OnPlayerCreated(Engine::Ptr<Core::Characters::Player::Hero> hero);

 private:
  Engine::SubscriptionId starId_ = 0;
  Engine::SubscriptionId playerId_ = 0;
};

}  // namespace Core::UI
