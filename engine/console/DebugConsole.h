#pragma once
// The developer debug console: pages of options registered by their owners, shown by category,
// and a trigger that must be switched on before the console can be opened. The runner drives it
// through `Execute` (list the options, read or set one, step a number, press an action).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/console/OptionContainer.h"
#include "engine/core/World.h"

namespace Engine::Console {

// One console per world (a new run starts without pages); standalone instances work too.
class DebugConsole : public WorldSystem {
 public:
  DebugConsole() = default;
  DebugConsole(const DebugConsole&) = delete;
  DebugConsole& operator=(const DebugConsole&) = delete;
  ~DebugConsole() override;

  // The console of the current world.
  static DebugConsole& Current();

  // Setting of the console: whether the trigger is on once the console is initialised.
  bool triggerEnabledAtStart = false;

  void Init();
  bool IsInitialized() const { return initialized_; }

  bool IsTriggerEnabled() const { return triggerEnabled_; }
  void SetIsTriggerEnabled(bool enabled);

  // Opening needs the trigger; false when it is off.
  bool Open();
  void Close();
  bool IsOpen() const { return open_; }

  // Registration at run time; a container registered twice is listed once.
  void AddOptionContainer(std::shared_ptr<OptionContainer> container);
  bool RemoveOptionContainer(const OptionContainer& container);
  const std::vector<std::shared_ptr<OptionContainer>>& containers() const { return containers_; }

  struct Entry {
    OptionContainer* container;
    const Option* option;
  };
  // Every option as shown: categories in the order they first appear, then by sort priority, then
  // in the order they were added.
  std::vector<Entry> SortedOptions() const;

  // An option by "member" or "Category/member"; false with a reason when there is none or the
  // member name is ambiguous.
  bool FindOption(const std::string& reference, Entry& out, std::string& error) const;
  bool SetOption(const std::string& reference, const std::string& valueText, std::string& error);
  // Adds `direction` steps to a number (clamped to its range); a choice moves to the next or
  // previous name.
  bool StepOption(const std::string& reference, int direction, std::string& error);
  bool PressAction(const std::string& reference, std::string& error);
  std::string ListOptions() const;

  struct CommandResult {
    bool ok = false;
    std::string output;
  };
  // Commands: "list", "get <option>", "set <option> <value>", "inc <option>", "dec <option>",
  // "press <option>", "trigger [on|off]", "help". An option named with spaces is quoted.
  CommandResult Execute(const std::string& line);

  // Raised when an option's value changed (set from the console or notified by its owner).
  using ChangeListener = std::function<void(const OptionContainer&, const Option&)>;
  int AddChangeListener(ChangeListener listener);
  void RemoveChangeListener(int id);
  using TriggerListener = std::function<void(bool enabled)>;
  int AddTriggerListener(TriggerListener listener);
  void RemoveTriggerListener(int id);

 private:
  void RaiseChanged(OptionContainer& container, const std::string& member);

  bool initialized_ = false;
  bool triggerEnabled_ = false;
  bool open_ = false;
  std::vector<std::shared_ptr<OptionContainer>> containers_;
  std::vector<int> containerListenerIds_;
  std::vector<std::pair<int, ChangeListener>> changeListeners_;
  std::vector<std::pair<int, TriggerListener>> triggerListeners_;
  int nextListener_ = 1;
};

}  // namespace Engine::Console
