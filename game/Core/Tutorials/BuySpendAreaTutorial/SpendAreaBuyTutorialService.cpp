/*
 * Wires the hint's components to the location cycle and draws or hides the guide line. Load end
 * waits for a player if there is none yet, then OnPlayerReady initialises the components and
 * subscribes to the triggers. A firing trigger runs through getters and rules to ShowPath. Load
 * start undoes the wiring, and the id of the last drawn line decides whether HideOwnPath may act.
 */
#include "game/Core/Tutorials/BuySpendAreaTutorial/SpendAreaBuyTutorialService.h"

#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/PathRenderer.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Core::Tutorials::BuySpendAreaTutorial {

using ::Infrastructure::Services::Service;

SpendAreaBuyTutorialService::~SpendAreaBuyTutorialService() {
  // Nothing was subscribed when the feature was switched off. Otherwise the completion handler has
  // to go, as the static event outlives this object.
  if (!isCreated) return;
  ::Core::Businesses::SpendArea::OnComplete_static.Remove(completeSubscription);
  // The other services may be gone by now; their events skip a destroyed owner.
}

void SpendAreaBuyTutorialService::OnServiceCreated() {
  // Returning here leaves the service pointers null, which is fine for the handlers below because
  // none of them gets attached.
  if (!Orvanta::remoteConfig().IsNeedShowSpendAreaTutorial) return;
  isCreated = true;
  _sceneLoader = Service::Get<::Infrastructure::Services::SceneLoader>();
  _gameFactory = Service::Get<::Infrastructure::Services::GameFactory>();
  _pathRenderer = Service::Get<::Infrastructure::Services::PathRenderer>();
  _sceneLoader->OnLocationLoadStart.Add([this](LocationKey key) { SceneLoader_OnLocationLoadStart(key); }, this);
  _sceneLoader->OnLocationLoadEnd.Add([this](LocationKey key) { SceneLoader_OnLocationLoadEnd(key); }, this);
  completeSubscription =
      ::Core::Businesses::SpendArea::OnComplete_static.Add([this](::Core::Businesses::SpendArea* area) { SpendArea_OnComplete_static(area); }, this);
}

void SpendAreaBuyTutorialService::UnsubscribeTriggers() {
  // Ids and triggers are paired by index. For triggers A, null, B the ids might be 7, 0, 9, and B
  // is released with 9. Before the first wiring the id list is empty and the loop does nothing.
  for (size_t i = 0; i < triggerSubscriptions.size() && i < _activeTriggers.size(); ++i) {
    if (_activeTriggers[i]) _activeTriggers[i]->UnsubscribeToTrigger(triggerSubscriptions[i]);
  }
  triggerSubscriptions.clear();
}

void SpendAreaBuyTutorialService::SceneLoader_OnLocationLoadStart(LocationKey) {
  UnsubscribeTriggers();
  // Drops a wait for a player who was not created before this next load began.
  UnsubscribePlayerCreated();
  for (const auto& trigger : _activeTriggers)
    if (trigger) trigger->Deactivate();
  for (const auto& rule : _showRules)
    if (rule) rule->Deactivate();
  for (const auto& getter : _spendAreaGetters)
    if (getter) getter->Deactivate();
  HideOwnPath();
}

void SpendAreaBuyTutorialService::SceneLoader_OnLocationLoadEnd(LocationKey) {
  // The player may already exist by the time loading ends; then no creation event is awaited.
  if (auto player = _gameFactory->Player()) {
    OnPlayerReady(player);
    return;
  }
  // A repeated load end replaces the earlier wait instead of adding a second one.
  UnsubscribePlayerCreated();
  playerCreatedSubscription =
      _gameFactory->OnPlayerCreated.Add([this](Engine::Ptr<::Core::Characters::Player::Hero> hero) { OnPlayerReady(hero); }, this);
}

void SpendAreaBuyTutorialService::UnsubscribePlayerCreated() {
  if (playerCreatedSubscription) _gameFactory->OnPlayerCreated.Remove(playerCreatedSubscription);
  playerCreatedSubscription = 0;
}

void SpendAreaBuyTutorialService::OnPlayerReady(Engine::Ptr<::Core::Characters::Player::Hero> hero) {
  _hero = hero;
  // The wait is for one player only; later creations are ignored until another load end asks
  // again.
  UnsubscribePlayerCreated();
  // Components are initialised before the callbacks are attached, so a trigger that fires finds
  // rules and getters ready.
  for (const auto& trigger : _activeTriggers)
    if (trigger) trigger->Init();
  for (const auto& rule : _showRules)
    if (rule) rule->Init();
  for (const auto& getter : _spendAreaGetters)
    if (getter) getter->Init();
  // A second load end without a load start in between must not wire the triggers twice.
  UnsubscribeTriggers();
  // A null trigger still gets an entry, 0, to keep the ids aligned with _activeTriggers.
  for (const auto& trigger : _activeTriggers)
    triggerSubscriptions.push_back(trigger ? trigger->SubscribeToTrigger([this] { Trigger_OnTryActive(); }) : 0);
}

::Core::Businesses::SpendArea* SpendAreaBuyTutorialService::GetTarget() {
  // List order is priority: the first getter with an area wins and later ones are not asked.
  for (const auto& getter : _spendAreaGetters) {
    if (!getter) continue;
    if (auto* area = getter->GetTargetSpendArea()) return area;
  }
  return nullptr;
}

void SpendAreaBuyTutorialService::Trigger_OnTryActive() {
  ::Core::Businesses::SpendArea* target = GetTarget();
  if (!target) return;
  for (const auto& rule : _showRules) {
    // One refusal is enough to stop; empty slots do not count, and with no rules a target alone
    // suffices.
    if (rule && !rule->IsCanActive(target)) return;
  }
  // A fresh id for this drawing, stored so that HideOwnPath can later recognise the line.
  coroutineUniqueCoroutineID = ::Infrastructure::Services::PathRenderer::NewUniqueId();
  _targetSpendArea = Engine::Ptr<::Core::Businesses::SpendArea>(GetTarget());
  if (!_hero || !_targetSpendArea) return;
  _pathRenderer->ShowPath(_hero->transform(), _targetSpendArea->transform(), coroutineUniqueCoroutineID);
}

void SpendAreaBuyTutorialService::SpendArea_OnComplete_static(::Core::Businesses::SpendArea*) { HideOwnPath(); }

void SpendAreaBuyTutorialService::HideOwnPath() {
  // A visible line is not enough: the renderer's current id must also match the one stored at the
  // last drawing.
  if (_pathRenderer && _pathRenderer->IsPathShowing() && _pathRenderer->GeneratedUniqueId() == coroutineUniqueCoroutineID)
    _pathRenderer->HidePath();
}

}  // namespace Core::Tutorials::BuySpendAreaTutorial
