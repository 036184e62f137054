/*
 * Supplies the whole life of a counting task. A task is cloned from its asset, optionally
 * overwritten from saved JSON, and then given Init, which subscribes it and draws a missing
 * target. From there game events drive Count, which raises the progress event and, at the target,
 * drops the subscription and completes the task. The fields struct is a second base class, so the
 * same members serve the counting, the copying and the JSON, and the type of maxProgress sets the
 * type of the arithmetic.
 */
#pragma once
// The fourteen kinds of pass task. Each counts one game event towards its target and completes
// itself there; they differ only in the event, the target and the texts, so one template carries
// the pattern and each kind names its event.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/dotnet/Format.h"
#include "game/Core/BattlePass/Tasks/BattlePass_Task.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Core/Characters/Assistants/AssistantType.h"

namespace Core::BattlePass::Tasks {

// The kinds' own fields, in declared order; they follow the base fields in the saved state.
struct BattlePass_CountFields {
  // The kinds with this struct have no list to draw from, so the authored maxProgress is their
  // target.
  int maxProgress = 0;
  int currentProgress = 0;
  ENGINE_JSON_FIELDS(BattlePass_CountFields, maxProgress, currentProgress)
};
struct BattlePass_RandomCountFields {
  // Candidates for the target. They are read only while maxProgress is 0, so an authored or
  // restored target takes precedence over the list.
  std::vector<int> randomTargetProgress;
  int maxProgress = 0;
  int currentProgress = 0;
  ENGINE_JSON_FIELDS(BattlePass_RandomCountFields, randomTargetProgress, maxProgress, currentProgress)
};
struct BattlePass_AssistantFields {
  std::vector<int> randomTargetProgress;
  int maxProgress = 0;
  int currentProgress = 0;
  ::Core::Spawners::AssistantType requireAssistantType = ::Core::Spawners::AssistantType::None;
  ENGINE_JSON_FIELDS(BattlePass_AssistantFields, randomTargetProgress, maxProgress, currentProgress, requireAssistantType)
};
struct BattlePass_StyleFields {
  std::vector<int> randomTargetProgress;
  int maxProgress = 0;
  int currentProgress = 0;
  ::StyleType requireStyle = ::StyleType::None;
  ENGINE_JSON_FIELDS(BattlePass_StyleFields, randomTargetProgress, maxProgress, currentProgress, requireStyle)
};
struct BattlePass_UpgradeFields {
  std::vector<int> randomTargetProgress;
  int maxProgress = 0;
  int currentProgress = 0;
  // The lowest upgrade level that counts.
  int requireLevel = 2;
  ENGINE_JSON_FIELDS(BattlePass_UpgradeFields, randomTargetProgress, maxProgress, currentProgress, requireLevel)
};
struct BattlePass_MoneyFields {
  // Factors for the next spend-area price. The target is fixed when drawn and does not follow
  // later price changes.
  std::vector<float> spendAreaCostMultiplier;
  // Money amounts arrive as 64-bit values, and through the template's Value type the sums stay
  // 64-bit as well.
  uint64_t maxProgress = 0;
  uint64_t currentProgress = 0;
  ENGINE_JSON_FIELDS(BattlePass_MoneyFields, spendAreaCostMultiplier, maxProgress, currentProgress)
};
struct BattlePass_GemsFields {
  uint64_t maxProgress = 0;
  uint64_t currentProgress = 0;
  ENGINE_JSON_FIELDS(BattlePass_GemsFields, maxProgress, currentProgress)
};

// What the description's "{0}" receives.
enum class BattlePass_DescriptionArgument { None, Target, Money };

namespace detail {
// A random element, 0 for an empty list.
int DrawTarget(const std::vector<int>& targets);
// A random multiplier times the saved next spend-area price, the fraction dropped.
uint64_t DrawMoneyTarget(const std::vector<float>& multipliers);
std::string MoneyText(uint64_t value);
}  // namespace detail

// Derived passes itself in, so Init can call its Subscribe without a virtual function. It needs an
// accessible Subscribe and a default constructor for Clone, and Fields needs maxProgress and
// currentProgress of one type.
template <class Derived, class Fields, BattlePass_DescriptionArgument Argument = BattlePass_DescriptionArgument::Target>
class BattlePass_CounterTask : public BattlePass_Task, public Fields {
 public:
  using Value = decltype(Fields::maxProgress);

  // The derived part is already destroyed here. That is fine for the stored closure, which holds
  // the event and the id and does not use the task.
  ~BattlePass_CounterTask() override { Unsubscribe(); }

  void Init() override {
    // A restored task that is Completed or Collected must not count again. The old subscription is
    // dropped before a new one is made, so that a repeated Init does not count each event twice.
    if (state == BattlePass_TaskState::Uncompleted) {
      Unsubscribe();
      unsubscribe_ = static_cast<Derived*>(this)->Subscribe();
    }
    // Zero stands for a target not drawn yet. A restored task with a target of 10 keeps it, so its
    // progress stays measured against the same number. The checks at compile time choose the draw
    // by the list the fields have; with neither list the value is left as it is.
    if (this->maxProgress == 0) {
      if constexpr (requires { this->spendAreaCostMultiplier; })
        this->maxProgress = detail::DrawMoneyTarget(this->spendAreaCostMultiplier);
      else if constexpr (requires { this->randomTargetProgress; })
        this->maxProgress = detail::DrawTarget(this->randomTargetProgress);
    }
  }
  void ManualOnDestroy() override { Unsubscribe(); }

  std::string GetDescriptionText(Engine::UI::Text* field,
                                 const std::vector<::Core::Localization::FormatObject>& formatObjects) override {
    // The base picks the localized or the plain text, and the target then goes into the returned
    // string: "Build {0} rooms" with a target of 3 gives "Build 3 rooms". With the argument None
    // the text is returned without a formatting pass, so braces in it stay as they are.
    const std::string base = BattlePass_Task::GetDescriptionText(field, formatObjects);
    if constexpr (Argument == BattlePass_DescriptionArgument::Money)
      return Engine::Format(base, detail::MoneyText(this->maxProgress));
    else if constexpr (Argument == BattlePass_DescriptionArgument::Target)
      return Engine::Format(base, this->maxProgress);
    else
      return base;
  }
  std::string GetProgressText() override {
    // Money is shortened on both sides of the slash; the other kinds print plain numbers, such as
    // 3/10.
    if constexpr (Argument == BattlePass_DescriptionArgument::Money)
      return detail::MoneyText(this->currentProgress) + "/" + detail::MoneyText(this->maxProgress);
    else
      return Engine::Format("{0}/{1}", this->currentProgress, this->maxProgress);
  }
  // A task without a target reads as full rather than as a division by zero.
  float GetProgressValue() override {
    if (this->maxProgress == 0) return 1.0f;
    // Both sides are converted first, because an integer division of 3 by 10 would give 0 instead
    // of 0.3.
    return static_cast<float>(this->currentProgress) / static_cast<float>(this->maxProgress);
  }
  std::unique_ptr<BattlePass_Task> Clone() const override {
    auto copy = std::make_unique<Derived>();
    CopyBaseTo(*copy);
    // Only the fields struct is assigned, along with the base fields above. The subscription stays
    // with the source, so the copy counts nothing until its own Init.
    static_cast<Fields&>(*copy) = static_cast<const Fields&>(*this);
    return copy;
  }

 protected:
  // Adds `amount` without passing the target; at the target the task stops counting and completes.
  void Count(Value amount) {
    // At 8 of 10, an amount of 5 gives the smaller of 10 and 13, so the progress stops at 10.
    // Listeners hear of this last step before the completion, while the state is still
    // Uncompleted.
    this->currentProgress = std::min<Value>(this->maxProgress, this->currentProgress + amount);
    InvokeProgressChanged();
    if (this->currentProgress >= this->maxProgress) {
      // Counting stops before the completion is announced, so a game event raised by a listener
      // cannot complete the task a second time. Count runs inside the counted event's own handler,
      // so that event has to allow a removal while it is being raised.
      Unsubscribe();
      InvokeTaskComplete();
    }
  }
  void WriteFields(Engine::Json::Value& into) const override {
    // Adds to the object that already holds the base fields, so the names in a fields struct must
    // not clash with those of the base.
    Engine::Json::WriteRecord(static_cast<const Fields&>(*this), into, Engine::Json::Dialect::Record);
  }
  void ReadFields(const Engine::Json::Value& from) override {
    Engine::Json::ReadContext ctx{Engine::Json::Dialect::Record, uniqueID};
    Engine::Json::ReadRecord(from, static_cast<Fields&>(*this), ctx);
  }

 private:
  void Unsubscribe() {
    if (!unsubscribe_) return;
    // The closure is moved out and the member cleared before the call, so a nested Unsubscribe
    // finds nothing left to release. The explicit reset is needed because a moved-from
    // std::function has an unspecified content.
    auto release = std::move(unsubscribe_);
    unsubscribe_ = nullptr;
    release();
  }
  std::function<void()> unsubscribe_;
};

// Each kind's Subscribe starts counting and returns how to stop.
#define BATTLE_PASS_TASK_KIND(Kind, Fields, Argument)                                          \
  class Kind : public BattlePass_CounterTask<Kind, Fields, BattlePass_DescriptionArgument::Argument> { \
   public:                                                                                     \
    std::function<void()> Subscribe();                                                         \
  };

// The last argument decides how the numbers are shown. The kinds with money fields use Money for
// the shortened form, while gems are also 64-bit but print in full through Target.
BATTLE_PASS_TASK_KIND(BattlePass_BuildRoomTask, BattlePass_RandomCountFields, Target)
BATTLE_PASS_TASK_KIND(BattlePass_CollectMoneyTask, BattlePass_MoneyFields, Money)
BATTLE_PASS_TASK_KIND(BattlePass_CompleteSpendAreaTask, BattlePass_CountFields, Target)
BATTLE_PASS_TASK_KIND(BattlePass_FreeGemsTask, BattlePass_CountFields, None)
BATTLE_PASS_TASK_KIND(BattlePass_PurchaseBusinessTask, BattlePass_CountFields, None)
BATTLE_PASS_TASK_KIND(BattlePass_RvMoneyBoostTask, BattlePass_CountFields, Target)
BATTLE_PASS_TASK_KIND(BattlePass_RvSpeedBoostTask, BattlePass_CountFields, Target)
BATTLE_PASS_TASK_KIND(BattlePass_SelectAssistantTask, BattlePass_AssistantFields, Target)
BATTLE_PASS_TASK_KIND(BattlePass_SelectStuffVisualTask, BattlePass_StyleFields, Target)
BATTLE_PASS_TASK_KIND(BattlePass_ServeClientsTask, BattlePass_RandomCountFields, Target)
BATTLE_PASS_TASK_KIND(BattlePass_ServeVIPClientsTask, BattlePass_CountFields, Target)
BATTLE_PASS_TASK_KIND(BattlePass_SpendGemsTask, BattlePass_GemsFields, Target)
BATTLE_PASS_TASK_KIND(BattlePass_SpendMoneyTask, BattlePass_MoneyFields, Money)
BATTLE_PASS_TASK_KIND(BattlePass_UpgradeStuffTask, BattlePass_UpgradeFields, Target)

#undef BATTLE_PASS_TASK_KIND

}  // namespace Core::BattlePass::Tasks
