/*
 * Shows a hint by listening to the style window provider's static events. Start checks whether the
 * hint is due, then either shows it at once, if the window is already up, or waits for the next
 * start event. Picks are counted in selectionIndex until the hint fades out. The provider's events
 * outlive this object, so OnDestroy has to remove whatever subscriptions remain.
 */
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

using Providers::StuffVisualSelectionUIProvider;

bool StuffVisualSelectionTutorial::IsValid() {
  using ::Infrastructure::Services::GlobalData;
  if (!::Infrastructure::Services::UserExperienceData::isPreviewTutorialEnabled()) return false;
  // The save is read only once GlobalData is known to be registered.
  if (!::Infrastructure::Services::Service::Has<GlobalData>()) return false;
  return ::Infrastructure::Services::Service::Get<GlobalData>()->saveData->upgradeVisualSelectedCount.value() == 0;
}

void StuffVisualSelectionTutorial::Start() {
  if (!IsValid()) return;
  selectedSubscription_ =
      StuffVisualSelectionUIProvider::OnStuffUpgradeSelected.Add([this](::StyleType style) { OnStuffUpgradeSelected(style); }, this);
  // Inside the style window it starts only once the window shows, after the start event.
  if (StuffVisualSelectionUIProvider::IsShowed()) {
    Show();
    return;
  }
  startSubscription_ = StuffVisualSelectionUIProvider::OnStuffUpgradeStart.Add(
      [this](const std::vector<::Core::StuffSettings>&, int) { OnStuffUpgradeStart(); }, this);
}

void StuffVisualSelectionTutorial::OnDestroy() {
  Unsubscribe();
  fadeTween_.Kill();
}

void StuffVisualSelectionTutorial::Unsubscribe() {
  if (startSubscription_) StuffVisualSelectionUIProvider::OnStuffUpgradeStart.Remove(startSubscription_);
  if (selectedSubscription_) StuffVisualSelectionUIProvider::OnStuffUpgradeSelected.Remove(selectedSubscription_);
  startSubscription_ = selectedSubscription_ = 0;
}

// Answers one start event only, so a later upgrade does not replay the hint.
void StuffVisualSelectionTutorial::OnStuffUpgradeStart() {
  StuffVisualSelectionUIProvider::OnStuffUpgradeStart.Remove(startSubscription_);
  startSubscription_ = 0;
  Show();
}

// The first pick heard raises selectionIndex from 0 to 1; the second finds 1, ends the
// subscription and hides the hint. Clicking the style already selected does not count, as the
// window raises no event for it.
void StuffVisualSelectionTutorial::OnStuffUpgradeSelected(::StyleType) {
  if (selectionIndex == 1) {
    StuffVisualSelectionUIProvider::OnStuffUpgradeSelected.Remove(selectedSubscription_);
    selectedSubscription_ = 0;
    Hide();
  }
  ++selectionIndex;
}

void StuffVisualSelectionTutorial::Show() {
  if (!content) return;
  fadeTween_.Kill();
  // Alpha is zeroed before the object is switched on, so nothing flashes during the 0.3 s delay;
  // the hint is fully visible after 0.6 s.
  content->SetAlpha(0.0f);
  content->gameObject()->SetActive(true);
  fadeTween_ = Engine::UI::DOFade(*content, 1.0f, kShowTime).SetDelay(kShowDelay);
}

void StuffVisualSelectionTutorial::Hide() {
  if (!content) return;
  fadeTween_.Kill();
  Engine::Ptr<Engine::UI::CanvasGroup> group = content;
  fadeTween_ = Engine::UI::DOFade(*content, 0.0f, kHideTime).OnComplete([group] {
    if (group) group->gameObject()->SetActive(false);
  });
}

}  // namespace Core::UI
