#pragma once
// What the repeating offer families share: the remote record and save record, the start-up that
// arms the activator at once or after the repeat wait, the purchase answer to the window, and for
// the families with a life the saved life timer.
//   Remote: isEnabled, maxAutoShowCount, autoShowCooldownInSeconds,
//           repeatIntervalInMinutesAfterExpired, repeatIntervalInMinutesAfterPurchased, activatorData.
//   Saved:  offerState, expiredDayTimeTicks, purchasedDayTimeTicks.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/Core/IAP/Grades/IAPGradesService.h"
#include "game/Core/IAP/Offers/IAPGrade.h"
#include "game/Core/IAP/Offers/IAPOffer.h"
#include "game/Core/IAP/Offers/IAPOfferState.h"
#include "game/Core/IAP/Offers/ITimerOwner.h"
#include "game/Core/Offers/Common/OfferRemoteData.h"
#include "game/Core/UI/UICallback.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Offers {

template <class Remote, class Saved>
class RepeatingOffer : public ::Core::IAP::IAPOffer, public ::Core::Infrastructure::Saves::IRemoteDataHandler {
 public:
  using RemoteData = Remote;
  using SaveData = Saved;
  using IAPGrade = ::Core::IAP::IAPGrade;
  using IAPOfferState = ::Core::IAP::IAPOfferState;
  using UICallback = ::UICallback;

  Remote remoteData;
  Saved saveData;
  // The window's callback for the pending request.
  std::function<void(UICallback)> onPurchaseCallback;

  void Initialize() override {
    ApplyRemoteData();
    if (!remoteData.isEnabled) return;
    Construct();
    SetupActivation();
  }

  bool IsStarted() const { return saveData.offerState == IAPOfferState::Started; }
  bool IsCompleted() const {
    return saveData.offerState == IAPOfferState::Purchased || saveData.offerState == IAPOfferState::Expired;
  }
  void Save() {
    ::Core::Infrastructure::Saves::SaveLoadSystem::Save(uniqueID, saveData);
    ::Core::Infrastructure::Saves::SaveLoadSystem::ForceSave();
  }
  void CopyRemoteDataJson() { CopyOfferRemoteDataJson(remoteData, activator.get()); }

 protected:
  // Loads the record and hooks up to the screens' events; the activation comes after.
  virtual void Construct() = 0;

  void ApplyRemoteData() {
    HandleRemoteData(remoteData);
    maxAutoShowCount_ = remoteData.maxAutoShowCount;
    autoShowCooldownInSeconds_ = remoteData.autoShowCooldownInSeconds;
  }
  // A run not yet ended arms the activator now; an ended one after its repeat wait.
  void SetupActivation() {
    if (saveData.offerState == IAPOfferState::Purchased)
      SetupRepeat(saveData.purchasedDayTimeTicks, remoteData.repeatIntervalInMinutesAfterPurchased, remoteData.activatorData);
    else if (saveData.offerState == IAPOfferState::Expired)
      SetupRepeat(saveData.expiredDayTimeTicks, remoteData.repeatIntervalInMinutesAfterExpired, remoteData.activatorData);
    else
      InitializeActivator(remoteData.activatorData);
  }
  void InitializeActivator(const std::shared_ptr<::Core::IAP::IAPOfferActivator::Data>& data) override {
    if (!activator) return;
    activator->Initialize([this](::Core::IAP::InvokeRequestType type) { Activate(type); }, data);
  }
  void Answer(UICallback result) {
    auto callback = onPurchaseCallback;
    if (callback) callback(result);
  }
  // remoteData becomes a fresh record read from `json`, the remote section `section`; a section
  // that is missing or unreadable leaves it as it is and gives false.
  bool ReadRemoteSection(const std::optional<std::string>& json, const char* section) {
    auto fresh = ReadOfferRemoteData<Remote>(json, section);
    if (fresh) remoteData = std::move(*fresh);
    return fresh.has_value();
  }
  void LoadSaveData() { saveData = ::Core::Infrastructure::Saves::SaveLoadSystem::Load<Saved>(uniqueID); }

  // The window's purchase request, for the product `productId` names (none: the offer has no
  // product for the run). Without internet or a product it is answered at once; otherwise the
  // store's answer comes through OnProductPurchased or OnProductPurchaseFailed.
  void HandlePurchaseRequest(const std::function<void(UICallback)>& callback, const std::string* productId) {
    onPurchaseCallback = callback;
    if (!::Infrastructure::Services::InternetStatus::IsConnected()) {
      Answer(UICallback::NoInternet);
      return;
    }
    if (!productId || !this->BuyAwaitedProduct(*productId)) Answer(UICallback::Failed);
  }
  void OnProductPurchaseFailed(const ::Core::IAP::IAPProductData&) override {
    this->UnsubscribeFromPurchases();
    Answer(UICallback::Failed);
  }
  // A new run's grade: the grades service's weighted draw, kept as saved without the service.
  void DrawGrade() {
    using ::Infrastructure::Services::Service;
    if (Service::Has<::Core::IAP::IAPGradesService>())
      saveData.grade = Service::Get<::Core::IAP::IAPGradesService>()->GetWeightedCurrentGrade();
  }
  // The run bought: saved as purchased now, the window told, the offer no longer active.
  void CompletePurchase() {
    saveData.offerState = IAPOfferState::Purchased;
    saveData.purchasedDayTimeTicks = this->NowTicks();
    Save();
    this->isActive_ = false;
    Answer(UICallback::Success);
    this->UnsubscribeFromPurchases();
    this->InvokeOnPurchased();
  }
  // The run ended unbought: expired, saved, and the player's grade one step down.
  void ExpireRun() {
    saveData.offerState = IAPOfferState::Expired;
    ::Core::IAP::IAPOffer::Expire();
    Save();
    ReduceGrade();
  }
  static void ReduceGrade() {
    using ::Infrastructure::Services::Service;
    if (Service::Has<::Core::IAP::IAPGradesService>()) Service::Get<::Core::IAP::IAPGradesService>()->ReduceGrade();
  }
};

// The families whose runs have a life: the timer saved under uniqueID + "_timer", shown by the
// offer's screens and, through ITimerOwner, by the shop's offers panel.
template <class Remote, class Saved>
class TimedRepeatingOffer : public RepeatingOffer<Remote, Saved>, public ::Core::IAP::ITimerOwner {
 public:
  std::unique_ptr<::Core::Helpers::SavableTimer> lifeTimeTimer;

  ~TimedRepeatingOffer() override { UnbindLifeTimer(); }

  ::Core::Helpers::Timer* Timer() const override { return timer_ ? timer_ : lifeTimeTimer.get(); }
  void InitializeTimer(::Core::Helpers::Timer* timer) override { timer_ = timer; }

 protected:
  // Completion of the life timer, while bound.
  virtual void LifeTimeTimer_OnComplete() = 0;

  // The timer and the saved record; a run whose saved time has run out while the game was closed
  // expires here.
  void LoadRun() {
    UnbindLifeTimer();
    lifeTimeTimer = std::make_unique<::Core::Helpers::SavableTimer>(&::Core::Infrastructure::CoroutineRunner::Instance(),
                                                                     this->uniqueID + "_timer");
    this->LoadSaveData();
    if (!this->IsCompleted() && lifeTimeTimer->HasSavedTimer() && lifeTimeTimer->IsCompleted()) this->Expire();
  }
  // `setRecord` fills the new record; it is saved in one commit with the timer's start, so a
  // started run is never saved without its timer.
  void StartRun(int lifeTimeInMinutes, const std::function<void()>& setRecord) {
    ::Core::Infrastructure::Saves::SaveLoadSystem::SaveTogether([&] {
      setRecord();
      this->Save();
      BindLifeTimer();
      lifeTimeTimer->Start(lifeTimeInMinutes * 60, true);
    });
  }
  // A record saved by a run that ended before its timer was saved gets its life anew.
  void ResumeRun(int lifeTimeInMinutes) {
    BindLifeTimer();
    lifeTimeTimer->ResumeOrStart(lifeTimeInMinutes * 60, true);
  }
  void BindLifeTimer() {
    if (!lifeTimeTimer || lifeTimerSubscription_) return;
    lifeTimerSubscription_ = lifeTimeTimer->OnComplete.Add([this](auto*, auto) { LifeTimeTimer_OnComplete(); }, this);
  }
  void UnbindLifeTimer() {
    if (lifeTimeTimer && lifeTimerSubscription_) lifeTimeTimer->OnComplete.Remove(lifeTimerSubscription_);
    lifeTimerSubscription_ = 0;
  }

 private:
  ::Core::Helpers::Timer* timer_ = nullptr;
  Engine::SubscriptionId lifeTimerSubscription_ = 0;
};

}  // namespace Core::Offers
