#pragma once
// The season pass's screens as the least a player can use: the pass window (a row per level, a
// cell per track with a get button), the tasks window (a bar per task with a collect button, and
// the refresher that replaces the set on a timer or for gems), the offer window of a paid track,
// and the on-screen buttons with their alert marks.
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
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Helpers/Timer/SavableTimer.h"

namespace Core::BattlePass {
class BattlePass_Service;
}

namespace Core::UI::BattlePass {

// Shown while its content is active; a window with no content object shows through its own object.
class BattlePassWindowBase : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Foundation::UIConfig config;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  virtual void Show();
  virtual void Hide();
  void Interrupted() { Hide(); }
  bool IsShown() const;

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
  friend class BattlePassUI;
  void GetButton_OnClick();
  Engine::SubscriptionId subscription_ = 0;
};

class BattlePassUI : public BattlePassWindowBase {
 public:
  // Rows go here (the content when unset).
  Engine::Ptr<Engine::Transform> rowsParent;
  std::vector<std::vector<Engine::Ptr<BattlePassCellUI>>> rows;
  bool firstShown = false;

  // Builds a row per level of the running season.
  void Init(const ::Core::BattlePass::BattlePass_Service& service);
  // Reads every cell's state again (a level reached, a track bought).
  void RefreshCells(const ::Core::BattlePass::BattlePass_Service& service);
  void Show() override;
  // The first presentation of the season.
  void FirstShow() { firstShown = true; }
  BattlePassCellUI* Cell(int level, ::Core::BattlePass::BattlePassType type) const;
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

class BattlePassTasksUI : public BattlePassWindowBase {
 public:
  static constexpr const char* kRefreshTimerKey = "battle_pass_task_refresh";
  static constexpr const char* kRefreshPlace = "currency_outcome_battle_pass";

  Engine::Ptr<Engine::Transform> barsParent;
  Engine::Ptr<Engine::UI::Button> refreshButton;
  Engine::Ptr<Engine::UI::Text> bonusText;
  std::vector<Engine::Ptr<BattlePassTaskBarUI>> bars;
  std::unique_ptr<::Core::Helpers::SavableTimer> refreshTimer;

  void Init(const std::vector<::Core::BattlePass::Tasks::BattlePass_Task*>& tasks);
  void Show() override;
  void ShowBonus(int bonus);
  // Pays the refresh in gems and completes the timer, which asks for a new set.
  void RefreshButton_OnClick();

 protected:
  void OnDestroy() override;

 private:
  void StartRefresher();
  void RefreshTimer_OnComplete();
  int IntervalSeconds() const;
  Engine::SubscriptionId refreshSubscription_ = 0;
};

class BattlePassOfferUI : public BattlePassWindowBase {
 public:
  ::Core::BattlePass::BattlePassType passType = ::Core::BattlePass::BattlePassType::None;
  Engine::Ptr<Engine::UI::Text> gemsText;

  void Init(::Core::BattlePass::BattlePassType type);
};

// The pass's or the tasks' on-screen button with its alert marks.
class BattlePassButtonUI : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Button> button;
  Engine::Ptr<Engine::GameObject> alertMark;
  Engine::Ptr<Engine::GameObject> levelCompleteAlert;

  void Bind(std::function<void()> onClick);
  void Show() { gameObject()->SetActive(true); }
  void Hide() { gameObject()->SetActive(false); }
  bool IsShown() const { return gameObject()->activeSelf(); }
  void SetAlert(bool on);
  void SetLevelCompleteAlert(bool on);

 protected:
  void OnDestroy() override;

 private:
  Engine::SubscriptionId subscription_ = 0;
};

}  // namespace Core::UI::BattlePass
