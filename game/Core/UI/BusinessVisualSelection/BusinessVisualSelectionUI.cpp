/*
 * Connects the bars to the style choice. A select press moves the highlight and tells the provider
 * to update the preview. An apply press takes the style at once on a plain bar, but on a rewarded
 * one only after the video or the gem payment calls back. Every route to a taken style ends in
 * Apply. ManualAwake must run first, as it links the bars and hides the content.
 */
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUI.h"

#include "engine/core/GameObject.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUIProvider.h"
#include "game/Core/UI/RvBoosts/RvOfferButtons.h"
#include "game/Core/UI/UIProvider/OnScreenUIProvider.h"
#include "sdk/Orvanta.h"

namespace Core::UI::BusinessVisualSelection {

using Providers::BusinessVisualSelectionUIProvider;

Engine::UI::RectTransform* BusinessVisualSelectionUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void BusinessVisualSelectionUI::ManualAwake() {
  // A second call would add every handler again, so one press would be handled twice.
  if (awake_) return;
  awake_ = true;
  for (const auto& bar : visualBars) {
    if (!bar) continue;
    bar->OnSelectButtonPressed.Add([this](BusinessVisualBar* b, ::StyleType s) { OnSelect(b, s); }, this);
    // A rewarded bar's apply press must not reach Apply directly, so the type decides which
    // handler it gets.
    if (auto* rewarded = dynamic_cast<RvBusinessVisualBar*>(bar.get())) {
      rewarded->OnApplyButtonPressed.Add([this](BusinessVisualBar* b, ::StyleType s) { OnRewardedApply(b, s); }, this);
      rewarded->OnGemsApplyButtonPressed.Add([this](BusinessVisualBar*, ::StyleType s) { OnGemsApply(s); }, this);
    } else {
      bar->OnApplyButtonPressed.Add([this](BusinessVisualBar*, ::StyleType s) { Apply(s); }, this);
    }
  }
  if (content) content->SetActive(false);
}

void BusinessVisualSelectionUI::Init(const std::vector<::Core::VisualStyleData>& settings) {
  selectedStyle = ::StyleType::None;
  // Stops at the shorter list: with three bars and two entries, the third bar keeps what it had.
  for (size_t i = 0; i < visualBars.size() && i < settings.size(); ++i)
    if (visualBars[i]) visualBars[i]->Redraw(settings[i]);
}

void BusinessVisualSelectionUI::Show() {
  if (content) content->SetActive(true);
  // Only the look: the first style is not chosen until its select button is pressed.
  UnselectAll();
  // selectedStyle stays as it is, so after Init a press on this highlighted bar still counts as a
  // new choice and updates the preview.
  if (!visualBars.empty() && visualBars.front()) visualBars.front()->Select();
  Orvanta::RewardedButtonActive(kRewardedPlacement);
  ::Infrastructure::Services::InputSystem::InputEnable(false);
  Providers::OnScreenUIProvider::Hide();
}

void BusinessVisualSelectionUI::Hide() { Close(); }

void BusinessVisualSelectionUI::Interrupted() { Close(); }

// Gives back the input and the HUD that Show took away, whichever way the window closes.
void BusinessVisualSelectionUI::Close() {
  if (content) content->SetActive(false);
  ::Infrastructure::Services::InputSystem::InputEnable(true);
  Providers::OnScreenUIProvider::Show();
}

bool BusinessVisualSelectionUI::IsShown() const { return content && content->activeSelf(); }

void BusinessVisualSelectionUI::UnselectAll() {
  for (const auto& bar : visualBars)
    if (bar) bar->Unselect();
}

void BusinessVisualSelectionUI::OnSelect(BusinessVisualBar* bar, ::StyleType style) {
  // Pressing the chosen bar again neither repeats its punch nor sends another preview update.
  if (IsStyleAlreadySelected(style)) return;
  UnselectAll();
  selectedStyle = style;
  if (bar) bar->Select();
  BusinessVisualSelectionUIProvider::InvokeOnBusinessVisualSelectionUpdate(style);
}

void BusinessVisualSelectionUI::OnRewardedApply(BusinessVisualBar* bar, ::StyleType style) {
  // The video can end after the window has been destroyed, so the callback holds a pointer it can
  // test rather than a bare this.
  Engine::Ptr<BusinessVisualSelectionUI> self(this);
  RvOfferButtons::ShowRewardedWhenOnline(kRewardedPlacement, bar ? bar->ApplyButton() : nullptr, [self, style] {
    if (self) self->Apply(style);
  });
}

void BusinessVisualSelectionUI::OnGemsApply(::StyleType style) {
  Engine::Ptr<BusinessVisualSelectionUI> self(this);
  // The style is captured at the press, so a later selection does not change what the payment
  // buys.
  RvOfferButtons::PayGemsOrOffer(kRewardedPlacement, [self, style] {
    if (self) self->Apply(style);
  });
}

// The hide request goes out before the completion event, so the listeners of that event run after
// it.
void BusinessVisualSelectionUI::Apply(::StyleType style) {
  UnselectAll();
  BusinessVisualSelectionUIProvider::Hide();
  BusinessVisualSelectionUIProvider::InvokeOnBusinessVisualSelectionComplete(style);
}

}  // namespace Core::UI::BusinessVisualSelection
