#pragma once
// Steps that hide, show and lock the pay-to-open areas a tutorial walks the player through, and
// wait for one to be paid.
#include <vector>

#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

using SpendAreaList = std::vector<Engine::Ptr<::Core::Businesses::SpendArea>>;

// Completes first and hides its areas only when the completion returns: by then the following
// steps that complete at once have done their work, so a show of the same area right after this
// step comes before the hide and the area ends hidden.
class HideSpendAreaTask : public BasicTask {
 public:
  SpendAreaList spendAreas;
  bool hideImmediately = false;
  bool isForceDisabled = false;

  // Drops missing areas.
  void OnValidate() override;
  void StartTask() override;
  void CompleteTaskImmediately() override { Hide(true); }

 private:
  void Hide(bool immediately);
};

// Shows the areas in list order up to the first one already paid, clearing their lock, once the
// step is recorded as done; the areas after a paid one stay as they are.
class ShowSpendAreaTask : public BasicTask {
 public:
  SpendAreaList spendAreas;
  bool showImmediately = false;

  // Drops missing areas.
  void OnValidate() override;
  void StartTask() override { RaiseComplete(); }
  void CompleteTask() override { Show(showImmediately); }
  void CompleteTaskImmediately() override { Show(true); }

 private:
  void Show(bool immediately);
};

// Keeps an area out of (or lets it back into) the progress manager's list of active areas.
class SpendAreaForceDisableTask : public BasicTask {
 public:
  Engine::Ptr<::Core::Businesses::SpendArea> spendArea;
  bool isForceDisabled = false;

  void StartTask() override {
    Apply();
    RaiseComplete();
  }
  void CompleteTaskImmediately() override { Apply(); }

 private:
  void Apply() {
    if (spendArea) spendArea->SetIsForceDisabled(isForceDisabled);
  }
};

// Waits until an area is paid: at once when it is, otherwise on its completion or on its starting
// up already paid.
class WaitSpendAreaCompleteTask : public BasicTask {
 public:
  Engine::Ptr<::Core::Businesses::SpendArea> spendArea;

  void StartTask() override;
  void CompleteTask() override { Unsubscribe(); }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void SpendArea_OnComplete(::Core::Businesses::SpendArea* area);
  void SpendArea_OnCompleteImmediately();
  void Complete();
  void Unsubscribe();

  Engine::SubscriptionId completeImmediatelyId = 0;
};

}  // namespace Core::TaskSystem::Tasks

// Tops the player's money up, in the first area's currency, to what the listed areas cost together,
// so that they can all be bought; it never takes money away.
class AddMoneyToPurchaseAreaTask : public Core::TaskSystem::BasicTask {
 public:
  static constexpr const char* kIncomePlace = "currency_income_tutorial";

  Core::TaskSystem::Tasks::SpendAreaList spendAreas;

  void StartTask() override;
};
