#pragma once
// The piggy bank's HUD button at the left middle: the filling look with its progress fill, or the
// full look with the time left to buy and an alert. Money coming into the bank shines the fill,
// sends a coin effect up and gives the button a nudge. A press opens the window in the bank's
// state.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Engine::UI {
class Image;
class UIShiny;
}  // namespace Engine::UI
namespace Core::Helpers {
class TimerWithUI;
}
namespace Core::PiggyBank {
class PiggyBankController;
}

namespace Core::UI::PiggyBank {

class PiggyBankOpenButton : public ::Core::UI::OnScreenUIElement, public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kBarTime = 0.5f;

  Engine::Ptr<Engine::UI::Button> openButton;
  Engine::Ptr<Engine::GameObject> openButtonAlertIcon;
  Engine::Ptr<Engine::GameObject> openButtonTimerPanel;
  Engine::Ptr<Engine::GameObject> openButtonProgressPanel;
  Engine::Ptr<Engine::Transform> buttonPanel;
  // The coin effect copied from the pool at each collection, placed where its marker is.
  Engine::Template collectedMoneyParticle;
  Engine::Ptr<Engine::Transform> collectedMoneyParticlePoint;
  Engine::Vector2 collectMoneyDuration{0.7f, 1.5f};
  Engine::Ptr<Engine::UI::UIShiny> buttonProgressBarFillEffect;
  Engine::Ptr<Engine::UI::Image> buttonProgressBarFill;
  std::vector<Engine::Ptr<::Core::Helpers::TimerWithUI>> timerWithUI;
  std::vector<Engine::Ptr<::Audio::AudioData>> openButtonSounds;

  PiggyBankOpenButton() { siblingOrder = 1; }
  ~PiggyBankOpenButton() override;

  void ManualAwake() override;
  void Show(bool isCompleted);
  void Hide();
  Engine::WaitForSeconds UpdateProgressBars();
  bool IsCompleted() const { return isCompleted_; }

  void OpenButton_OnClick();

 private:
  void PiggyBankController_OnCollected(uint64_t amount);
  Engine::Routine CollectedRoutine();
  static Engine::Routine ReturnToPool(Engine::Ptr<Engine::GameObject> copy);

  // Weak: the bank may go before its windows at the end of a run.
  Engine::Ptr<::Core::PiggyBank::PiggyBankController> piggyBankController;
  Engine::SubscriptionId collected_ = 0;
  bool isCompleted_ = false;
  bool listening_ = false;
};

}  // namespace Core::UI::PiggyBank
