#include "game/Core/IAP/Offers/Newbie/NewbieOffer.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "game/Core/IAP/Extras/IAPAlternativeItems.h"
#include "game/Core/IAP/Grades/IAPGradesService.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Items/IAPConsumablesItem.h"
#include "game/Core/UI/Offers/NewbieOfferUIProvider.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Saves/ValueRange.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Core::IAP {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Core::UI::Providers::NewbieOfferUIProvider;
using ::Infrastructure::Services::InternetStatus;
using ::Infrastructure::Services::Service;

NewbieOffer::~NewbieOffer() {
  UnbindLifeTimer();
  UnsubscribeFromProductRequest();
}

void NewbieOffer::HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase& data) {
  auto* record = dynamic_cast<RemoteData*>(&data);
  if (!record || !overwriteDataFromRemote) return;
  const auto& json = Orvanta::remoteConfig().NewbieOfferData;
  if (!json || json->empty()) return;
  if (auto fresh = Engine::GeneralJson::Deserialize<RemoteData>(*json)) {
    *record = std::move(*fresh);
    record->activatorData = IAPOfferActivator::ReadData(*json);
    // A life under a minute would end the offer as it starts; one its timer cannot count in
    // seconds would wrap.
    ::Core::Infrastructure::Saves::KeepInRange(::Core::Infrastructure::Saves::ServedSource("NewbieOfferData"),
                                               "lifeTimeInMinutes", record->lifeTimeInMinutes, 1,
                                               std::numeric_limits<int>::max() / 60, RemoteData{}.lifeTimeInMinutes);
  } else
    Engine::Log::Error("<color=red>Something went wrong.. NewbieOfferData could not be read; the defaults are used.</color>");
}

void NewbieOffer::ApplyRemoteData() {
  HandleRemoteData(remoteData);
  maxAutoShowCount_ = remoteData.maxAutoShowCount;
  autoShowCooldownInSeconds_ = remoteData.autoShowCooldownInSeconds;
}

bool NewbieOffer::HasProduct() const {
  if (!productsData.empty() && productsData.front()) return true;
  Engine::Log::Error("<color=red>Something went wrong.. Offer <" + uniqueID + "> has no product; it stays dormant.</color>");
  return false;
}

void NewbieOffer::Initialize() {
  ApplyRemoteData();
  if (!remoteData.isEnabled || !HasProduct()) return;
  Construct();
  SetupActivation();
}

void NewbieOffer::ActivateSilently() {
  ApplyRemoteData();
  if (!remoteData.isEnabled || !HasProduct()) return;
  Construct();
  StartNewRecord();
  CreateScreens(false);
  isActive_ = true;
}

void NewbieOffer::Construct() {
  UnbindLifeTimer();
  lifeTimeTimer = std::make_unique<::Core::Helpers::SavableTimer>(&::Core::Infrastructure::CoroutineRunner::Instance(),
                                                                   uniqueID + "_timer");
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  if (!IsCompleted() && lifeTimeTimer->HasSavedTimer() && lifeTimeTimer->IsCompleted()) Expire();
  SwapItems();
  SubscribeToProductRequest();
  // A purchase of the pack that an earlier run did not live to grant is delivered again at start-up,
  // before or after this: granted before, the pack is owned; after, the offer must hear it.
  const IAPProductData& product = *productsData.front();
  if (!IsCompleted() && IAPProvider::Instance && IAPProvider::Instance->productsHandler &&
      IAPProvider::Instance->productsHandler->IsOwned(product)) {
    Engine::Log::Info("Offer <" + uniqueID + "> sells " + product.id + ", which is owned; the offer ends as bought.");
    saveData.offerState = IAPOfferState::Purchased;
    Save();
  }
  if (!IsCompleted()) SubscribeToPurchases(product.id);
}

void NewbieOffer::SwapItems() {
  if (!remoteData.hasDemand) return;
  for (auto& product : productsData) {
    IAPAlternativeItems* alternative = nullptr;
    if (product && product->TryGetExtra(alternative)) product->ReplaceItems(alternative->items);
  }
}

void NewbieOffer::SetupActivation() {
  if (IsCompleted()) return;
  InitializeActivator(remoteData.activatorData);
}

void NewbieOffer::InitializeActivator(const std::shared_ptr<IAPOfferActivator::Data>& data) {
  if (!activator) return;
  activator->Initialize([this](InvokeRequestType type) { Activate(type); }, data);
}

void NewbieOffer::SetupNewRecord() {
  saveData.offerState = IAPOfferState::Started;
  if (Service::Has<IAPGradesService>()) saveData.grade = Service::Get<IAPGradesService>()->GetWeightedCurrentGrade();
  saveData.endDayTimeTicks =
      NowTicks() + static_cast<int64_t>(remoteData.lifeTimeInMinutes) * Engine::TicksPerMinute;
  Save();
}

void NewbieOffer::StartNewRecord() {
  // The record and its timer in one commit: a started offer is never saved without its timer.
  SaveLoadSystem::SaveTogether([this] {
    SetupNewRecord();
    BindLifeTimer();
    lifeTimeTimer->Start(remoteData.lifeTimeInMinutes * 60, true);
  });
}

void NewbieOffer::Invoke() {
  if (!lifeTimeTimer) return;
  if (IsStarted()) {
    BindLifeTimer();
    CreateScreens(true);
    if (lifeTimeTimer->saveData.fixedEndDateTimeTicks > 0) {
      lifeTimeTimer->StartSavedTimer();
    } else {
      // An earlier run saved the record and ended before its timer: the offer gets its life anew
      // rather than ending at once.
      Engine::Log::Warning("Offer <" + uniqueID + "> was started without a saved timer; it resumes with a fresh timer of " +
                           std::to_string(remoteData.lifeTimeInMinutes) + " minutes.");
      lifeTimeTimer->Start(remoteData.lifeTimeInMinutes * 60, true);
    }
  } else {
    StartNewRecord();
    CreateScreens(true);
    ShowOffer();
  }
  // A resumed offer whose end had passed expired while its timer resumed.
  if (IsStarted()) isActive_ = true;
}

void NewbieOffer::CreateScreens(bool withButton) {
  IAPProductData& product = *productsData.front();
  NewbieOfferData data;
  data.price = IAPProvider::GetFormattedPriceForProduct(product);
  data.worth = worth;
  IAPConsumablesItem* consumables = nullptr;
  if (product.TryGetItem(consumables))
    data.consumableItems = consumables->consumableItems;
  else
    Engine::Log::Error("<color=red>Something went wrong.. ConsumableItems not be found in product " + product.id +
                       ".</color>");
  NewbieOfferUIProvider::CreateOffer(data, lifeTimeTimer.get());
  if (withButton) NewbieOfferUIProvider::CreateButton(lifeTimeTimer.get());
}

void NewbieOffer::ShowOffer() { NewbieOfferUIProvider::ShowOffer(); }

void NewbieOffer::HideOffer() {
  NewbieOfferUIProvider::HideAll();
  UnsubscribeFromProductRequest();
}

void NewbieOffer::Provider_OnProductRequest(const std::function<void(UICallback)>& callback) {
  onPurchaseCallback = callback;
  if (!InternetStatus::IsConnected()) {
    Answer(UICallback::NoInternet);
    return;
  }
  const std::string& id = productsData.front()->id;
  if (!BuyAwaitedProduct(id)) Answer(UICallback::Failed);
}

void NewbieOffer::OnProductPurchaseFailed(const IAPProductData&) {
  UnsubscribeFromPurchases();
  Answer(UICallback::Failed);
}

void NewbieOffer::OnProductPurchased(const IAPProductData&) {
  UnsubscribeFromPurchases();
  // Bought: the life timer's end must not turn the record into an expired one later in the run.
  UnbindLifeTimer();
  saveData.offerState = IAPOfferState::Purchased;
  Save();
  isActive_ = false;
  Answer(UICallback::Success);
  // Not asked for through the window (a purchase delivered again): nothing else closes it.
  if (!onPurchaseCallback) NewbieOfferUIProvider::HideAll();
  UnsubscribeFromProductRequest();
  InvokeOnPurchased();
}

void NewbieOffer::Answer(UICallback result) {
  auto callback = onPurchaseCallback;
  if (callback) callback(result);
}

void NewbieOffer::LifeTimeTimer_OnComplete() {
  UnbindLifeTimer();
  Expire();
  HideOffer();
}

void NewbieOffer::Expire() {
  saveData.offerState = IAPOfferState::Expired;
  IAPOffer::Expire();
  Save();
  if (Service::Has<IAPGradesService>()) Service::Get<IAPGradesService>()->ReduceGrade();
}

void NewbieOffer::Save() {
  SaveLoadSystem::Save(uniqueID, saveData);
  SaveLoadSystem::ForceSave();
}

void NewbieOffer::CopyRemoteDataJson() {
  if (activator) remoteData.activatorData = activator->GetData();
  auto json = Engine::Json::Value::parse(Engine::GeneralJson::Serialize(remoteData), nullptr, false);
  json["activatorData"] = Engine::Json::Value::parse(IAPOfferActivator::WriteData(remoteData.activatorData), nullptr, false);
  Engine::Clipboard::SetText(json.dump(2));
}

void NewbieOffer::BindLifeTimer() {
  if (!lifeTimeTimer || lifeTimerSubscription_) return;
  lifeTimerSubscription_ = lifeTimeTimer->OnComplete.Add([this](auto*, auto) { LifeTimeTimer_OnComplete(); }, this);
}

void NewbieOffer::UnbindLifeTimer() {
  if (lifeTimeTimer && lifeTimerSubscription_) lifeTimeTimer->OnComplete.Remove(lifeTimerSubscription_);
  lifeTimerSubscription_ = 0;
}

void NewbieOffer::SubscribeToProductRequest() {
  if (productRequestSubscription_) return;
  productRequestSubscription_ = NewbieOfferUIProvider::OnProductRequest.Add(
      [this](const std::function<void(UICallback)>& callback) { Provider_OnProductRequest(callback); }, this);
}

void NewbieOffer::UnsubscribeFromProductRequest() {
  if (productRequestSubscription_) NewbieOfferUIProvider::OnProductRequest.Remove(productRequestSubscription_);
  productRequestSubscription_ = 0;
}

}  // namespace Core::IAP
