#pragma once
// One entry of the developer console: an editable value, a read-only text or an action button.
// Options read and write their owner through functions, so the owner's own setters (and their
// change notifications) run.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Console {

enum class OptionKind { Number, Toggle, Choice, Text, ReadOnlyText, Action };

const char* ToString(OptionKind kind);

// Where an option is shown: its category, its place in the category (lower first) and its label.
// Without a display name the option is shown under its member name; an empty one shows nothing.
struct OptionInfo {
  std::string category;
  int sortPriority = 0;
  std::optional<std::string> displayName;
};

class Option {
 public:
  std::string memberName;
  OptionInfo info;
  OptionKind kind = OptionKind::Action;

  // Numbers: the increment of one step, an optional range, and whether only whole values fit.
  double step = 1.0;
  std::optional<double> minValue;
  std::optional<double> maxValue;
  bool integral = false;
  // Choices: the names and values offered.
  std::vector<std::pair<std::string, int64_t>> choices;

  const std::string& label() const { return info.displayName ? *info.displayName : memberName; }
  bool readOnly() const { return kind == OptionKind::ReadOnlyText || kind == OptionKind::Action || !setText_; }

  // The value as the console shows it (empty for actions).
  std::string ValueText() const { return getText_ ? getText_() : std::string(); }

 private:
  friend class OptionContainer;
  friend class DebugConsole;
  std::function<std::string()> getText_;
  // Parses, checks and stores; false with a reason when the text does not fit the option.
  std::function<bool(const std::string& text, std::string& error)> setText_;
  std::function<double()> getNumber_;
  std::function<void()> press_;
};

}  // namespace Engine::Console
