/*
 * Once its business is completed and its stats asset has loaded, puts the saved money back into
 * the pile, adds what the time away earned, then runs one routine that pays and one that saves.
 * Each payment passes through Capped, so none lifts the pile above the maximum in the stats. The
 * time written by the last Save is where the next load starts to measure the absence.
 */
#include "game/Core/Income/BusinessIncomeProvider.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/PreferenceStore.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/BusinessIncomeStatsHolder.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace Core::Income {

using ::Infrastructure::Services::Service;
using SaveLoad = ::Core::Infrastructure::Saves::SaveLoadSystem;
using Stats = ::Core::StatsSystem::Stats::StatsHolders::BusinessIncomeStatsHolder;

void BusinessIncomeProvider::Start() {
  if (!Service::Has<::Infrastructure::Services::GlobalData>()) return;
  // Completion is tested only here, so a business completed afterwards is not picked up by this
  // instance.
  if (!Service::Get<::Infrastructure::Services::GlobalData>()->saveData->completedBusinesses.Contains(locationKey)) return;
  if (!statsRef.RuntimeKeyIsValid()) {
    Engine::Log::Error("<color=red>Something went wrong.. \"" + uniqueID + "\" names no income stats; it pays nothing.</color>", this);
    return;
  }
  // The load may finish after this component is destroyed; the pointer then tests false and the
  // callback leaves.
  Engine::Ptr<BusinessIncomeProvider> self(this);
  Engine::Assets::LoadAssetAsync<Stats>(statsRef).OnCompleted([self](const auto& handle) {
    if (!self) return;
    if (handle.Status() != Engine::Assets::AsyncOperationStatus::Succeeded || !handle.Result()) {
      Engine::Log::Error("<color=red>Something went wrong.. The income stats of \"" + self->uniqueID + "\" did not load.</color>",
                         self.get());
      return;
    }
    self->stats = handle.Result();
    self->Initialize();
  });
}

void BusinessIncomeProvider::Initialize() {
  userTimeTracker = Service::Find<::Infrastructure::Services::UserTimeTracker>();
  saveData = Engine::PlayerPrefs::HasKey(uniqueID) ? SaveLoad::Load<SaveData>(uniqueID) : SaveData{};
  // The saved money goes back first, so that the offline income is capped against it. Both steps
  // read saveData before the save routine begins to overwrite it.
  AddIncomeImmediately(saveData.moneyCountInHolder);
  if (userTimeTracker && userTimeTracker->IsInitialized().second) AddOfflineIncome();
  spawnRoutine = ::Core::Infrastructure::CoroutineRunner::StartRoutine(SpawnRoutine(), this);
  saveRoutine = ::Core::Infrastructure::CoroutineRunner::StartRoutine(SaveRoutine(), this);
}

uint64_t BusinessIncomeProvider::Capped(uint64_t income) const {
  if (!stats || !incomeHolder) return 0;
  const uint64_t max = stats->PassiveIncomeMaxValue();
  const uint64_t held = incomeHolder->GetCurrentIncomeAmount();
  // Leaves early when the pile is full, since max - held is unsigned and would wrap. With a
  // maximum of 100 and 80 held, an income of 50 is cut to 20.
  if (held >= max) return 0;
  return std::min(max - held, income);
}

Engine::Vector3 BusinessIncomeProvider::SpawnPoint() const {
  Engine::Vector3 at = transform()->position();
  at.y = 1.0f;
  return at;
}

void BusinessIncomeProvider::AddIncome(uint64_t income) {
  const uint64_t amount = Capped(income);
  // Capped gives 0 without stats or a holder, so a positive amount also proves that the holder
  // exists.
  if (amount > 0) incomeHolder->AddIncome(amount, SpawnPoint(), incomeHolder->BillCountPerInteraction());
}

void BusinessIncomeProvider::AddIncomeImmediately(uint64_t income) {
  const uint64_t amount = Capped(income);
  if (amount > 0) incomeHolder->AddIncomeImmediately(amount, SpawnPoint());
}

void BusinessIncomeProvider::AddOfflineIncome() {
  const int cooldown = stats->PassiveIncomeCooldown();
  if (cooldown <= 0) return;
  const int64_t now = userTimeTracker->CurrentDateTime().Ticks();
  // A new record's far-future time and a clock that went back give a negative span.
  if (saveData.outTime > now) return;
  const int64_t seconds = (now - saveData.outTime) / Engine::TicksPerSecond;
  // An absence shorter than five cooldowns pays nothing: with a cooldown of 10, 49 seconds give
  // none, while 65 seconds give 6 payments and the remainder is dropped.
  if (seconds < 5 * static_cast<int64_t>(cooldown)) return;
  const uint64_t payments = static_cast<uint64_t>(seconds / cooldown);
  const uint64_t perTick = stats->PassiveIncomePerTickValue();
  const uint64_t max = stats->PassiveIncomeMaxValue();
  // Comparing with max / perTick before multiplying keeps the product from overflowing. With a
  // maximum of 100 and 20 per tick, 6 payments exceed 5 and give 100, while 4 give 80. The zero
  // test guards the division.
  const uint64_t income = perTick == 0 ? 0 : (payments > max / perTick ? max : std::min(max, payments * perTick));
  AddIncomeImmediately(income);
}

void BusinessIncomeProvider::Save() {
  if (!incomeHolder || !userTimeTracker) return;
  saveData.moneyCountInHolder = incomeHolder->GetCurrentIncomeAmount();
  saveData.outTime = userTimeTracker->CurrentDateTime().Ticks();
  SaveLoad::Save(uniqueID, saveData);
}

Engine::Routine BusinessIncomeProvider::SpawnRoutine() {
  co_await Engine::WaitForSeconds{Engine::Random::Range(randomDelayFromStart.x, randomDelayFromStart.y)};
  for (;;) {
    if (!stats) co_return;
    AddIncome(stats->PassiveIncomePerTickValue());
    // The cooldown is read anew each round; a value of zero or less waits one second, so the loop
    // cannot spin without a pause.
    co_await Engine::WaitForSeconds{static_cast<float>(std::max(1, stats->PassiveIncomeCooldown()))};
  }
}

Engine::Routine BusinessIncomeProvider::SaveRoutine() {
  for (;;) {
    co_await Engine::WaitForSeconds{0.5f};
    Save();
  }
}

void BusinessIncomeProvider::OnDestroy() {
  ::Core::Infrastructure::CoroutineRunner::StopRoutine(spawnRoutine, this);
  ::Core::Infrastructure::CoroutineRunner::StopRoutine(saveRoutine, this);
}

}  // namespace Core::Income
