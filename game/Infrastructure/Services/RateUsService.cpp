#include "game/Infrastructure/Services/RateUsService.h"

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "game/BriskenExtensions/RatePopup/Scripts/RatePopupController.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Extensions/Extensions.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "sdk/Orvanta.h"
#include "sdk/RemoteGameConfig.h"

namespace Infrastructure::Services {

using ::Core::Infrastructure::Saves::SaveLoadSystem;

RateUsService::~RateUsService() {
  delay_.Kill(false);
  Unsubscribe();
}

void RateUsService::OnServiceCreated() {
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  const std::string& text = RemoteGameConfig::TextOf(Orvanta::remoteConfig().RateUsData);
  if (!text.empty()) remoteData.SetJson(text, remoteData);
  if (saveData.isDisplayed || !remoteData.isEnabled) return;
  needSpendAreaData = ::Core::Businesses::AllSpendAreaData::GetSpendAreaData(remoteData.firstShowAfterArea);
  if (!needSpendAreaData) {
    // The id is remote: one the catalogue does not know leaves the prompt without a trigger.
    Engine::Log::Warning("RateUs: no spend area \"" + remoteData.firstShowAfterArea + "\"; the rate prompt is not set.");
    return;
  }
  needSpendAreaSaveData = SaveLoadSystem::Load<::Core::Businesses::SpendArea::SaveData>(needSpendAreaData->uniqueID);
  const bool open = needSpendAreaSaveData.spentValue >= needSpendAreaData->openCost ||
                    (needSpendAreaSaveData.spentValue != 0 && !needSpendAreaSaveData.isEnabled);
  if (open) {
    StartDelay();
    return;
  }
  Unsubscribe();
  completeSubscription_ = ::Core::Businesses::SpendArea::OnComplete_static.Add(
      [this](::Core::Businesses::SpendArea* area) { SpendArea_OnComplete_static(area); });
}

void RateUsService::SpendArea_OnComplete_static(::Core::Businesses::SpendArea* area) {
  if (!area || !area->Data() || !needSpendAreaData || area->Data()->uniqueID != needSpendAreaData->uniqueID) return;
  Unsubscribe();
  StartDelay();
}

void RateUsService::Unsubscribe() {
  if (completeSubscription_) ::Core::Businesses::SpendArea::OnComplete_static.Remove(completeSubscription_);
  completeSubscription_ = 0;
}

void RateUsService::StartDelay() {
  delay_.Kill(false);
  delay_ = Engine::Tweening::DOVirtual::DelayedCall(static_cast<float>(remoteData.showDelayInSeconds),
                                                    [this] { ShowRateUsPopup(); });
}

void RateUsService::ShowRateUsPopup() {
  Engine::Log::Info(Extensions::SetColor("RateUs popup has been triggered.", "#FFEB04"));
  Kestrow::Features::RatePopup::RatePopupController::ShowRatePopup();
  saveData.isDisplayed = true;
  Save();
}

void RateUsService::Save() const { SaveLoadSystem::Save(uniqueID, saveData); }

}  // namespace Infrastructure::Services
