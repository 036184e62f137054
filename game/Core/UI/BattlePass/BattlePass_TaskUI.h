#pragma once
// The season pass's tasks window: a bar per current task with its description, the points it
// pays, its progress and a collect button; the refresher that replaces the set when its countdown
// ends or for gems; the label of the bonus paid for collecting the whole set; a button to the
// pass window with the mark of a waiting level reward.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/BattlePass/Tasks/BattlePass_Task.h"
#include "game/Core/UI/BattlePass/BattlePassWindows.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

class OnEnableMoveAnim;

namespace Engine {
class ParticleSystem;
}
namespace Core::BattlePass {
class BattlePass_Service;
}
namespace Core::BattlePass::Tasks {
class BattlePass_TaskService;
}
namespace Core::Helpers {
class TimerUI;
}
namespace Core::Requirements {
class CurrencyRequirement;
}
namespace Core::UI {
class CustomSlider;
}
namespace Infrastructure::Currencies {
class CurrencyDataStore;
}

namespace Core::UI::BattlePass {

// One task: what to do, what it pays, how far it is and the collect button.
class BattlePass_TaskBar : public Engine::Behaviour {
 public:
  using Task = ::Core::BattlePass::Tasks::BattlePass_Task;

  Engine::Event<BattlePass_TaskBar*, Task*> OnCollectButtonPressed;
  Engine::Ptr<Engine::UI::Button> activeCollectButton;
  Engine::Ptr<Engine::UI::Button> inactiveCollectButton;
  Engine::Ptr<Engine::UI::Text> descriptionText;
  Engine::Ptr<Engine::UI::Text> rewardAmountText;
  Engine::Ptr<Engine::UI::Text> progressText;
  Engine::Ptr<::Core::UI::CustomSlider> customSlider;
  Engine::Ptr<Engine::UI::Image> progressBarFill;
  Engine::Ptr<Engine::UI::Image> progressBarCompleted;
  Engine::Ptr<Engine::GameObject> completedOverlay;
  Engine::Ptr<Engine::GameObject> collectedOverlay;
  Engine::Ptr<Engine::GameObject> collectedCheckMark;
  // Kept for the template; nothing plays them.
  float collectEffectTime = 0.5f;
  float startEffectValue = 0.0f;
  float endEffectValue = 1.0f;
  Engine::Ptr<Engine::ParticleSystem> collectedVfx;
  // The task service owns the task; a refreshed set outlives no bar's reach.
  Engine::Ptr<Task> currentTask;
  Engine::RoutineHandle collectEffectRoutine;

  void Init(Task* task);
  void Redraw(Task* task);
  // Shows the objects of the task's state.
  void Setup(Task* task);
  void UpdateProgressBar(Task* task);
  void PlayCollectEffect() {}

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();
  void ActiveCollectButton_OnClick();
  void Task_OnTaskCollected(Task* task);
  Engine::SubscriptionId collectSubscription_ = 0;
};

// The countdown to the next replacement of the task set, and the paid refresh.
class BattlePass_TaskRefresher : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  std::string uniqueID = "battle_pass_task_refresh";
  static constexpr const char* kRefreshPlace = "currency_outcome_battle_pass";

  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  Engine::Ptr<Engine::UI::Button> refreshButton;
  Engine::Ptr<::Core::Requirements::CurrencyRequirement> currencyRequirement;
  ::Infrastructure::Currencies::CurrencyDataStore* currencyDataStore = nullptr;
  Engine::Ptr<::Core::BattlePass::BattlePass_Service> battlePassService;
  Engine::Ptr<::Core::BattlePass::Tasks::BattlePass_TaskService> battlePassTaskService;
  std::unique_ptr<::Core::Helpers::SavableTimer> timer;

  ~BattlePass_TaskRefresher() override;
  void ManualAwake() override;
  void Init();
  void Refresh();
  // Ends the countdown at once, unpaid.
  void ForceRefresh();

 private:
  int RefreshCost() const;
  int IntervalSeconds() const;
  void CreateTimer();
  void SetTimer();
  void Timer_OnComplete();
  void RefreshButton_OnClick();
  void TaskService_OnInitialized();
  // A countdown replaced while its own end runs is released once that end has returned.
  std::vector<std::unique_ptr<::Core::Helpers::SavableTimer>> replacedTimers_;
  int endsRunning_ = 0;
  bool awake_ = false;
};

// The "+bonus" label that slides in after the whole set is collected and leaves again.
class BattlePass_TaskCompleteBonus : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Text> bonusAmountText;
  std::string bonusAmountFormat = "+{0}";
  Engine::Ptr<OnEnableMoveAnim> showAnimation;
  Engine::Ptr<OnEnableMoveAnim> hideAnimation;
  float showDelay = 1.0f;
  float hideDelay = 1.0f;
  Engine::Tweening::Tween showDelayedTween;
  Engine::Tweening::Tween hideDelayedTween;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Provider_OnTaskCompleteBonusShow(int bonus);
};

class BattlePass_TaskUI : public BattlePassWindowBase {
 public:
  Engine::Ptr<Engine::UI::LayoutGroup> layoutGroup;
  Engine::Ptr<Engine::UI::Button> battlePassButton;
  Engine::Ptr<Engine::GameObject> battlePassButtonAlert;
  std::vector<Engine::Ptr<BattlePass_TaskBar>> battlePassTaskBars;
  bool isDisplayed = false;
  Engine::Ptr<::Core::BattlePass::Tasks::BattlePass_TaskService> battlePassTaskService;
  Engine::Ptr<BattlePass_TaskRefresher> battlePassTaskRefresher;
  Engine::Ptr<Engine::UI::RectTransform> myRectTransform;

  ~BattlePass_TaskUI() override;
  void ManualAwake() override;
  // Bar i shows current task i.
  void Init();
  void Show();
  void Hide(std::function<void()> onEnd);
  void Interrupted() { Hide(nullptr); }
  void ShowAlert() { SetAlert(true); }
  void HideAlert() { SetAlert(false); }
  BattlePass_TaskRefresher* BattlePassTaskRefresher();

 private:
  void SetAlert(bool on);
  void BattlePassButton_OnClick();
  bool awake_ = false;
};

}  // namespace Core::UI::BattlePass
