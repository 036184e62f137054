#include "game/Core/Offers/SnakeOffers/StagedOffer.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/IAP/Grades/IAPGradesService.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Saves/ValueRange.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Offers {

using ::Core::IAP::IAPGradesService;
using ::Core::IAP::IAPOfferState;
using ::Core::IAP::IAPProvider;
using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Infrastructure::Services::InternetStatus;
using ::Infrastructure::Services::Service;

StagedOffer::~StagedOffer() {
  UnbindLifeTimer();
  StopListeningToStageRequests();
}

void StagedOffer::HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase&) {
  if (!overwriteDataFromRemote) return;
  const auto& json = RemoteSection();
  if (!json || json->empty()) {
    Engine::Log::Error(std::string("<color=red>Something went wrong.. ") + RemoteSectionName() +
                       " is missing; offer <" + uniqueID + "> keeps its authored data.</color>");
    return;
  }
  auto fresh = Engine::GeneralJson::Deserialize<RemoteData>(*json);
  if (!fresh) {
    Engine::Log::Error(std::string("<color=red>Something went wrong.. ") + RemoteSectionName() +
                       " could not be read; offer <" + uniqueID + "> keeps its authored data.</color>");
    return;
  }
  remoteData = std::move(*fresh);
  remoteData.activatorData = ::Core::IAP::IAPOfferActivator::ReadData(*json);
  // A life under a minute would end a run as it starts; one its timer cannot count in seconds
  // would wrap.
  ::Core::Infrastructure::Saves::KeepInRange(::Core::Infrastructure::Saves::ServedSource(RemoteSectionName()),
                                             "lifeTimeInMinutes", remoteData.lifeTimeInMinutes, 1,
                                             std::numeric_limits<int>::max() / 60, RemoteData{}.lifeTimeInMinutes);
}

void StagedOffer::ApplyRemoteData() {
  HandleRemoteData(remoteData);
  maxAutoShowCount_ = remoteData.maxAutoShowCount;
  autoShowCooldownInSeconds_ = remoteData.autoShowCooldownInSeconds;
}

void StagedOffer::Initialize() {
  ApplyRemoteData();
  if (!remoteData.isEnabled) return;
  Construct();
  SetupActivation();
}

void StagedOffer::ActivateSilently() {
  ApplyRemoteData();
  if (!remoteData.isEnabled) return;
  Construct();
  SaveLoadSystem::SaveTogether([this] {
    SetupNewRun();
    StartLifeTimer();
  });
  CreateScreens(false);
  isActive_ = true;
}

void StagedOffer::Construct() {
  dataByGrades.Build(remoteData.hasDemand ? gradesDataWithDemand : gradesData, uniqueID);
  UnbindLifeTimer();
  lifeTimeTimer = std::make_unique<::Core::Helpers::SavableTimer>(&::Core::Infrastructure::CoroutineRunner::Instance(),
                                                                   uniqueID + "_timer");
  exposedTimer_ = lifeTimeTimer.get();
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  // A run's stages count from 0: one before it finds no stage, and its windows would sell a bar
  // that carries none.
  ::Core::Infrastructure::Saves::KeepInRange(::Core::Infrastructure::Saves::SavedSource(uniqueID), "progressIndex",
                                             saveData.progressIndex, 0, std::numeric_limits<int>::max(), 0);
  if (!IsCompleted() && lifeTimeTimer->HasSavedTimer() && lifeTimeTimer->IsCompleted()) Expire();
  if (!stopStageRequests_)
    stopStageRequests_ = SubscribeToStageRequests(
        [this](const SnakeOfferData& stage, const std::function<void(UICallback)>& callback) {
          OnStageRequest(stage, callback);
        });
}

void StagedOffer::SetupActivation() {
  if (!IsCompleted()) {
    InitializeActivator(remoteData.activatorData);
    return;
  }
  SetupRepeat(saveData.expiredDayTimeTicks, remoteData.repeatIntervalInMinutesAfterExpired, remoteData.activatorData);
}

void StagedOffer::InitializeActivator(const std::shared_ptr<::Core::IAP::IAPOfferActivator::Data>& data) {
  if (!activator) return;
  activator->Initialize([this](::Core::IAP::InvokeRequestType type) { Activate(type); }, data);
}

void StagedOffer::SetupNewRun() {
  saveData.progressIndex = 0;
  saveData.offerState = IAPOfferState::Started;
  if (Service::Has<IAPGradesService>()) saveData.grade = Service::Get<IAPGradesService>()->GetWeightedCurrentGrade();
  saveData.expiredDayTimeTicks =
      NowTicks() + static_cast<int64_t>(remoteData.lifeTimeInMinutes) * Engine::TicksPerMinute;
  Save();
}

void StagedOffer::StartLifeTimer() {
  BindLifeTimer();
  lifeTimeTimer->Start(remoteData.lifeTimeInMinutes * 60, true);
}

void StagedOffer::Invoke() {
  if (!lifeTimeTimer) return;
  if (IsStarted()) {
    CreateScreens(true);
    BindLifeTimer();
    if (lifeTimeTimer->saveData.fixedEndDateTimeTicks > 0) {
      lifeTimeTimer->StartSavedTimer();
    } else {
      // The record was saved without its timer (an earlier run ended in between): the run gets
      // its life anew rather than ending at once.
      Engine::Log::Warning("Offer <" + uniqueID + "> was started without a saved timer; it resumes with a fresh timer.");
      lifeTimeTimer->Start(remoteData.lifeTimeInMinutes * 60, true);
    }
    return;
  }
  SaveLoadSystem::SaveTogether([this] {
    SetupNewRun();
    StartLifeTimer();
  });
  CreateScreens(true);
  ShowOffer();
}

const SnakeOfferGradeData* StagedOffer::RunEntry() const { return dataByGrades.Get(saveData.grade); }

std::string StagedOffer::RunPrice(const SnakeOfferGradeData* entry) {
  return entry && entry->productData ? IAPProvider::GetFormattedPriceForProduct(*entry->productData) : "???";
}

void StagedOffer::CreateScreens(bool withButton) {
  const SnakeOfferGradeData* entry = RunEntry();
  if (!entry) {
    Engine::Log::Error("<color=red>Something went wrong.. Offer <" + uniqueID + "> has no stages; nothing is shown.</color>");
    return;
  }
  CreateOfferScreen(RunPrice(entry), saveData.progressIndex, entry->offerData, lifeTimeTimer.get());
  if (withButton) CreateButtonScreen(lifeTimeTimer.get());
}

void StagedOffer::ShowOffer() { ShowOfferScreen(); }

void StagedOffer::HideOffer() {
  HideAllScreens();
  StopListeningToStageRequests();
}

void StagedOffer::OnStageRequest(const SnakeOfferData& stage, const std::function<void(UICallback)>& callback) {
  requestedData = stage;
  onPurchaseCallback = callback;
  const SnakeOfferGradeData* entry = RunEntry();
  if (!entry || !entry->productData) {
    Engine::Log::Error("<color=red>Something went wrong.. Offer <" + uniqueID + "> has no product for its grade; the stage is not sold.</color>");
    return;
  }
  if (stage.isFree) {
    OnProductPurchased(*entry->productData);
    return;
  }
  if (!InternetStatus::IsConnected()) {
    Answer(UICallback::NoInternet);
    return;
  }
  if (!BuyAwaitedProduct(entry->productData->id)) Answer(UICallback::Failed);
}

void StagedOffer::OnProductPurchased(const ::Core::IAP::IAPProductData& product) {
  UnsubscribeFromPurchases();
  saveData.progressIndex += 1;
  Save();
  GrantRequestedStage();
  Answer(UICallback::Success);
  const SnakeOfferGradeData* entry = RunEntry();
  if (entry) UpdateScreens(IAPProvider::GetFormattedPriceForProduct(product), saveData.progressIndex, entry->offerData);
}

void StagedOffer::GrantRequestedStage() {
  using ::Core::ConsumableItems::ConsumableItemsDataStore;
  // Through the store so that its change events carry the place; the count ends where it was.
  for (const auto& item : requestedData.consumableItems) {
    if (!item) continue;
    ConsumableItemsDataStore::Add(item.get(), 1, RewardPlace());
    item->Use();
    ConsumableItemsDataStore::Remove(item.get(), 1, RewardPlace());
  }
}

void StagedOffer::OnProductPurchaseFailed(const ::Core::IAP::IAPProductData&) {
  UnsubscribeFromPurchases();
  Answer(UICallback::Failed);
}

void StagedOffer::Answer(UICallback result) {
  auto callback = onPurchaseCallback;
  if (callback) callback(result);
}

void StagedOffer::LifeTimeTimer_OnComplete() {
  UnbindLifeTimer();
  Expire();
  HideOffer();
}

void StagedOffer::Expire() {
  saveData.offerState = IAPOfferState::Expired;
  IAPOffer::Expire();
  Save();
  // A run in which a stage was taken leaves the grade alone.
  if (saveData.progressIndex < 1 && Service::Has<IAPGradesService>()) Service::Get<IAPGradesService>()->ReduceGrade();
}

void StagedOffer::Save() {
  SaveLoadSystem::Save(uniqueID, saveData);
  SaveLoadSystem::ForceSave();
}

void StagedOffer::CopyRemoteDataJson() {
  if (activator) remoteData.activatorData = activator->GetData();
  auto json = Engine::Json::Value::parse(Engine::GeneralJson::Serialize(remoteData), nullptr, false);
  json["activatorData"] =
      Engine::Json::Value::parse(::Core::IAP::IAPOfferActivator::WriteData(remoteData.activatorData), nullptr, false);
  Engine::Clipboard::SetText(json.dump(2));
}

void StagedOffer::BindLifeTimer() {
  if (!lifeTimeTimer || lifeTimerSubscription_) return;
  lifeTimerSubscription_ = lifeTimeTimer->OnComplete.Add([this](auto*, auto) { LifeTimeTimer_OnComplete(); }, this);
}

void StagedOffer::UnbindLifeTimer() {
  if (lifeTimeTimer && lifeTimerSubscription_) lifeTimeTimer->OnComplete.Remove(lifeTimerSubscription_);
  lifeTimerSubscription_ = 0;
}

void StagedOffer::StopListeningToStageRequests() {
  auto stop = std::move(stopStageRequests_);
  stopStageRequests_ = nullptr;
  if (stop) stop();
}

}  // namespace Core::Offers
