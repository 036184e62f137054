/*
 * Runs the tasks window: bars bound to the current tasks, a refresher with a saved countdown, and
 * a bonus label. The window's Init restarts the refresher first and then hands each bar its task;
 * from there the bars follow their task's own events. When the countdown ends, or gems are paid to
 * end it, the refresher starts the next one and asks the UI provider for a refresh. ManualAwake on
 * the window also wakes the refresher and has to come before Init, because it finds the services
 * and the bars.
 */
#include "game/Core/UI/BattlePass/BattlePass_TaskUI.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/BattlePass/Tasks/BattlePass_TaskService.h"
#include "game/Core/Requirements/CurrencyRequirement.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Helpers/OnEnableAnimations/OnEnableMoveAnim.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::BattlePass {

using ::Core::BattlePass::BattlePass_Service;
using ::Core::BattlePass::Tasks::BattlePass_Task;
using ::Core::BattlePass::Tasks::BattlePass_TaskService;
using ::Core::BattlePass::Tasks::BattlePass_TaskState;
using ::Core::UI::Providers::BattlePassUIProvider;
using ::Infrastructure::Currencies::CurrencyType;
using ::Infrastructure::Services::Service;

namespace {

// A null widget is skipped, so a template may leave out parts of a bar. This overload switches the
// widget's whole game object, not just the component.
void SetActive(const Engine::Component* widget, bool active) {
  if (widget) widget->gameObject()->SetActive(active);
}
void SetActive(const Engine::Ptr<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
Engine::Ptr<T> FindService() {
  return Engine::Ptr<T>(Service::Find<T>());
}

// The longest interval a countdown of whole seconds can hold.
constexpr int kMaxIntervalMinutes = INT_MAX / 60;

}  // namespace

// ---- one task ----

void BattlePass_TaskBar::Init(Task* task) {
  // Bars are reused for new tasks, so the old task's events are dropped while currentTask still
  // points at it. Otherwise the old task would go on redrawing this bar.
  Unsubscribe();
  currentTask = Engine::Ptr<Task>(task);
  // The click is hooked once for the life of the bar; a nonzero id means it is already there. The
  // handler reads currentTask at press time, so it needs no rebinding, and after Init(nullptr) a
  // press does nothing.
  if (activeCollectButton && collectSubscription_ == 0)
    collectSubscription_ = activeCollectButton->onClick.AddListener([this] { ActiveCollectButton_OnClick(); }, this);
  if (!task) return;
  Redraw(task);
  Setup(task);
  // Progress changes touch only the text and slider; the completed and collected events also
  // switch the visible objects.
  task->OnProgressChanged.Add([this](Task* t) { UpdateProgressBar(t); }, this);
  task->OnTaskComplete.Add([this](Task* t) { Setup(t); }, this);
  task->OnTaskCollected.Add(this, &BattlePass_TaskBar::Task_OnTaskCollected);
}

void BattlePass_TaskBar::Redraw(Task* task) {
  if (!task) return;
  if (descriptionText) descriptionText->SetText(task->GetDescriptionText(descriptionText.get(), {}));
  if (rewardAmountText) {
    auto* service = Service::Find<BattlePass_TaskService>();
    // The reward depends on the task's priority, not on the task itself, and shows 0 when there is
    // no task service.
    rewardAmountText->SetText(std::to_string(service ? service->GetTaskReward(task->priority) : 0));
  }
  UpdateProgressBar(task);
}

void BattlePass_TaskBar::UpdateProgressBar(Task* task) {
  if (!task) return;
  if (progressText) progressText->SetText(task->GetProgressText());
  if (customSlider) customSlider->SetValue(task->GetProgressValue());
}

void BattlePass_TaskBar::Setup(Task* task) {
  if (!task) return;
  // Each state switches the collect buttons and fills to its own set: an uncompleted task shows
  // the inactive button and the running fill, a collected one shows neither button. None leaves
  // the bar as it was.
  switch (task->GetStatus()) {
    case BattlePass_TaskState::Uncompleted:
      SetActive(inactiveCollectButton.get(), true);
      SetActive(progressBarFill.get(), true);
      SetActive(activeCollectButton.get(), false);
      SetActive(completedOverlay, false);
      SetActive(collectedOverlay, false);
      SetActive(collectedCheckMark, false);
      SetActive(progressBarCompleted.get(), false);
      break;
    case BattlePass_TaskState::Completed:
      SetActive(activeCollectButton.get(), true);
      SetActive(completedOverlay, true);
      SetActive(progressBarCompleted.get(), true);
      SetActive(inactiveCollectButton.get(), false);
      SetActive(progressBarFill.get(), false);
      break;
    case BattlePass_TaskState::Collected:
      SetActive(completedOverlay, true);
      SetActive(collectedCheckMark, true);
      SetActive(collectedOverlay, true);
      SetActive(progressBarCompleted.get(), true);
      SetActive(inactiveCollectButton.get(), false);
      SetActive(activeCollectButton.get(), false);
      SetActive(progressBarFill.get(), false);
      break;
    case BattlePass_TaskState::None:
      break;
  }
}

// The effect plays only at the moment of collecting. A bar bound to an already collected task goes
// through Setup alone and stays still.
void BattlePass_TaskBar::Task_OnTaskCollected(Task* task) {
  Setup(task);
  if (collectedVfx) collectedVfx->Play();
}

void BattlePass_TaskBar::ActiveCollectButton_OnClick() {
  // The local handle keeps naming the pressed task even if a handler of the collection binds this
  // bar to another one.
  Engine::Ptr<Task> task = currentTask;
  if (!task) return;
  task->InvokeTaskCollected();
  OnCollectButtonPressed.Invoke(this, task.get());
  PlayButtonFeedback();
}

// Catches the bar up with the task's progress whenever it becomes active again.
void BattlePass_TaskBar::OnEnable() {
  if (currentTask) UpdateProgressBar(currentTask.get());
}

// Leaves currentTask set, so callers that rebind must assign the new task afterwards.
void BattlePass_TaskBar::Unsubscribe() {
  if (!currentTask) return;
  currentTask->OnProgressChanged.RemoveAll(this);
  currentTask->OnTaskComplete.RemoveAll(this);
  currentTask->OnTaskCollected.RemoveAll(this);
}

void BattlePass_TaskBar::OnDestroy() {
  Unsubscribe();
  if (activeCollectButton) activeCollectButton->onClick.RemoveListener(collectSubscription_);
}

// ---- the refresher ----

BattlePass_TaskRefresher::~BattlePass_TaskRefresher() {
  if (battlePassTaskService) battlePassTaskService->OnInitialized.RemoveAll(this);
  if (refreshButton) refreshButton->onClick.RemoveListener(this, &BattlePass_TaskRefresher::RefreshButton_OnClick);
}

void BattlePass_TaskRefresher::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  // The services are looked up before the requirement is filled, because RefreshCost reads the
  // price from battlePassService and would otherwise give the default.
  currencyDataStore = Service::Find<::Infrastructure::Currencies::CurrencyDataStore>();
  battlePassService = FindService<BattlePass_Service>();
  battlePassTaskService = FindService<BattlePass_TaskService>();
  if (currencyRequirement)
    currencyRequirement->requiredCurrency = {CurrencyType::Gem, static_cast<uint64_t>(RefreshCost())};
  if (refreshButton) refreshButton->onClick.AddListener(this, &BattlePass_TaskRefresher::RefreshButton_OnClick);
  if (battlePassTaskService)
    battlePassTaskService->OnInitialized.Add(this, &BattlePass_TaskRefresher::TaskService_OnInitialized);
}

// A negative price would wrap into a huge one; it falls back to the default.
int BattlePass_TaskRefresher::RefreshCost() const {
  // The defaults come from a freshly built RemoteData, so they stay equal to that type's own
  // initial values.
  const int fallback = ::Core::BattlePass::BattlePass_RemoteData{}.refreshTasksCost;
  const int cost = battlePassService ? battlePassService->RemoteData().refreshTasksCost : fallback;
  // Zero is accepted and makes the refresh free. A cost of -1 cast to uint64_t would become
  // 18446744073709551615 gems.
  if (cost >= 0) return cost;
  Engine::Log::Error(Engine::Format("Something went wrong.. BattlePass refreshTasksCost {0} is negative; {1} gems are used.",
                                    cost, fallback),
                     this);
  return fallback;
}

// An interval under a minute would end as it starts and start again without end; one the
// countdown cannot hold would wrap. Both fall back to the default.
int BattlePass_TaskRefresher::IntervalSeconds() const {
  const int fallback = ::Core::BattlePass::BattlePass_RemoteData{}.refreshTaskIntervalInMinutes;
  int minutes = battlePassService ? battlePassService->RemoteData().refreshTaskIntervalInMinutes : fallback;
  // With a 32-bit int the limit is 35791394 minutes, which is 2147483640 seconds and still fits;
  // one minute more would overflow the multiplication below.
  if (minutes < 1 || minutes > kMaxIntervalMinutes) {
    Engine::Log::Error(Engine::Format("Something went wrong.. BattlePass refreshTaskIntervalInMinutes {0} is out of range; "
                                      "{1} minutes are used.",
                                      minutes, fallback),
                       this);
    minutes = fallback;
  }
  return minutes * 60;
}

void BattlePass_TaskRefresher::TaskService_OnInitialized() {
  // Only the first initialization after ManualAwake is acted on; later ones find no handler here.
  if (battlePassTaskService) battlePassTaskService->OnInitialized.RemoveAll(this);
  Init();
}

void BattlePass_TaskRefresher::Init() {
  CreateTimer();
  SetTimer();
}

void BattlePass_TaskRefresher::CreateTimer() {
  if (timer) {
    // The handler goes before Stop, so nothing the old countdown does from here on can start a new
    // interval.
    timer->OnComplete.RemoveAll(this);
    timer->Stop();
    // Handling an end can lead back here through the provider's refresh. The old timer's own
    // callback is then still on the stack, so it is parked instead of destroyed; the parked ones
    // are freed by the next call made outside an end.
    if (endsRunning_ > 0) replacedTimers_.push_back(std::move(timer));
  }
  if (endsRunning_ == 0) replacedTimers_.clear();
  // The key is built from uniqueID, here "battle_pass_task_refresh_timer". Changing either part
  // loses the saved countdown, and two refreshers with the same id would share one.
  timer = std::make_unique<::Core::Helpers::SavableTimer>(&::Core::Infrastructure::CoroutineRunner::Instance(),
                                                          uniqueID + "_timer");
  timer->OnComplete.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan) { Timer_OnComplete(); }, this);
}

void BattlePass_TaskRefresher::SetTimer() {
  if (!timer) return;
  if (timerUI) {
    // The display is bound before the countdown starts, since ResumeOrStart may end an expired
    // interval straight away and come back into this method.
    timerUI->Init(timer.get());
    timerUI->Hide();
    timerUI->Show();
  }
  // A countdown that ran out while no window was there ends here, once; its end starts the next.
  timer->ResumeOrStart(IntervalSeconds(), true);
}

void BattlePass_TaskRefresher::Timer_OnComplete() {
  // A counter rather than a flag, because SetTimer can end another interval inside this one. The
  // timer is restarted before the refresh is announced, so listeners find the next countdown
  // already running.
  ++endsRunning_;
  SetTimer();
  BattlePassUIProvider::TaskUI_Refresh();
  --endsRunning_;
}

void BattlePass_TaskRefresher::Refresh() { BattlePassUIProvider::TaskUI_Refresh(); }

// Replacing the set is left to the timer's completion handler, so a paid refresh and a countdown
// that runs out take the same path.
void BattlePass_TaskRefresher::ForceRefresh() {
  if (timer) timer->Complete();
}

void BattlePass_TaskRefresher::RefreshButton_OnClick() {
  PlayButtonFeedback();
  // The price is read again at each press, so a changed remote value applies to the charge. With a
  // price of 10, a player holding 9 gems is sent to the gem bar of the shop and nothing is taken;
  // exactly 10 is enough.
  const uint64_t cost = static_cast<uint64_t>(RefreshCost());
  if (!currencyDataStore || currencyDataStore->GetValue(CurrencyType::Gem) < cost) {
    ::Core::UI::Providers::ShopUIProvider::InvokeShopCurrencyBarScroll(CurrencyType::Gem);
    return;
  }
  currencyDataStore->Remove(CurrencyType::Gem, cost, kRefreshPlace);
  ForceRefresh();
}

// ---- the bonus label ----

void BattlePass_TaskCompleteBonus::Awake() {
  if (!showAnimation) return;
  showAnimation->Init();
  // Every showing slides the label down into place.
  Engine::Transform* target = showAnimation->targetTransform ? showAnimation->targetTransform.get() : showAnimation->transform();
  // The raised position is the slide's starting point: a label at y 120 is moved to 620. This is
  // done once, in Awake, since repeating it would lift the label further each time.
  target->SetLocalPosition(target->localPosition() + Engine::Vector3(0.0f, 500.0f, 0.0f));
}

void BattlePass_TaskCompleteBonus::OnEnable() {
  BattlePassUIProvider::OnTaskCompleteBonusShow.Add(this, &BattlePass_TaskCompleteBonus::Provider_OnTaskCompleteBonusShow);
}

void BattlePass_TaskCompleteBonus::OnDisable() {
  // Both delays are cancelled and the content is hidden, so a label disabled halfway does not
  // reappear with an old bonus when enabled again.
  showDelayedTween.Kill();
  hideDelayedTween.Kill();
  SetActive(content, false);
  BattlePassUIProvider::OnTaskCompleteBonusShow.RemoveAll(this);
}

void BattlePass_TaskCompleteBonus::Provider_OnTaskCompleteBonusShow(int bonus) {
  if (bonusAmountText) bonusAmountText->SetText(Engine::Format(bonusAmountFormat, bonus));
  // A second bonus restarts the sequence; without this, the earlier hide delay could cut the new
  // showing short.
  showDelayedTween.Kill();
  hideDelayedTween.Kill();
  // The hide delay is created inside the show callback, so it counts from the moment of appearing.
  // With the default delays the content appears after 1 second and starts to leave after 2.
  showDelayedTween = Engine::Tweening::DOVirtual::DelayedCall(showDelay, [this] {
                       SetActive(content, true);
                       hideDelayedTween = Engine::Tweening::DOVirtual::DelayedCall(hideDelay, [this] {
                                            if (!hideAnimation) {
                                              SetActive(content, false);
                                              return;
                                            }
                                            // The animation's end callback can arrive after the
                                            // label is gone, so it holds a checked handle instead
                                            // of this.
                                            Engine::Ptr<BattlePass_TaskCompleteBonus> self(this);
                                            hideAnimation->PlayAnimation([self] {
                                              if (self) SetActive(self->content, false);
                                            });
                                          }).AddGuard(*this);
                     }).AddGuard(*this);
}

// ---- the window ----

BattlePass_TaskUI::~BattlePass_TaskUI() {
  if (battlePassButton) battlePassButton->onClick.RemoveListener(this, &BattlePass_TaskUI::BattlePassButton_OnClick);
}

// Looked up on the window's own object on first use and then kept; callers must expect null when
// there is no refresher.
BattlePass_TaskRefresher* BattlePass_TaskUI::BattlePassTaskRefresher() {
  if (!battlePassTaskRefresher) battlePassTaskRefresher = GetComponent<BattlePass_TaskRefresher>();
  return battlePassTaskRefresher.get();
}

void BattlePass_TaskUI::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  FadingWindow::ManualAwake();
  myRectTransform = Engine::Ptr<Engine::UI::RectTransform>(RectTransform());
  battlePassTaskService = FindService<BattlePass_TaskService>();
  // Bars assigned beforehand keep their order, which decides the task each one shows; the search
  // is only for an empty list.
  if (battlePassTaskBars.empty()) battlePassTaskBars = GetComponentsInChildren<BattlePass_TaskBar>(true);
  if (auto* refresher = BattlePassTaskRefresher()) refresher->ManualAwake();
  BindClose([] {
    BattlePassUIProvider::HideTaskUI();
    PlayButtonFeedback();
  });
  if (battlePassButton) battlePassButton->onClick.AddListener(this, &BattlePass_TaskUI::BattlePassButton_OnClick);
}

void BattlePass_TaskUI::Init() {
  if (auto* refresher = BattlePassTaskRefresher()) refresher->Init();
  // Read after the refresher: an interval that ended while no window was there has just replaced the set.
  const auto tasks = battlePassTaskService ? battlePassTaskService->CurrentTasks() : std::vector<BattlePass_Task*>{};
  if (tasks.size() > battlePassTaskBars.size())
    Engine::Log::Error(Engine::Format("Something went wrong.. BattlePass_TaskUI has {0} bars for {1} tasks.",
                                      static_cast<int>(battlePassTaskBars.size()), static_cast<int>(tasks.size())),
                       this);
  for (size_t i = 0; i < battlePassTaskBars.size(); ++i) {
    auto& bar = battlePassTaskBars[i];
    if (!bar) continue;
    // A bar without a task of its own is left out of the list.
    const bool hasTask = i < tasks.size();
    // With 3 bars and 2 tasks, the third bar is switched off and bound to null, which also drops
    // its old task's events. With more tasks than bars, the extra tasks are logged and not shown.
    if (bar->gameObject()->activeSelf() != hasTask) bar->gameObject()->SetActive(hasTask);
    bar->Init(hasTask ? tasks[i] : nullptr);
  }
  // Done last, once the number of active bars and their texts are settled.
  if (layoutGroup) ::Extensions::Rebuild(*layoutGroup);
}

void BattlePass_TaskUI::Show() {
  // The mark is read from the provider at each showing because Hide clears it.
  SetAlert(BattlePassUIProvider::IsPassAlertEnabled);
  isDisplayed = true;
  FadeIn();
}

void BattlePass_TaskUI::Hide(std::function<void()> onEnd) {
  isDisplayed = false;
  Engine::Ptr<BattlePass_TaskUI> self(this);
  // The mark is cleared only after the fade, so it does not vanish while the window is still
  // visible. The handle covers a window destroyed in the meantime, and onEnd runs in either case.
  FadeOut([self, onEnd = std::move(onEnd)] {
    if (self) self->SetAlert(false);
    if (onEnd) onEnd();
  });
}

void BattlePass_TaskUI::SetAlert(bool on) { SetActive(battlePassButtonAlert, on); }

void BattlePass_TaskUI::BattlePassButton_OnClick() {
  // The tasks window is told to hide before the pass window is asked for.
  BattlePassUIProvider::HideTaskUI();
  BattlePassUIProvider::ShowPassUI();
  PlayButtonFeedback();
}

}  // namespace Core::UI::BattlePass
