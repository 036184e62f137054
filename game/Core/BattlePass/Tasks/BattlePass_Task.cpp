/*
 * Carries the shared part of a task: it builds the description text, turns the task into JSON and
 * back, and moves its state forward. The base fields and the kind's own fields share one flat JSON
 * object, the base writing or reading first and the kind's WriteFields or ReadFields following on
 * the same value. The state changes are pushed in by the derived kind or by whoever collects the
 * task, and each one reaches the listeners through an event.
 */
#include "game/Core/BattlePass/Tasks/BattlePass_Task.h"

#include "engine/core/Log.h"

namespace Core::BattlePass::Tasks {

namespace {
// The binding's format and the name of its localization entry; the entry itself stays the
// authored one on restore.
struct DescriptionBinding {
  std::string LocalizationObject;
  std::string format;
  ENGINE_JSON_FIELDS(DescriptionBinding, LocalizationObject, format)
};
struct BaseFields {
  std::string uniqueID;
  std::string descriptionFormat;
  DescriptionBinding localizationDescriptionFormat;
  int priority = 0;
  BattlePass_TaskState state = BattlePass_TaskState::Uncompleted;
  ENGINE_JSON_FIELDS(BaseFields, uniqueID, descriptionFormat, localizationDescriptionFormat, priority, state)
};
}  // namespace

// Without a field there is nothing to lay the localized text out in, so even a task with a
// localization entry then answers with descriptionFormat. With both present the field itself is
// changed, and its resulting text is returned.
std::string BattlePass_Task::GetDescriptionText(Engine::UI::Text* field,
                                                const std::vector<::Core::Localization::FormatObject>& formatObjects) {
  if (localizationDescriptionFormat.LocalizationObject && field) {
    localizationDescriptionFormat.SetMoreToLocalizationTextFormat(formatObjects);
    localizationDescriptionFormat.SetupText(*field);
    return field->text();
  }
  return descriptionFormat;
}

std::string BattlePass_Task::GetJson() const {
  BaseFields base;
  base.uniqueID = uniqueID;
  base.descriptionFormat = descriptionFormat;
  base.localizationDescriptionFormat.format = localizationDescriptionFormat.format;
  if (localizationDescriptionFormat.LocalizationObject)
    base.localizationDescriptionFormat.LocalizationObject = localizationDescriptionFormat.LocalizationObject->name();
  base.priority = priority;
  base.state = state;
  Engine::Json::Value value = Engine::Json::Value::object();
  Engine::Json::WriteRecord(base, value, Engine::Json::Dialect::Record);
  WriteFields(value);
  return Engine::Json::Dump(value, false);
}

bool BattlePass_Task::SetJson(const std::string& json) {
  Engine::Json::Value value;
  std::string why;
  if (!Engine::Json::TryParse(json, value, why) || !value.is_object()) {
    Engine::Log::Error("Something went wrong.. Task <" + uniqueID + "> cannot read its saved state; it keeps its own.");
    return false;
  }
  // The record starts from the task's current values, so whatever the reader leaves untouched is
  // written back unchanged.
  BaseFields base;
  base.uniqueID = uniqueID;
  base.descriptionFormat = descriptionFormat;
  base.localizationDescriptionFormat.format = localizationDescriptionFormat.format;
  base.priority = priority;
  base.state = state;
  Engine::Json::ReadContext ctx{Engine::Json::Dialect::Record, uniqueID};
  Engine::Json::ReadRecord(value, base, ctx);
  uniqueID = base.uniqueID;
  descriptionFormat = base.descriptionFormat;
  localizationDescriptionFormat.format = base.localizationDescriptionFormat.format;
  priority = base.priority;
  state = base.state;
  ReadFields(value);
  return true;
}

// Events are left out, so a copy starts without the listeners of its source.
void BattlePass_Task::CopyBaseTo(BattlePass_Task& copy) const {
  copy.uniqueID = uniqueID;
  copy.descriptionFormat = descriptionFormat;
  copy.localizationDescriptionFormat = localizationDescriptionFormat;
  copy.priority = priority;
  copy.state = state;
}

void BattlePass_Task::InvokeProgressChanged() { OnProgressChanged.Invoke(this); }

void BattlePass_Task::InvokeTaskComplete() {
  // The state is set before the event goes out, because listeners query GetStatus and serialise
  // the task inside their handlers.
  state = BattlePass_TaskState::Completed;
  OnTaskComplete.Invoke(this);
}

void BattlePass_Task::InvokeTaskCollected() {
  state = BattlePass_TaskState::Collected;
  OnTaskCollected.Invoke(this);
}

}  // namespace Core::BattlePass::Tasks
