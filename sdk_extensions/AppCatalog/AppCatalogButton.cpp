/*
 * Decides when the catalog button appears and what a tap does. Awake hides the content, then two
 * coroutines wait for AppCatalogManager::Initialized: the one from Start judges the conditions
 * once, the one from OnEnable repeats the check each second until it passes. With the catalog off
 * that flag stays false, so both keep waiting and the content stays hidden.
 */
#include "sdk_extensions/AppCatalog/AppCatalogButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/PreferenceStore.h"
#include "sdk_extensions/AppCatalog/AppCatalog.h"
#include "sdk_extensions/AppCatalog/AppCatalogManager.h"
#include "sdk_extensions/CrossPromoAds/InternetConnectionChecker.h"

namespace Kestrow::OrvantaExternals::AppCatalog {

bool AppCatalogButton::ShouldShow() {
  const auto& data = AppCatalogManager::AppCatalogData;
  if (!data || !data->enabled) return false;
  const bool level = Engine::PlayerPrefs::GetInt("orvanta_level") >= data->showAfterLevel;
  const bool session = Engine::PlayerPrefs::GetInt("orvanta_game_start_count") >= data->showAfterSession;
  // With showAfterLevel 5 and showAfterSession 3, a player at level 6 on the second start passes
  // in the either-or mode (6 >= 5) but not when all conditions are required (2 < 3).
  return data->requireAllConditions ? level && session : level || session;
}

void AppCatalogButton::Listen() {
  // Awake and Start both come here; the subscription check keeps one tap from running OnClick
  // twice.
  if (button && !clickSubscription_) clickSubscription_ = button->onClick.AddListener(this, &AppCatalogButton::OnClick);
}

void AppCatalogButton::Awake() {
  Listen();
  Hide();
}

void AppCatalogButton::OnDestroy() {
  // The listener points at this component, so it must be gone before the component is.
  if (button) button->onClick.RemoveListener(clickSubscription_);
}

void AppCatalogButton::Start() {
  // A screen may wire the button after creating the component.
  Listen();
  StartCoroutine(StartRoutine());
}

Engine::Routine AppCatalogButton::StartRoutine() {
  co_await Engine::WaitUntil([] { return AppCatalogManager::Initialized; });
  if (ShouldShow()) {
    Show();
  } else {
    Hide();
  }
}

void AppCatalogButton::OnEnable() {
  // Start shows or hides once; this keeps looking, so the button comes as soon as the player
  // reaches the level or the start count.
  if (!isEligibleToShow) StartCoroutine(EligibilityRoutine());
}

Engine::Routine AppCatalogButton::EligibilityRoutine() {
  co_await Engine::WaitUntil([] { return AppCatalogManager::Initialized; });
  while (!ShouldShow()) co_await Engine::WaitForSeconds{1.0f};
  isEligibleToShow = true;
  Show();
}

void AppCatalogButton::Show() {
  const auto& data = AppCatalogManager::AppCatalogData;
  if (content && data && data->enabled) content->SetActive(true);
}

void AppCatalogButton::Hide() {
  if (content) content->SetActive(false);
}

void AppCatalogButton::OnClick() {
  if (!CrossPromoAds::InternetConnectionChecker::HasConnection()) {
    if (noInternetConnectionWarning) noInternetConnectionWarning->Show();
    return;
  }
  AppCatalog::Open();
  if (redDot) redDot->SetActive(false);
}

}  // namespace Kestrow::OrvantaExternals::AppCatalog
