#pragma once
// Keeps pointing the player at the next thing to buy outside the scripted tutorials: when one of
// its triggers fires it asks its getters for a target and its rules whether to show, and draws the
// guide line from the player to that spend area. Its own line goes when any spend area completes
// or a location starts loading; lines drawn by others under other ids are left alone. The remote
// switch read at creation can turn the whole feature off for the run.
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "game/Core/Tutorials/BuySpendAreaTutorial/SpendAreaBuyTutorialComponents.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Characters::Player {
class Hero;
}
namespace Infrastructure::Services {
class SceneLoader;
class GameFactory;
class PathRenderer;
}  // namespace Infrastructure::Services

namespace Core::Tutorials::BuySpendAreaTutorial {

class SpendAreaBuyTutorialService : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  std::vector<Engine::Ptr<BaseActiveBuySpendAreaTutorialTrigger>> _activeTriggers;
  std::vector<Engine::Ptr<BaseShowBuySpendAreaTutorialRule>> _showRules;
  std::vector<Engine::Ptr<SpendAreaGetters::BaseGetSpendSpendAreaTutorialGetter>> _spendAreaGetters;

  ::Infrastructure::Services::SceneLoader* _sceneLoader = nullptr;
  ::Infrastructure::Services::GameFactory* _gameFactory = nullptr;
  ::Infrastructure::Services::PathRenderer* _pathRenderer = nullptr;
  Engine::Ptr<::Core::Characters::Player::Hero> _hero;
  Engine::Ptr<::Core::Businesses::SpendArea> _targetSpendArea;
  // The id under which this service last drew the line.
  std::string coroutineUniqueCoroutineID;

  ~SpendAreaBuyTutorialService() override;
  void OnServiceCreated() override;

 private:
  void SceneLoader_OnLocationLoadStart(LocationKey key);
  void SceneLoader_OnLocationLoadEnd(LocationKey key);
  void OnPlayerReady(Engine::Ptr<::Core::Characters::Player::Hero> hero);
  void UnsubscribePlayerCreated();
  void Trigger_OnTryActive();
  void SpendArea_OnComplete_static(::Core::Businesses::SpendArea* area);
  ::Core::Businesses::SpendArea* GetTarget();
  void HideOwnPath();
  void UnsubscribeTriggers();

  bool isCreated = false;
  Engine::SubscriptionId completeSubscription = 0;
  Engine::SubscriptionId playerCreatedSubscription = 0;
  // One entry per trigger, in order: the id its callback was subscribed under.
  std::vector<Engine::SubscriptionId> triggerSubscriptions;
};

}  // namespace Core::Tutorials::BuySpendAreaTutorial
