#pragma once
// The player's offer price grade, saved across runs: buying graded products pushes it up, offers
// that expire unbought push it down, and each new offer draws its grade (usually the current one,
// sometimes the next) with remote weights.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Json.h"
#include "game/Core/Generation/WeightedGenerationRulePartBase.h"
#include "game/Core/Generation/WeightedGeneratorBase.h"
#include "game/Core/IAP/Grades/IAPGradeData.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {
class UserTimeTracker;
}

namespace Core::IAP {

class IAPProvider;

class IAPGradesService : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  class RemoteData : public ::Core::Infrastructure::Saves::RemoteData<RemoteData> {
   public:
    IAPGrade startGrade = IAPGrade::Grade_1;
    int purchasesToUpgrade = 1;
    int purchasesToDowngrade = 5;
    int blockDowngradeTimeInMinutes = 720;
    std::vector<::Core::Generation::WeightedGenerationRulePartBase<std::string>> gradesChangeWeights;
    ENGINE_JSON_FIELDS(RemoteData, startGrade, purchasesToUpgrade, purchasesToDowngrade, blockDowngradeTimeInMinutes,
                       gradesChangeWeights)
  };
  struct SaveData {
    IAPGrade currentGrade = IAPGrade::Grade_1;
    bool isStartGradeAssigned = false;
    int downgradeAttempts = 0;
    int upgradeAttempts = 0;
    int64_t lastPurchaseDayTime = 0;
    ENGINE_JSON_FIELDS(SaveData, currentGrade, isStartGradeAssigned, downgradeAttempts, upgradeAttempts,
                       lastPurchaseDayTime)
  };

  std::string uniqueID;
  Engine::Ptr<::Core::Generation::WeightedGeneratorBase<std::string>> weightedGenerator;
  std::vector<IAPGradeData> gradesData;
  bool overwriteDataFromRemote = true;
  RemoteData remoteData;
  SaveData saveData;

  void OnServiceCreated() override;

  IAPGrade GetCurrentGrade() const { return saveData.currentGrade; }
  IAPGrade GetNextGrade() const;
  IAPGrade GetWeightedCurrentGrade();
  void ReduceGrade();
  void UpdateCurrentGrade(IAPGrade grade);
  void SetGrade(IAPGrade grade);
  bool IsMaxGradeReached() const;
  bool IsMinGradeReached() const;
  bool IsUpgradeAttemptsReached() const { return saveData.upgradeAttempts >= remoteData.purchasesToUpgrade; }
  bool IsDowngradeAttemptsReached() const { return saveData.downgradeAttempts >= remoteData.purchasesToDowngrade; }
  bool IsDowngradePossible() const;
  void ResetAttempts();
  void SavePurchaseDateTime();
  void Save();
  void Load();
  // Empty when the remote list has no such element: such an id matches no drawn value.
  std::string CurrentGradeID() const;
  std::string NextGradeID() const;

 private:
  void IAPProvider_OnProductPurchased(const IAPProductData& product);
  int64_t NowTicks() const;

  ::Infrastructure::Services::UserTimeTracker* userTimeTracker_ = nullptr;
  std::shared_ptr<::Core::Generation::WeightedGeneratorRuleBase<std::string>> rule_;
  IAPProvider* provider_ = nullptr;
  Engine::SubscriptionId subscription_ = 0;
};

}  // namespace Core::IAP
