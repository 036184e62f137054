#pragma once
// The base of the season pass's task assets. The pool holds the authored assets; the running set
// holds copies of them, each counting one kind of game event towards its target.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/ui/Text.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::BattlePass::Tasks {

enum class BattlePass_TaskState { None = 0, Uncompleted = 1, Completed = 2, Collected = 3 };

class BattlePass_Task : public Engine::DataAsset {
 public:
  Engine::Event<BattlePass_Task*> OnProgressChanged;
  Engine::Event<BattlePass_Task*> OnTaskComplete;
  Engine::Event<BattlePass_Task*> OnTaskCollected;

  std::string uniqueID = "battle_pass_task_";
  // A "{0}" in it receives the kind's target.
  std::string descriptionFormat;
  // Takes precedence over descriptionFormat when it names a localization entry.
  ::Core::Localization::LocalizationTextFormatToLocalizationText localizationDescriptionFormat;
  int priority = 0;
  BattlePass_TaskState state = BattlePass_TaskState::Uncompleted;

  virtual void Init() = 0;
  virtual void ManualOnDestroy() = 0;
  virtual std::string GetDescriptionText(Engine::UI::Text* field,
                                         const std::vector<::Core::Localization::FormatObject>& formatObjects);
  virtual std::string GetProgressText() = 0;
  virtual float GetProgressValue() = 0;
  virtual BattlePass_TaskState GetStatus() const { return state; }
  // The base fields, then the kind's own in their declared order.
  virtual std::string GetJson() const;
  // A fresh copy of the asset for the running set.
  virtual std::unique_ptr<BattlePass_Task> Clone() const = 0;

  // Overwrites every serialised field; an unreadable text changes nothing.
  bool SetJson(const std::string& json);
  void InvokeProgressChanged();
  void InvokeTaskComplete();
  void InvokeTaskCollected();

 protected:
  virtual void WriteFields(Engine::Json::Value& into) const = 0;
  virtual void ReadFields(const Engine::Json::Value& from) = 0;
  void CopyBaseTo(BattlePass_Task& copy) const;
};

}  // namespace Core::BattlePass::Tasks
