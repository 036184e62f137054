#pragma once
// Steps that point an idle or new player at the business-task panel by playing a nested hint
// chain: an idle watch (no resource picked up and no payment started for a while, with the panel
// on screen), its stop, and a hint played as soon as the panel shows.
#include <string>

#include "engine/routines/Routine.h"
#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/TaskSystem/Tasks/General_Task/ChainTask.h"
#include "game/Core/UI/Businesses/BusinessTaskUITarget.h"

namespace Core::Characters::Player {
class Hero;
}

namespace Core::TaskSystem::Tasks {

class StartDetectionPlayerActivity : public BasicTask {
 public:
  // One idle watch for the whole game runs under this key.
  static inline const std::string kRoutineKey = "DetectionPlayerActivityRoutine";

  int waitTimeToActiveSeconds = 30;
  bool infinity = false;
  int maxShowTime = 3;
  Engine::Ptr<ChainTask> _chainTask;
  Engine::Ptr<::Core::UI::BusinessTaskUITarget> _businessTaskUITarget;

  // Hints played while the location is loaded; never saved.
  int showedTime = 0;
  int waitTime = 0;
  bool isChainComplete = false;
  Engine::Ptr<::Core::Characters::Player::Hero> hero;
  bool isActive = false;

  ~StartDetectionPlayerActivity() override;
  bool IsShowing() const { return isActive && (showedTime < maxShowTime || infinity); }

  void Init() override;
  void StartTask() override;
  void CompleteTaskImmediately() override { StartWatch(); }
  void ManualOnDestroy() override;

 private:
  void StartWatch();
  Engine::Routine Watch();
  // Frees the key only while it is this step's watch that holds it.
  bool HoldsKey() const;
  void ReleaseKey();
  void StopWatch();
  void DropListeners();
  void ResetWaitTime() { waitTime = waitTimeToActiveSeconds; }
  void SubscribeHero(const Engine::Ptr<::Core::Characters::Player::Hero>& player);
  void UnsubscribePlayerCreated();
  void Chain_OnComplete(TaskBase*) { isChainComplete = true; }

  Engine::RoutineHandle watchHandle;
  bool listening = false;
  Engine::SubscriptionId heroSubscription = 0;
  Engine::SubscriptionId playerCreatedSubscription = 0;
  Engine::SubscriptionId spendStartSubscription = 0;
};

// Stops the idle watch; a hint that is playing goes on.
class StopDetectionPlayerActivity : public BasicTask {
 public:
  void StartTask() override;
  void CompleteTaskImmediately() override;
};

class ShowBusinessTaskClickTutorialAtStart : public BasicTask {
 public:
  Engine::Ptr<::Core::UI::BusinessTaskUITarget> _businessTaskUITarget;
  float waitTimeAfterShowImmediately = 0.5f;
  float waitStepTime = 0.2f;
  Engine::Ptr<ChainTask> _chainTask;
  // Complete only once the hint has been started.
  bool isNeedWaitOnShowed = false;

  ~ShowBusinessTaskClickTutorialAtStart() override { StopWatch(); }
  void Init() override;
  void StartTask() override;
  void CompleteTaskImmediately() override { StartPanelWatch(waitTimeAfterShowImmediately, false); }
  void ManualOnDestroy() override { StopWatch(); }

 private:
  void StartPanelWatch(float firstDelay, bool reportsCompletion);
  Engine::Routine PanelWatch(float firstDelay, bool reportsCompletion);
  Engine::Transform* PanelTarget() const;
  void StopWatch();

  Engine::RoutineHandle watchHandle;
};

}  // namespace Core::TaskSystem::Tasks
