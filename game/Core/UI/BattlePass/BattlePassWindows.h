#pragma once
// The season pass's screens as the least a player can use: the pass screen (a row per level, a
// cell per track with a get button), the tasks window (a bar per task with a collect button, and
// the refresher that replaces the set on a timer or for gems) and the offer window of a paid
// track. The HUD buttons are in BattlePass_OpenButton.h.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/BattlePass/BattlePassType.h"
#include "game/Core/BattlePass/BattlePass_Data.h"
#include "game/Core/BattlePass/Tasks/BattlePass_Task.h"
#include "game/Core/UI/BattlePass/BattlePass_OfferData.h"
#include "game/Core/UI/Foundation/FadingWindow.h"
#include "game/Helpers/Timer/SavableTimer.h"

namespace Core::BattlePass {
class BattlePass_Service;
}
namespace Core::IAP {
class IAPProvider;
}
namespace Engine::UI {
class Image;
}

namespace Core::UI::BattlePass {

// A pass window: the fading window with a close button.
class BattlePassWindowBase : public Foundation::FadingWindow {
 public:
  Engine::Ptr<Engine::UI::Button> closeButton;

 protected:
  // Subscribes the close button once to `onClose`.
  void BindClose(std::function<void()> onClose);
  void OnDestroy() override;

 private:
  Engine::SubscriptionId closeSubscription_ = 0;
};

// One reward cell of a level: the item of its track and the get button.
class BattlePassCellUI : public Engine::Behaviour {
 public:
  int level = 0;
  Engine::Ptr<ConsumableItems::ConsumableItem> item;
  ::Core::BattlePass::BattlePass_ItemData itemData;
  Engine::Ptr<Engine::UI::Button> getButton;
  Engine::Ptr<Engine::UI::Text> stateText;

  void Refresh();

 protected:
  void OnDestroy() override;

 private:
  friend class BattlePass_UI;
  void GetButton_OnClick();
  Engine::SubscriptionId subscription_ = 0;
};

// The pass screen: a row per level of the running season.
class BattlePass_UI : public BattlePassWindowBase {
 public:
  // Rows go here (the content when unset).
  Engine::Ptr<Engine::Transform> rowsParent;
  std::vector<std::vector<Engine::Ptr<BattlePassCellUI>>> rows;
  bool firstShown = false;
  // The level the rows were last scrolled to.
  int scrolledLevel = 0;

  void ManualAwake() override;
  // Builds a row per level of the running season.
  void Init();
  // Reads every cell's state again (a level reached, a track bought).
  void RefreshCells(const ::Core::BattlePass::BattlePass_Service& service);
  // Fades in at the current level.
  void Show();
  // The first presentation of the season: from the last level back to the current one.
  void FirstShow();
  void Hide() { FadeOut(nullptr); }
  void Interrupted() { FadeOut(nullptr); }
  BattlePassCellUI* Cell(int level, ::Core::BattlePass::BattlePassType type) const;

 private:
  int CurrentLevel() const;
};

// One task of the set: its description, its progress and the collect button.
class BattlePassTaskBarUI : public Engine::Behaviour {
 public:
  // The set may be replaced before the bars are rebuilt: a bar never outlasts its task's reach.
  Engine::Ptr<::Core::BattlePass::Tasks::BattlePass_Task> task;
  Engine::Ptr<Engine::UI::Text> descriptionText;
  Engine::Ptr<Engine::UI::Text> progressText;
  Engine::Ptr<Engine::UI::Button> collectButton;

  void Bind(::Core::BattlePass::Tasks::BattlePass_Task* target);
  void Refresh();

 protected:
  void OnDestroy() override;

 private:
  void Unbind();
  Engine::SubscriptionId clickSubscription_ = 0;
};

// The pass tasks window, with the refresher and the pass-button alert mark.
class BattlePass_TaskUI : public BattlePassWindowBase {
 public:
  static constexpr const char* kRefreshTimerKey = "battle_pass_task_refresh";
  static constexpr const char* kRefreshPlace = "currency_outcome_battle_pass";

  Engine::Ptr<Engine::Transform> barsParent;
  Engine::Ptr<Engine::UI::Button> refreshButton;
  Engine::Ptr<Engine::UI::Text> bonusText;
  // The mark on the window's button back to the pass: a level reward waits there.
  Engine::Ptr<Engine::GameObject> passButtonAlert;
  std::vector<Engine::Ptr<BattlePassTaskBarUI>> bars;
  std::unique_ptr<::Core::Helpers::SavableTimer> refreshTimer;

  void ManualAwake() override;
  // Binds a bar to each of the task service's current tasks.
  void Init();
  void Show();
  void Hide(std::function<void()> onEnd) { FadeOut(std::move(onEnd)); }
  void Interrupted() { FadeOut(nullptr); }
  void ShowAlert() { SetPassButtonAlert(true); }
  void HideAlert() { SetPassButtonAlert(false); }
  void ShowBonus(int bonus);
  // Pays the refresh in gems and completes the timer, which asks for a new set.
  void RefreshButton_OnClick();

 protected:
  void OnDestroy() override;

 private:
  void SetPassButtonAlert(bool on);
  void StartRefresher();
  void RefreshTimer_OnComplete();
  int IntervalSeconds() const;
  Engine::SubscriptionId refreshSubscription_ = 0;
};

// The purchase offer of a paid track, drawn from its track's offer data. It keeps interstitials
// away itself from its show to the start of its hide.
class BattlePass_OfferUI : public BattlePassWindowBase {
 public:
  Engine::Ptr<Engine::UI::Image> background;
  Engine::Ptr<Engine::UI::Text> headerText;
  Engine::Ptr<Engine::UI::Text> worthText;
  Engine::Ptr<Engine::UI::Text> priceText;
  Engine::Ptr<Engine::UI::Button> purchaseButton;
  std::vector<Engine::Ptr<Engine::Transform>> rewardBarsParents;
  std::vector<Engine::Ptr<BattlePass_OfferData>> offersData;
  std::map<::Core::BattlePass::BattlePassType, Engine::Ptr<BattlePass_OfferData>> offerDataDictionary;
  ::Core::BattlePass::BattlePassType currentOfferType = ::Core::BattlePass::BattlePassType::None;
  ::Core::IAP::IAPProvider* iAPProvider = nullptr;
  // From the start of the show to the end of the hide's fade.
  bool isDisplayed = false;

  void ManualAwake() override;
  // Redraws the offer when the track differs from the one shown.
  void Init(::Core::BattlePass::BattlePassType type);
  // Nothing while displayed.
  void Show();
  // Nothing, and no callback, while not displayed.
  void Hide(std::function<void()> onEnd);
  void Interrupted() { Hide(nullptr); }

 protected:
  void OnDestroy() override;

 private:
  void CreateDictionary();
  void Redraw(::Core::BattlePass::BattlePassType type);
  void TryUpdatePriceText();
  void SetPriceText();
  void PurchaseButton_OnClick();
  const BattlePass_OfferData* CurrentOffer() const;
  Engine::SubscriptionId purchaseSubscription_ = 0;
  Engine::SubscriptionId initSubscription_ = 0;
};

}  // namespace Core::UI::BattlePass
