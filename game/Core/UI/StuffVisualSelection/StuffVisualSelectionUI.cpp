/*
 * Runs the style choice from the bars' clicks to the provider's events. The provider calls
 * StuffUpgradeStart, which fills the bars, preselects a style and shows the window. Selecting only
 * moves the outline and announces the preview, while the three ways of applying, plain, rewarded
 * and paid in gems, all end in Apply. Show and Hide switch input, the on-screen UI and the root
 * configuration together, with configAdded_ recording whether the configuration is in place.
 */
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/UI/RvBoosts/RvOfferButtons.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Core/UI/UIProvider/OnScreenUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Core::UI {

using Providers::StuffVisualSelectionUIProvider;

Engine::UI::RectTransform* StuffVisualSelectionUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void StuffVisualSelectionUI::Awake() {
  if (content) content->SetActive(false);
}

void StuffVisualSelectionUI::Start() { Subscribe(); }

// Reached from both Start and StuffUpgradeStart, whichever comes first; the flag keeps each click
// from being handled twice.
void StuffVisualSelectionUI::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  for (const auto& bar : visualBars) {
    if (!bar) continue;
    bar->OnSelectButtonPressed.Add([this](StuffVisualBar* b, ::StyleType s) { OnSelect(b, s); }, this);
    // A rewarded bar's apply click must lead to the video, so it is not connected to Apply
    // directly as a plain bar's is.
    if (auto* rewarded = dynamic_cast<RvStuffVisualBar*>(bar.get())) {
      rewarded->OnApplyButtonPressed.Add([this](StuffVisualBar* b, ::StyleType s) { OnRewardedApply(b, s); }, this);
      rewarded->OnGemsApplyButtonPressed.Add([this](StuffVisualBar*, ::StyleType s) { OnGemsApply(s); }, this);
    } else {
      bar->OnApplyButtonPressed.Add([this](StuffVisualBar*, ::StyleType s) { Apply(s); }, this);
    }
  }
}

void StuffVisualSelectionUI::OnDestroy() {
  // A window destroyed while shown releases what it blocked.
  if (configAdded_) UIRoot::RemoveConfiguration(this);
  configAdded_ = false;
}

void StuffVisualSelectionUI::StuffUpgradeStart(const std::vector<::Core::StuffSettings>& settings, int /*level*/) {
  // Opened in the frame it was made: the bars answer before the first frame is over.
  Subscribe();
  // Without this reset, a default equal to the last pick would count as already selected, and
  // neither its outline nor its event would come.
  selectedStyle = ::StyleType::None;
  for (size_t i = 0; i < visualBars.size() && i < settings.size(); ++i)
    if (visualBars[i]) visualBars[i]->Redraw(settings[i]);
  const int style = ::Infrastructure::Services::UserExperienceData::defaultSelectedVisualStyle();
  // Styles count from 1 and bars from 0: with three bars, style 1 takes bar 0 and style 3 takes
  // bar 2, while 0 or 4 falls to the warning.
  if (style >= 1 && static_cast<size_t>(style) <= visualBars.size()) {
    OnSelect(visualBars[style - 1].get(), static_cast<::StyleType>(style));
  } else {
    // The equipment keeps its look too; the player still picks from the bars.
    Engine::Log::Warning("Something went wrong.. the default visual style " + std::to_string(style) +
                         " has no bar; no style is preselected");
  }
  Show();
}

void StuffVisualSelectionUI::Show() {
  if (content) content->SetActive(true);
  Orvanta::RewardedButtonActive(kPlacement);
  ::Infrastructure::Services::InputSystem::InputEnable(false);
  Providers::OnScreenUIProvider::Hide();
  if (!configAdded_) {
    UIRoot::AddConfiguration(this);
    configAdded_ = true;
  }
}

void StuffVisualSelectionUI::Hide() {
  if (content) content->SetActive(false);
  ::Infrastructure::Services::InputSystem::InputEnable(true);
  Providers::OnScreenUIProvider::Show();
  if (configAdded_) {
    UIRoot::RemoveConfiguration(this);
    configAdded_ = false;
  }
}

// The configuration stays added and configAdded_ stays true, so the next Show does not add it
// again and OnDestroy can still remove it.
void StuffVisualSelectionUI::Interrupted() {
  if (content) content->SetActive(false);
  ::Infrastructure::Services::InputSystem::InputEnable(true);
}

// Without a content object, the added configuration stands in for visibility.
bool StuffVisualSelectionUI::IsShown() const { return content ? content->activeSelf() : configAdded_; }

void StuffVisualSelectionUI::UnselectAll() {
  for (const auto& bar : visualBars)
    if (bar) bar->Unselect();
}

// selectedStyle is set before the event goes out, so listeners that ask the window already see the
// new pick.
void StuffVisualSelectionUI::OnSelect(StuffVisualBar* bar, ::StyleType style) {
  if (IsStyleAlreadySelected(style)) return;
  UnselectAll();
  selectedStyle = style;
  if (bar) bar->Select();
  StuffVisualSelectionUIProvider::StuffVisualSelected(style);
}

// The reward may arrive after the window is gone, so the callback holds a checked pointer and its
// own copy of the style.
void StuffVisualSelectionUI::OnRewardedApply(StuffVisualBar* bar, ::StyleType style) {
  Engine::Ptr<StuffVisualSelectionUI> self(this);
  RvOfferButtons::ShowRewardedWhenOnline(kPlacement, bar ? bar->ApplyButton() : nullptr, [self, style] {
    if (self) self->Apply(style);
  });
}

void StuffVisualSelectionUI::OnGemsApply(::StyleType style) {
  Engine::Ptr<StuffVisualSelectionUI> self(this);
  RvOfferButtons::PayGemsOrOffer(kPlacement, [self, style] {
    if (self) self->Apply(style);
  });
}

// Takes the style of the bar that was applied, which need not be the one in selectedStyle. Hide
// comes first because StuffVisualApplied has the provider destroy this window; after that call no
// member is used.
void StuffVisualSelectionUI::Apply(::StyleType style) {
  UnselectAll();
  Hide();
  StuffVisualSelectionUIProvider::StuffVisualApplied(style);
  using ::Infrastructure::Services::GlobalData;
  using ::Infrastructure::Services::Service;
  if (Service::Has<GlobalData>()) {
    auto& count = Service::Get<GlobalData>()->saveData->upgradeVisualSelectedCount;
    // Going from 0 to 1 here is what stops the style tutorial from being valid again.
    count.SetValue(count.value() + 1);
  }
}

}  // namespace Core::UI
