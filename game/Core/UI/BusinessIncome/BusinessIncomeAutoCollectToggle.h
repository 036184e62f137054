#pragma once
// A row's automatic collection switch: free for a business without a manager, otherwise only once
// the manager's product is bought; switching it on without it opens the manager offer.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Income/BusinessIncomeProgressData.h"

namespace Infrastructure::Services {
class AllManagersData;
class GlobalData;
}  // namespace Infrastructure::Services

namespace Core::UI::BusinessIncome {

class BusinessIncomeAutoCollectToggle : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Toggle> toggle;
  Engine::Event<::Core::Income::BusinessIncomeProgressData*, bool> OnClicked;

  void Initialize(::Core::Income::BusinessIncomeProgressData* progress);
  void EnableToggle(bool on);
  void SetProgressData(::Core::Income::BusinessIncomeProgressData* data) { progressData = data; }
  void InvokeOnClick(bool on) { OnClicked.Invoke(progressData, on); }
  bool IsAutoCollectPossible() const;

 protected:
  void OnDestroy() override;

 private:
  void Toggle_OnValueChanged(bool on);
  void OnManagerPurchased(bool success);

  ::Core::Income::BusinessIncomeProgressData* progressData = nullptr;
  ::Infrastructure::Services::AllManagersData* allManagersData = nullptr;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;
  Engine::SubscriptionId changed_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 public:
  ~BusinessIncomeAutoCollectToggle() override { *alive_ = false; }
};

}  // namespace Core::UI::BusinessIncome
