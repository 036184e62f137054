#include "game/Core/TaskSystem/Tasks/UI_Task/ScreenSwitchTasks.h"

#include "engine/core/Log.h"
#include "game/Core/Offers/NoAds/NoAdsOffer.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/DiscordService.h"

namespace Core::TaskSystem::Tasks {

using ::Core::UI::Providers::TutorialUIProvider;

void BlackScreenUIActiveTask::StartTask() {
  if (isActive)
    TutorialUIProvider::BlackScreenUI_Show();
  else
    TutorialUIProvider::BlackScreenUI_Hide();
  RaiseComplete();
}

void CityTutorialUIActiveTask::StartTask() {
  if (isActive)
    TutorialUIProvider::CityUI_Show();
  else
    TutorialUIProvider::CityUI_Hide();
  RaiseComplete();
}

void NoAdsButtonUIActiveTask::Init() {
  noAdsOffer = ::Infrastructure::Services::Service::Find<::Core::Offers::NoAdsOffer>();
  if (!noAdsOffer) Engine::Log::Warning("NoAdsButtonUIActiveTask: there is no no-ads offer service; the step changes nothing.");
}

void NoAdsButtonUIActiveTask::StartTask() {
  if (noAdsOffer) {
    if (isActive)
      noAdsOffer->ShowButton();
    else
      noAdsOffer->HideButton();
  }
  RaiseComplete();
}

void ShowDiscordPopupTask::StartTask() {
  if (auto* discord = ::Infrastructure::Services::DiscordService::Instance)
    discord->ShowPopup();
  else
    Engine::Log::Warning("ShowDiscordPopupTask: there is no community service; no popup is offered.");
  RaiseComplete();
}

}  // namespace Core::TaskSystem::Tasks
