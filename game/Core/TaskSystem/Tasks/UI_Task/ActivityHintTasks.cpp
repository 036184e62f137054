#include "game/Core/TaskSystem/Tasks/UI_Task/ActivityHintTasks.h"

#include "engine/core/Log.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

using ::Core::Infrastructure::CoroutineRunner;
using ::Infrastructure::Services::GameFactory;
using ::Infrastructure::Services::Service;

// ---- StartDetectionPlayerActivity ---------------------------------------------------------------

StartDetectionPlayerActivity::~StartDetectionPlayerActivity() {
  isActive = false;
  StopWatch();
  DropListeners();
}

void StartDetectionPlayerActivity::Init() {
  if (_chainTask) {
    _chainTask->Init();
    _chainTask->OnComplete().Add(this, &StartDetectionPlayerActivity::Chain_OnComplete);
  } else {
    Engine::Log::Warning("StartDetectionPlayerActivity \"" + gameObject()->name() + "\" has no hint chain; it counts hints but shows none.");
  }
  if (!_businessTaskUITarget)
    Engine::Log::Warning("StartDetectionPlayerActivity \"" + gameObject()->name() + "\" has no panel target; no hint will play.");
  listening = true;
  if (auto* factory = Service::Find<GameFactory>()) {
    if (auto player = factory->Player()) {
      SubscribeHero(player);
    } else {
      playerCreatedSubscription = factory->OnPlayerCreated.Add(
          [this](Engine::Ptr<::Core::Characters::Player::Hero> created) {
            UnsubscribePlayerCreated();
            SubscribeHero(created);
          },
          this);
    }
  }
  spendStartSubscription = ::Core::Businesses::SpendArea::OnValueSpendStart_static.Add([this] { ResetWaitTime(); }, this);
}

void StartDetectionPlayerActivity::SubscribeHero(const Engine::Ptr<::Core::Characters::Player::Hero>& player) {
  hero = player;
  if (!hero) return;
  heroSubscription = hero->OnResourceCollected.Add(
      [this](::Core::Characters::ICanResourceCollect*, ::Core::Income::ResourceItem*, ::Infrastructure::Currencies::CurrencyType,
             uint64_t, std::string) { ResetWaitTime(); },
      this);
}

void StartDetectionPlayerActivity::UnsubscribePlayerCreated() {
  if (!playerCreatedSubscription) return;
  if (auto* factory = Service::Find<GameFactory>()) factory->OnPlayerCreated.Remove(playerCreatedSubscription);
  playerCreatedSubscription = 0;
}

void StartDetectionPlayerActivity::DropListeners() {
  if (!listening) return;
  listening = false;
  if (_chainTask) _chainTask->OnComplete().Remove(this, &StartDetectionPlayerActivity::Chain_OnComplete);
  UnsubscribePlayerCreated();
  if (hero && heroSubscription) hero->OnResourceCollected.Remove(heroSubscription);
  heroSubscription = 0;
  ::Core::Businesses::SpendArea::OnValueSpendStart_static.Remove(spendStartSubscription);
  spendStartSubscription = 0;
}

void StartDetectionPlayerActivity::StartTask() {
  StartWatch();
  RaiseComplete();
}

void StartDetectionPlayerActivity::StartWatch() {
  isActive = true;
  // The runner would refuse a second keyed routine; a watch with nothing left to show would end at
  // its first check and free the key, so neither is started.
  if (CoroutineRunner::IsHasStartedCoroutine(kRoutineKey) || !IsShowing()) return;
  watchHandle = CoroutineRunner::StartRoutine(kRoutineKey, Watch());
}

bool StartDetectionPlayerActivity::HoldsKey() const {
  // A running watch means the runner that hosts it is alive.
  if (!watchHandle.IsRunning()) return false;
  const auto& started = CoroutineRunner::Instance().startedCoroutines;
  auto it = started.find(kRoutineKey);
  return it != started.end() && it->second == watchHandle;
}

// From inside the routine: the key goes, the routine ends by returning.
void StartDetectionPlayerActivity::ReleaseKey() {
  if (HoldsKey()) CoroutineRunner::Instance().startedCoroutines.erase(kRoutineKey);
  watchHandle = {};
}

// From outside: a destroyed step's watch must neither hold the key nor read the step again, even
// while its hint plays.
void StartDetectionPlayerActivity::StopWatch() {
  if (HoldsKey()) CoroutineRunner::StopRoutine(kRoutineKey);
  watchHandle = {};
}

Engine::Routine StartDetectionPlayerActivity::Watch() {
  while (true) {
    ResetWaitTime();
    if (!IsShowing()) {
      ReleaseKey();
      co_return;
    }
    while (waitTime > 0) {
      --waitTime;
      co_await Engine::WaitForSeconds{1.0f};
    }
    if (!isActive) continue;
    Engine::Transform* panel = _businessTaskUITarget ? _businessTaskUITarget->GetTarget() : nullptr;
    if (!panel) continue;
    isChainComplete = false;
    if (_chainTask)
      _chainTask->StartTask();
    else
      isChainComplete = true;
    ++showedTime;
    ::Core::UI::Providers::RvMoneyBoostUIProvider::Hide();
    if (!isChainComplete) co_await Engine::WaitUntil([this] { return isChainComplete; });
  }
}

void StartDetectionPlayerActivity::ManualOnDestroy() {
  isActive = false;
  StopWatch();
  DropListeners();
  if (_chainTask) _chainTask->ManualOnDestroy();
}

// ---- StopDetectionPlayerActivity ----------------------------------------------------------------

void StopDetectionPlayerActivity::StartTask() {
  CoroutineRunner::StopRoutine(StartDetectionPlayerActivity::kRoutineKey);
  RaiseComplete();
}

void StopDetectionPlayerActivity::CompleteTaskImmediately() {
  CoroutineRunner::StopRoutine(StartDetectionPlayerActivity::kRoutineKey);
}

// ---- ShowBusinessTaskClickTutorialAtStart -------------------------------------------------------

void ShowBusinessTaskClickTutorialAtStart::Init() {
  if (_chainTask)
    _chainTask->Init();
  else
    Engine::Log::Warning("ShowBusinessTaskClickTutorialAtStart \"" + gameObject()->name() + "\" has no hint chain.");
  if (!_businessTaskUITarget)
    Engine::Log::Warning("ShowBusinessTaskClickTutorialAtStart \"" + gameObject()->name() +
                         "\" has no panel target; it waits for a panel it cannot see.");
}

void ShowBusinessTaskClickTutorialAtStart::StartTask() {
  StartPanelWatch(0.0f, true);
  if (!isNeedWaitOnShowed) RaiseComplete();
}

Engine::Transform* ShowBusinessTaskClickTutorialAtStart::PanelTarget() const {
  return _businessTaskUITarget ? _businessTaskUITarget->GetTarget() : nullptr;
}

void ShowBusinessTaskClickTutorialAtStart::StartPanelWatch(float firstDelay, bool reportsCompletion) {
  StopWatch();
  watchHandle = CoroutineRunner::StartRoutine(PanelWatch(firstDelay, reportsCompletion));
}

Engine::Routine ShowBusinessTaskClickTutorialAtStart::PanelWatch(float firstDelay, bool reportsCompletion) {
  if (firstDelay > 0.0f) co_await Engine::WaitForSeconds{firstDelay};
  // The value read before a wait is the one tested after it.
  Engine::Transform* target = PanelTarget();
  while (!target) {
    target = PanelTarget();
    co_await Engine::WaitForSeconds{waitStepTime};
  }
  watchHandle = {};
  if (_chainTask) _chainTask->StartTask();
  if (reportsCompletion && isNeedWaitOnShowed) RaiseComplete();
}

void ShowBusinessTaskClickTutorialAtStart::StopWatch() {
  if (watchHandle.valid()) CoroutineRunner::StopRoutine(watchHandle);
  watchHandle = {};
}

}  // namespace Core::TaskSystem::Tasks
