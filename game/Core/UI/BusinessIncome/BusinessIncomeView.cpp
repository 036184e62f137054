/*
 * Fills one row and links its controls to the provider's static requests. Presses on collect,
 * upgrade and the automatic collection switch go out as requests, carrying the location key or the
 * progress record. An upgrade request also carries a callback, and its answer comes back through
 * OnUpgrade, which redraws the row. Initialize hands the same progress record to the collect
 * button, the switch and the bar.
 */
#include "game/Core/UI/BusinessIncome/BusinessIncomeView.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/dotnet/Format.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeAutoCollectToggle.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeCollectButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeProgressBar.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUIProvider.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUpgradeAnimator.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUpgradeButton.h"

namespace Core::UI::BusinessIncome {

using Providers::BusinessIncomeUIProvider;

void BusinessIncomeView::Initialize(const std::string& businessName, const std::string& icon,
                                    const ::Core::Income::BusinessIncomeUpgradeData& row,
                                    ::Core::Income::BusinessIncomeProgressData* progress, bool unlocked, int topLevel) {
  // The handlers are added on each call, and only the latest ids are kept for OnDestroy, so a row
  // is to be initialized once.
  if (collectButton)
    collect_ = collectButton->OnClicked.Add([this](BusinessIncomeCollectButton*) {
      // The key is read at the press, so it does not matter that it is assigned further down.
      BusinessIncomeUIProvider::IncomeCollectRequest.Invoke(locationKey_, [] {});
      Engine::Haptics::Medium();
    }, this);
  if (upgradeButton)
    upgrade_ = upgradeButton->OnClicked.Add([this](BusinessIncomeUpgradeButton*) {
      // The answer may arrive after the row is gone. The lambda shares the flag and reads it
      // before using this.
      auto life = alive_;
      BusinessIncomeUIProvider::BusinessUpgradeRequest.Invoke(
          locationKey_, [this, life](const ::Core::Income::BusinessIncomeUpgradeData& next, int top) {
            if (*life) OnUpgrade(next, top);
          });
      Engine::Haptics::Medium();
    }, this);
  if (autoCollectToggle)
    toggle_ = autoCollectToggle->OnClicked.Add([](::Core::Income::BusinessIncomeProgressData* data, bool on) {
      BusinessIncomeUIProvider::AutoCollectChangeRequest.Invoke(data, on);
      Engine::Haptics::Medium();
    }, this);
  // A row without a progress record gets the None key.
  locationKey_ = progress ? progress->locationKey : LocationKey::None;
  SetBusinessName(businessName);
  // The catalogue names the icon; the sprite itself is authored on the row.
  (void)icon;
  if (upgradeButton) upgradeButton->Initialize(row, topLevel, unlocked);
  if (collectButton) collectButton->Initialize(progress, unlocked);
  if (autoCollectToggle) autoCollectToggle->Initialize(progress);
  if (progressBar) progressBar->Initialize(progress, row.maxIncomeValue);
  SetIncomeText(row.incomePerHour);
  SetLocked(unlocked);
}

void BusinessIncomeView::SetIncomeText(uint64_t incomePerHour) {
  // With the default format, 1200 becomes "1200<size=-10>/h</size>", the suffix being drawn
  // smaller than the number.
  if (incomeText) incomeText->SetText(Engine::Format(incomeTextFormat, incomePerHour));
}

// Runs when an upgrade request is answered. The texts, cost and bar limit take the new row's
// values first, then the effects play over them.
void BusinessIncomeView::OnUpgrade(const ::Core::Income::BusinessIncomeUpgradeData& row, int topLevel) {
  SetIncomeText(row.incomePerHour);
  if (upgradeButton) upgradeButton->Redraw(row, topLevel);
  if (progressBar) progressBar->Redraw(row.maxIncomeValue);
  if (upgradeAnimator) upgradeAnimator->Play();
}

void BusinessIncomeView::SetBusinessName(const std::string& name) {
  if (businessNameText) businessNameText->SetText(name);
}

// The argument is true for an unlocked row, the reverse of what the method name suggests.
void BusinessIncomeView::SetLocked(bool unlocked) {
  for (auto& o : enableOnLock)
    if (o) o->SetActive(!unlocked);
  for (auto& o : enableOnUnlock)
    if (o) o->SetActive(unlocked);
}

void BusinessIncomeView::OnDestroy() {
  // The controls are separate objects that may already be gone, so each is tested before its
  // handler is removed.
  if (collectButton) collectButton->OnClicked.Remove(collect_);
  if (upgradeButton) upgradeButton->OnClicked.Remove(upgrade_);
  if (autoCollectToggle) autoCollectToggle->OnClicked.Remove(toggle_);
}

}  // namespace Core::UI::BusinessIncome
