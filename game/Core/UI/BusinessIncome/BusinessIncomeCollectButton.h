#pragma once
// A row's collect button: lit and pulsing while at least one whole bill has accrued; it can be
// pressed either way.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Income/BusinessIncomeProgressData.h"

class LoopScaleAnim;

namespace Core::UI::BusinessIncome {

class BusinessIncomeCollectButton : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Button> button;
  std::vector<Engine::Ptr<Engine::GameObject>> enableOnLock, enableOnUnlock;
  Engine::Ptr<::LoopScaleAnim> loopScaleAnimation;
  Engine::Event<BusinessIncomeCollectButton*> OnClicked;

  void Initialize(::Core::Income::BusinessIncomeProgressData* progress, bool unlocked);
  bool IsEnabled() const { return isEnabled; }

 protected:
  void OnDestroy() override;

 private:
  bool IsCollectPossible() const;
  void SetEnabled(bool enabled);
  void ProgressData_OnIncomeValueChanged();

  bool isEnabled = false;
  ::Core::Income::BusinessIncomeProgressData* progressData = nullptr;
  std::shared_ptr<Engine::Event<float>> incomeEvent_;
  Engine::SubscriptionId click_ = 0, income_ = 0;
};

}  // namespace Core::UI::BusinessIncome
