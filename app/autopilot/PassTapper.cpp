#include "app/autopilot/PassTapper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "game/Core/BattlePass/BattlePass_Data.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/BattlePass/Tasks/BattlePass_Task.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/BattlePass/BattlePass_OpenButton.h"
#include "game/Core/UI/BattlePass/BattlePass_TasksOpenButton.h"
#include "game/Core/UI/BattlePass/BattlePassWindows.h"
#include "game/Core/UI/BattlePass/BattlePass_TaskUI.h"
#include "game/Core/UI/BattlePass/BattlePass_UI.h"
#include "game/Core/UI/DailyPass/DailyPass_IntroductionUI.h"
#include "game/Core/UI/DailyPass/DailyPass_MainUI.h"
#include "game/Core/UI/DailyPass/DailyPass_RewardUI.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialUI.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"
#include "game/Core/UI/UIProvider/StepsTutorialUIProvider.h"
#include "game/Infrastructure/Services/Service.h"

namespace App {

namespace {

using Core::BattlePass::BattlePass_ItemState;
using Core::BattlePass::Tasks::BattlePass_TaskState;
using Core::UI::Providers::BattlePassUIProvider;
using Core::UI::Providers::DailyPassUIProvider;
using Core::UI::Providers::StepsTutorialUIProvider;

bool Usable(const Engine::UI::Button* button) { return button && button->isActiveAndEnabled() && button->interactable(); }
// Also allowed by the canvas groups above it (a panel still fading in is not).
bool Tappable(const Engine::UI::Button* button) { return button && button->isActiveAndEnabled() && button->IsInteractable(); }

// The steps tutorial window once its fade-in has made it answer taps.
Core::UI::StepsTutorialUI* ShownStepsTutorial() {
  auto* provider = StepsTutorialUIProvider::Instance;
  auto* window = provider ? provider->spawnedStepsTutorialUI.get() : nullptr;
  // Pushed aside by a more urgent window it stays active but is invisible and lets taps through.
  if (!window || !window->content || !window->content->gameObject()->activeInHierarchy() ||
      Engine::UI::CanvasGroup::InheritedAlpha(*window->content->gameObject()) <= 0.0f)
    return nullptr;
  return window;
}

template <class Window>
Window* ShownDailyPassWindow(Engine::Ptr<Window> DailyPassUIProvider::*slot) {
  auto* provider = DailyPassUIProvider::Instance;
  Window* window = provider ? (provider->*slot).get() : nullptr;
  return window && window->IsShown() ? window : nullptr;
}

Core::UI::BattlePass::BattlePass_OfferUI* ShownOffer() {
  auto* provider = BattlePassUIProvider::Instance;
  auto* window = provider ? provider->spawnedBattlePassOfferUI.get() : nullptr;
  return window && window->IsShown() ? window : nullptr;
}

bool OnScreen(const Engine::Component* element) { return element && element->gameObject()->activeInHierarchy(); }

// The first reward the player may take: a reached level's available cell of a track it owns,
// on a row the list shows.
Core::UI::BattlePass::BattlePass_ItemUI* ClaimableCell(const Core::UI::BattlePass::BattlePass_UI& window, int& level) {
  auto* service = Infrastructure::Services::Service::Find<Core::BattlePass::BattlePass_Service>();
  if (!service) return nullptr;
  for (const auto& row : window.itemsBars) {
    if (!row || row->level > service->CurrentLevel()) continue;
    for (const auto& cell : row->itemsUI)
      if (cell && cell->itemData.itemState == BattlePass_ItemState::Available &&
          service->HasPurchasedOffer(cell->itemData.passType) && Usable(cell->getButton.get())) {
        level = row->level;
        return cell.get();
      }
  }
  return nullptr;
}

}  // namespace

bool PassTapper::Answer(double now, const void* window, const std::function<void()>& answer) {
  if (window != shownWindow) {
    shownWindow = window;
    shownSince = now;
  }
  if (now - shownSince < readTime || now < nextTap) return true;
  nextTap = now + tapInterval;
  answer();
  return true;
}

bool PassTapper::Frame(double now, const Tap& tap) {
  // A track's offer stands over the pass window that opened it.
  if (auto* offer = ShownOffer())
    return Answer(now, offer, [&] { tap(offer->closeButton.get(), "close on the pass offer"); });
  if (auto* steps = ShownStepsTutorial()) {
    if (!steps->content->interactable()) return true;
    return Answer(now, steps, [&] {
      tap(steps->spawnedDownInfo ? steps->spawnedDownInfo->closeButton.get() : nullptr, "close on the steps tutorial");
    });
  }
  // The daily pass's buttons come late: the main window's close after its first presentation,
  // the reward window's close once its card has landed.
  if (auto* intro = ShownDailyPassWindow(&DailyPassUIProvider::spawnedDailyPass_IntroductionUI))
    return Answer(now, intro, [&] { tap(intro->playButton.get(), "play on the daily pass introduction"); });
  if (auto* reward = ShownDailyPassWindow(&DailyPassUIProvider::spawnedDailyPass_RewardUI))
    return Answer(now, reward, [&] {
      if (Tappable(reward->closeButton.get())) tap(reward->closeButton.get(), "close on the daily pass rewards");
    });
  if (auto* main = ShownDailyPassWindow(&DailyPassUIProvider::spawnedDailyPass_MainUI))
    return Answer(now, main, [&] {
      if (Tappable(main->hideButton.get())) tap(main->hideButton.get(), "close on the daily pass");
    });
  auto* provider = BattlePassUIProvider::Instance;
  if (auto* pass = provider && provider->spawnedBattlePassMainUI && provider->spawnedBattlePassMainUI->IsShown() ? provider->spawnedBattlePassMainUI.get() : nullptr) {
    // The list travels to the current level first; the player reads it once it stops.
    if (pass->autoScroll && pass->autoScroll->scrollTween.IsActive()) return true;
    return Answer(now, pass, [&] {
      int level = 0;
      if (auto* cell = ClaimableCell(*pass, level))
        tap(cell->getButton.get(), "get on the pass reward of level " + std::to_string(level) + " (" +
                                       Core::BattlePass::ToString(cell->itemData.passType) + ")");
      else
        tap(pass->closeButton.get(), "close on the pass");
    });
  }
  if (auto* tasks = provider && provider->spawnedBattlePassTaskUI && provider->spawnedBattlePassTaskUI->IsShown() ? provider->spawnedBattlePassTaskUI.get() : nullptr)
    return Answer(now, tasks, [&] {
      for (const auto& bar : tasks->battlePassTaskBars)
        if (bar && bar->currentTask && bar->currentTask->GetStatus() == BattlePass_TaskState::Completed &&
            Usable(bar->activeCollectButton.get())) {
          tap(bar->activeCollectButton.get(), "collect on the pass task " + bar->currentTask->uniqueID);
          return;
        }
      tap(tasks->closeButton.get(), "close on the pass tasks");
    });
  shownWindow = nullptr;
  return false;
}

bool PassTapper::TapButtons(double now, const Tap& tap) {
  auto* provider = BattlePassUIProvider::Instance;
  if (!provider || now < nextTap) return false;
  auto lit = [](const Engine::Ptr<Engine::GameObject>& mark) { return mark && mark->activeSelf(); };
  if (auto* button = provider->spawnedBattlePassOpenButton.get(); OnScreen(button)) {
    if (!lit(button->alert)) passAlertAnswered = false;
    const bool firstAlert = lit(button->alert) && !passAlertAnswered;
    // Lit while a reached level has nothing taken; what the pass holds then is the free reward.
    auto* service = Infrastructure::Services::Service::Find<Core::BattlePass::BattlePass_Service>();
    const bool rewardWaits = lit(button->rays) && service && service->HasAlertStatus() &&
                             service->CurrentLevel() != rewardOpenedAtLevel;
    if ((firstAlert || rewardWaits) && Usable(button->button.get())) {
      nextTap = now + tapInterval;
      if (!tap(button->button.get(), "the pass button")) return false;
      if (firstAlert) passAlertAnswered = true;
      if (rewardWaits) rewardOpenedAtLevel = service->CurrentLevel();
      return true;
    }
  }
  if (auto* button = provider->spawnedBattlePassTasksOpenButton.get();
      openTasks && OnScreen(button) && lit(button->alert) && Usable(button->button.get())) {
    nextTap = now + tapInterval;
    return tap(button->button.get(), "the pass tasks button");
  }
  return false;
}

}  // namespace App
