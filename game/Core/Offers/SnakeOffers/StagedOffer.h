#pragma once
// The rules the snake and line offers share: a run of stages taken strictly in order, free ones
// granted at once and paid ones at the price of the run's grade product, cycling after the last
// stage for as long as the run's life timer lasts; after it expires the offer comes back at a later
// start once the repeat interval has passed. Taking stages never ends a run. A family names its
// remote section, its reward place and its screens.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "game/Core/IAP/Grades/IAPGradeEntries.h"
#include "game/Core/IAP/Offers/IAPOffer.h"
#include "game/Core/IAP/Offers/ITimerOwner.h"
#include "game/Core/Offers/SnakeOffers/SnakeOfferData.h"
#include "game/Core/UI/UICallback.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Infrastructure/Saves/RemoteData.h"

namespace Core::Offers {

using UICallback = ::UICallback;

class StagedOffer : public ::Core::IAP::IAPOffer,
                    public ::Core::Infrastructure::Saves::IRemoteDataHandler,
                    public ::Core::IAP::ITimerOwner {
 public:
  class RemoteData : public ::Core::Infrastructure::Saves::RemoteData<RemoteData> {
   public:
    bool isEnabled = true;
    int lifeTimeInMinutes = 1440;
    int repeatIntervalInMinutesAfterExpired = 2160;
    int maxAutoShowCount = 3;
    int autoShowCooldownInSeconds = 300;
    bool hasDemand = false;
    // Read apart from the other fields: its concrete kind is named by its "$type".
    std::shared_ptr<::Core::IAP::IAPOfferActivator::Data> activatorData;
    ENGINE_JSON_FIELDS(RemoteData, isEnabled, lifeTimeInMinutes, repeatIntervalInMinutesAfterExpired, maxAutoShowCount,
                       autoShowCooldownInSeconds, hasDemand)
  };
  struct SaveData {
    ::Core::IAP::IAPOfferState offerState = ::Core::IAP::IAPOfferState::None;
    ::Core::IAP::IAPGrade grade = ::Core::IAP::IAPGrade::Grade_1;
    int progressIndex = 0;
    int64_t expiredDayTimeTicks = 0;
    ENGINE_JSON_FIELDS(SaveData, offerState, grade, progressIndex, expiredDayTimeTicks)
  };
  using StageRequest = std::function<void(const SnakeOfferData&, const std::function<void(UICallback)>&)>;

  bool overwriteDataFromRemote = false;
  RemoteData remoteData;
  std::vector<SnakeOfferGradeData> gradesData;
  std::vector<SnakeOfferGradeData> gradesDataWithDemand;
  ::Core::IAP::IAPGradeEntries<SnakeOfferGradeData> dataByGrades;
  SnakeOfferData requestedData;
  std::function<void(UICallback)> onPurchaseCallback;
  SaveData saveData;
  std::unique_ptr<::Core::Helpers::SavableTimer> lifeTimeTimer;

  ~StagedOffer() override;

  void Initialize() override;
  void Invoke() override;
  void ShowOffer() override;
  void ActivateSilently() override;
  // Reads the family's remote section into a fresh record; a missing or unreadable section keeps
  // the authored record.
  void HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase& data) override;
  ::Core::Helpers::Timer* Timer() const override { return exposedTimer_; }
  void InitializeTimer(::Core::Helpers::Timer* timer) override { exposedTimer_ = timer; }

  bool IsStarted() const { return saveData.offerState == ::Core::IAP::IAPOfferState::Started; }
  bool IsPurchased() const { return saveData.progressIndex > 0; }
  bool IsCompleted() const {
    return saveData.offerState == ::Core::IAP::IAPOfferState::Purchased ||
           saveData.offerState == ::Core::IAP::IAPOfferState::Expired;
  }
  void HideOffer();
  void Save();
  void CopyRemoteDataJson();

 protected:
  // What a family names.
  virtual const std::optional<std::string>& RemoteSection() const = 0;
  virtual const char* RemoteSectionName() const = 0;
  virtual const char* RewardPlace() const = 0;
  virtual void CreateOfferScreen(const std::string& price, int index, const std::vector<SnakeOfferData>& stages,
                                 ::Core::Helpers::Timer* timer) = 0;
  virtual void CreateButtonScreen(::Core::Helpers::Timer* timer) = 0;
  virtual void ShowOfferScreen() = 0;
  virtual void HideAllScreens() = 0;
  virtual void UpdateScreens(const std::string& price, int index, const std::vector<SnakeOfferData>& stages) = 0;
  // Returns what stops the listening.
  virtual std::function<void()> SubscribeToStageRequests(StageRequest handler) = 0;

  void InitializeActivator(const std::shared_ptr<::Core::IAP::IAPOfferActivator::Data>& data) override;
  void Expire() override;
  void OnProductPurchaseFailed(const ::Core::IAP::IAPProductData& product) override;
  void OnProductPurchased(const ::Core::IAP::IAPProductData& product) override;

 private:
  void ApplyRemoteData();
  void Construct();
  void SetupActivation();
  void SetupNewRun();
  void StartLifeTimer();
  void CreateScreens(bool withButton);
  const SnakeOfferGradeData* RunEntry() const;
  static std::string RunPrice(const SnakeOfferGradeData* entry);
  void OnStageRequest(const SnakeOfferData& stage, const std::function<void(UICallback)>& callback);
  void GrantRequestedStage();
  void Answer(UICallback result);
  void BindLifeTimer();
  void UnbindLifeTimer();
  void LifeTimeTimer_OnComplete();
  void StopListeningToStageRequests();

  ::Core::Helpers::Timer* exposedTimer_ = nullptr;
  Engine::SubscriptionId lifeTimerSubscription_ = 0;
  std::function<void()> stopStageRequests_;
};

}  // namespace Core::Offers
