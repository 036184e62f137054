#pragma once
// A row's bar of the income accrued against the level's cap; at the cap it shines and pulses.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Text.h"
#include "game/Core/Income/BusinessIncomeProgressData.h"

namespace Core::UI {
class CustomSlider;
}
class LoopPunchAnim;

namespace Core::UI::BusinessIncome {

class BusinessIncomeProgressBar : public Engine::Behaviour {
 public:
  Engine::Ptr<::Core::UI::CustomSlider> customSlider;
  Engine::Ptr<Engine::UI::Text> progressText;
  std::string progressTextFormat = "{0} / {1}";
  Engine::Ptr<Engine::GameObject> progressArrows;
  Engine::Ptr<Engine::UI::UIShiny> shinyEffect;
  Engine::Ptr<::LoopPunchAnim> loopPunchAnimation;

  void Initialize(::Core::Income::BusinessIncomeProgressData* progress, uint64_t cap);
  void Redraw(uint64_t cap);
  bool IsMaxProgress() const { return isMaxProgress; }

 protected:
  void OnDestroy() override;

 private:
  void UpdateView();
  uint64_t maxIncome = 0;
  bool isMaxProgress = false;
  ::Core::Income::BusinessIncomeProgressData* progressData = nullptr;
  std::shared_ptr<Engine::Event<float>> incomeEvent_;
  Engine::SubscriptionId income_ = 0;
  Engine::Tweening::Tween fill_;
};

}  // namespace Core::UI::BusinessIncome
