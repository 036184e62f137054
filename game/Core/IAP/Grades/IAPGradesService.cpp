#include "game/Core/IAP/Grades/IAPGradesService.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/dotnet/Format.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"

namespace Core::IAP {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Infrastructure::Services::Service;
using ::Infrastructure::Services::UserTimeTracker;

namespace {
std::string Magenta(IAPGrade grade) {
  return "<color=magenta>Grade_" + std::to_string(static_cast<int>(grade)) + "</color>";
}
}  // namespace

void IAPGradesService::OnServiceCreated() {
  if (Service::Has<UserTimeTracker>()) userTimeTracker_ = Service::Get<UserTimeTracker>();
  Load();
  if (overwriteDataFromRemote) {
    const auto& json = Orvanta::remoteConfig().IAPGradesData;
    if (json && !json->empty()) remoteData.SetJson(*json, remoteData);
  }
  if (weightedGenerator) {
    if (rule_) weightedGenerator->RemoveRuleFully(rule_);
    rule_ = std::make_shared<::Core::Generation::WeightedGeneratorRuleBase<std::string>>(remoteData.gradesChangeWeights);
    weightedGenerator->AddRule(rule_);
  }
  if (!saveData.isStartGradeAssigned) {
    saveData.currentGrade = remoteData.startGrade;
    saveData.isStartGradeAssigned = true;
    Save();
  }
  if (IAPProvider::Instance) {
    if (provider_ == IAPProvider::Instance && subscription_) provider_->OnProductPurchased.Remove(subscription_);
    provider_ = IAPProvider::Instance;
    subscription_ = provider_->OnProductPurchased.Add(
        [this](const IAPProductData& p) { IAPProvider_OnProductPurchased(p); }, this);
  }
}

std::string IAPGradesService::CurrentGradeID() const {
  const auto& w = remoteData.gradesChangeWeights;
  return w.empty() ? std::string() : w[0].changeValue;
}

std::string IAPGradesService::NextGradeID() const {
  const auto& w = remoteData.gradesChangeWeights;
  return w.size() < 2 ? std::string() : w[1].changeValue;
}

IAPGrade IAPGradesService::GetNextGrade() const {
  for (size_t i = 0; i < gradesData.size(); ++i)
    if (gradesData[i].grade == saveData.currentGrade) return i + 1 < gradesData.size() ? gradesData[i + 1].grade : saveData.currentGrade;
  return saveData.currentGrade;
}

IAPGrade IAPGradesService::GetWeightedCurrentGrade() {
  const std::string value = weightedGenerator ? weightedGenerator->GetGeneratedValue() : std::string();
  // A missing id is empty and never equals a drawn value, so a short list falls back to the
  // current grade.
  const std::string next = NextGradeID();
  if (!next.empty() && value == next) return GetNextGrade();
  const std::string current = CurrentGradeID();
  if (current.empty() || value != current)
    Engine::Log::Error("<color=red>Something went wrong.. Generated grade id <" + value +
                       "> is wrong. CurrentGrade will be set as Generated");
  return saveData.currentGrade;
}

bool IAPGradesService::IsMaxGradeReached() const {
  return !gradesData.empty() && saveData.currentGrade == gradesData.back().grade;
}

bool IAPGradesService::IsMinGradeReached() const {
  return !gradesData.empty() && saveData.currentGrade == gradesData.front().grade;
}

int64_t IAPGradesService::NowTicks() const {
  if (userTimeTracker_) return userTimeTracker_->CurrentDateTime().Ticks();
  Engine::World* w = Engine::World::CurrentOrNull();
  return w ? w->clock().UtcNowTicks() : 0;
}

bool IAPGradesService::IsDowngradePossible() const {
  const int64_t block = static_cast<int64_t>(remoteData.blockDowngradeTimeInMinutes) * 60 * Engine::kTicksPerSecond;
  return saveData.lastPurchaseDayTime + block < NowTicks();
}

void IAPGradesService::ResetAttempts() {
  saveData.downgradeAttempts = 0;
  saveData.upgradeAttempts = 0;
}

void IAPGradesService::SetGrade(IAPGrade grade) {
  saveData.upgradeAttempts += 1;
  if (!IsUpgradeAttemptsReached() || IsMaxGradeReached()) {
    Save();
    return;
  }
  saveData.currentGrade = grade;
  ResetAttempts();
  Save();
  Engine::Log::Info(Engine::Format("Current IAPGrade increased to <{0}>.", Magenta(grade)));
}

void IAPGradesService::ReduceGrade() {
  if (IsDowngradePossible()) saveData.downgradeAttempts += 1;
  if (!IsDowngradeAttemptsReached() || IsMinGradeReached()) {
    Save();
    return;
  }
  saveData.currentGrade = static_cast<IAPGrade>(static_cast<int>(saveData.currentGrade) - 1);
  ResetAttempts();
  Save();
  Engine::Log::Info(Engine::Format("Current IAPGrade reduced to <{0}>.", Magenta(saveData.currentGrade)));
}

void IAPGradesService::UpdateCurrentGrade(IAPGrade grade) {
  if (grade < saveData.currentGrade) {
    ReduceGrade();
    return;
  }
  SetGrade(grade == saveData.currentGrade ? static_cast<IAPGrade>(static_cast<int>(grade) + 1) : grade);
}

void IAPGradesService::SavePurchaseDateTime() {
  saveData.lastPurchaseDayTime = NowTicks();
  Save();
}

void IAPGradesService::IAPProvider_OnProductPurchased(const IAPProductData& product) {
  if (!product.hasGradeImpact) return;
  UpdateCurrentGrade(product.grade);
  SavePurchaseDateTime();
  Engine::Log::Info(Engine::Format("Product purchased <{0}>. Current IAPGrade is <{1}>.", static_cast<int>(product.key),
                                   Magenta(saveData.currentGrade)));
}

void IAPGradesService::Save() { SaveLoadSystem::Save(uniqueID, saveData); }

void IAPGradesService::Load() { saveData = SaveLoadSystem::Load<SaveData>(uniqueID); }

}  // namespace Core::IAP
