/*
 * Runs text commands against options that live in shared containers. Execute splits a line into
 * words, FindOption resolves the reference through SortedOptions, and both setting and stepping
 * end in SetOption, which reports the change through RaiseChanged. Changes announced by a
 * container itself reach RaiseChanged too, through a listener the console installs when the
 * container is added. The ids of those listeners sit in a second vector that must stay index for
 * index with the containers.
 */
#include "engine/console/DebugConsole.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"

namespace Engine::Console {

namespace {

// Strips blanks and line ends from both sides; text made of nothing else becomes empty.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Takes one word off the front of `rest`, honouring double quotes.
std::string NextToken(std::string& rest) {
  // From the text "Main Menu/speed" 5, with the name in quotes, this returns Main Menu/speed and
  // leaves the 5 with its leading blank, which the next call trims. An empty result means either
  // no more words or an empty pair of quotes.
  rest = Trim(rest);
  if (rest.empty()) return {};
  std::string token;
  size_t i = 0;
  if (rest[0] == '"') {
    size_t close = rest.find('"', 1);
    // An unclosed quote takes everything up to the end; the min below then keeps the cut inside
    // the string.
    if (close == std::string::npos) close = rest.size();
    token = rest.substr(1, close - 1);
    i = std::min(close + 1, rest.size());
  } else {
    i = rest.find_first_of(" \t");
    if (i == std::string::npos) i = rest.size();
    token = rest.substr(0, i);
  }
  rest = rest.substr(i);
  return token;
}

// Writes a line feed as a backslash and an n and drops carriage returns, so a multi-line value
// cannot break the one-line-per-option output.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c != '\r')
      out += c;
  }
  return out;
}

}  // namespace

DebugConsole::~DebugConsole() {
  // Containers are shared and may outlive the console, while their listeners hold a pointer to it;
  // they have to be taken off here.
  for (size_t i = 0; i < containers_.size(); ++i) containers_[i]->RemoveChangeListener(containerListenerIds_[i]);
}

DebugConsole& DebugConsole::Current() { return World::Current().System<DebugConsole>(); }

void DebugConsole::Init() {
  initialized_ = true;
  // The trigger starts off, so trigger listeners are called here only if triggerEnabledAtStart is
  // set.
  SetIsTriggerEnabled(triggerEnabledAtStart);
}

void DebugConsole::SetIsTriggerEnabled(bool enabled) {
  if (triggerEnabled_ == enabled) return;
  triggerEnabled_ = enabled;
  // Switching the trigger off also closes an open console, before any listener hears of it.
  if (!enabled) open_ = false;
  // Iterating over a copy lets a listener add or remove listeners. One removed during the round is
  // still called in that round.
  auto snapshot = triggerListeners_;
  for (auto& [id, fn] : snapshot) fn(enabled);
}

bool DebugConsole::Open() {
  if (!triggerEnabled_) return false;
  open_ = true;
  return true;
}

void DebugConsole::Close() { open_ = false; }

void DebugConsole::AddOptionContainer(std::shared_ptr<OptionContainer> container) {
  if (!container) return;
  for (const auto& c : containers_)
    if (c == container) return;
  OptionContainer* raw = container.get();
  // The listener captures a raw pointer on purpose: a shared one, stored inside the container
  // itself, would keep the container alive for ever.
  int id = container->AddChangeListener([this, raw](const std::string& member) { RaiseChanged(*raw, member); });
  containers_.push_back(std::move(container));
  containerListenerIds_.push_back(id);
}

bool DebugConsole::RemoveOptionContainer(const OptionContainer& container) {
  for (size_t i = 0; i < containers_.size(); ++i) {
    if (containers_[i].get() == &container) {
      // The listener goes first, while the console still holds the container. The erase may
      // release the last owner, so the caller's reference may be dead after this returns true.
      containers_[i]->RemoveChangeListener(containerListenerIds_[i]);
      containers_.erase(containers_.begin() + static_cast<std::ptrdiff_t>(i));
      containerListenerIds_.erase(containerListenerIds_.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  }
  return false;
}

// Entries borrow pointers to containers and options, so use them before any option is added or
// removed.
std::vector<DebugConsole::Entry> DebugConsole::SortedOptions() const {
  std::vector<std::string> categories;
  std::vector<Entry> all;
  for (const auto& c : containers_) {
    for (const Option& o : c->options()) {
      if (std::find(categories.begin(), categories.end(), o.info.category) == categories.end())
        categories.push_back(o.info.category);
      all.push_back(Entry{c.get(), &o});
    }
  }
  auto rank = [&](const Entry& e) {
    return std::find(categories.begin(), categories.end(), e.option->info.category) - categories.begin();
  };
  // Suppose Video/a with priority 5, Audio/b with 0 and Video/c with 1 are added in that order.
  // Video was seen first and ranks 0, so the result is Video/c, Video/a, Audio/b. The stable sort
  // keeps the order of addition for equal priorities.
  std::stable_sort(all.begin(), all.end(), [&](const Entry& a, const Entry& b) {
    auto ra = rank(a), rb = rank(b);
    if (ra != rb) return ra < rb;
    return a.option->info.sortPriority < b.option->info.sortPriority;
  });
  return all;
}

bool DebugConsole::FindOption(const std::string& reference, Entry& out, std::string& error) const {
  std::vector<Entry> found;
  for (const Entry& e : SortedOptions()) {
    const Option& o = *e.option;
    // Either spelling may match, and all matches are collected, so a bare member name used in two
    // categories is refused rather than resolved to the first. The error then lists the full names
    // to choose from.
    if (o.memberName == reference || o.info.category + "/" + o.memberName == reference) found.push_back(e);
  }
  if (found.empty()) {
    error = "No option '" + reference + "'.";
    return false;
  }
  if (found.size() > 1) {
    error = "Option '" + reference + "' is ambiguous; name it as Category/member:";
    for (const Entry& e : found) error += " \"" + e.option->info.category + "/" + e.option->memberName + "\"";
    return false;
  }
  out = found.front();
  return true;
}

bool DebugConsole::SetOption(const std::string& reference, const std::string& valueText, std::string& error) {
  Entry e{};
  if (!FindOption(reference, e, error)) return false;
  const Option& o = *e.option;
  if (o.readOnly()) {
    error = "Option '" + reference + "' cannot be set.";
    return false;
  }
  // Copied before the setter runs, since owner code may change the container's options and leave o
  // dangling. RaiseChanged looks the option up again by this name.
  std::string member = o.memberName;
  bool stored = false;
  try {
    stored = o.setText_(valueText, error);
  } catch (const std::exception& ex) {
    // The owner's setter failed; the console reports it instead of letting it escape.
    Log::Exception("Console option '" + reference + "' failed: " + ex.what());
    // stored is still false here, so an exception leaves through the same error return as a
    // refused value.
    error = "the owner refused the value";
  }
  if (!stored) {
    error = "Option '" + reference + "': " + error + ".";
    return false;
  }
  RaiseChanged(*e.container, member);
  return true;
}

bool DebugConsole::StepOption(const std::string& reference, int direction, std::string& error) {
  Entry e{};
  if (!FindOption(reference, e, error)) return false;
  const Option& o = *e.option;
  if (o.kind == OptionKind::Number) {
    // A value of 4 with a step of 0.5 and direction -1 becomes 3.5. It goes to SetOption as text,
    // so stepping passes the same checks and notifications as typing the value.
    double v = o.getNumber_() + o.step * direction;
    return SetOption(reference, OptionContainer::FormatNumber(v, o.integral), error);
  }
  if (o.kind == OptionKind::Choice && !o.choices.empty()) {
    auto current = static_cast<int64_t>(o.getNumber_());
    auto it = std::find_if(o.choices.begin(), o.choices.end(), [&](const auto& c) { return c.second == current; });
    // A current value that matches no choice selects the first one, whatever the direction.
    // Otherwise the ends hold without wrapping: with three choices, a step up from index 2 gives 3
    // and is clamped back to 2, and that same choice is set again.
    auto index = it == o.choices.end() ? 0 : static_cast<long long>(it - o.choices.begin()) + direction;
    index = std::clamp<long long>(index, 0, static_cast<long long>(o.choices.size()) - 1);
    return SetOption(reference, o.choices[static_cast<size_t>(index)].first, error);
  }
  error = "Option '" + reference + "' has no steps.";
  return false;
}

bool DebugConsole::PressAction(const std::string& reference, std::string& error) {
  Entry e{};
  if (!FindOption(reference, e, error)) return false;
  if (e.option->kind != OptionKind::Action) {
    error = "Option '" + reference + "' is not an action.";
    return false;
  }
  // Copy: the action may remove its own option.
  auto press = e.option->press_;
  try {
    // An action without a handler counts as pressed. e.option is not touched after the call,
    // because the handler may have removed it.
    if (press) press();
  } catch (const std::exception& ex) {
    Log::Exception("Console action '" + reference + "' failed: " + ex.what());
    error = "Action '" + reference + "' failed.";
    return false;
  }
  return true;
}

std::string DebugConsole::ListOptions() const {
  std::ostringstream out;
  for (const Entry& e : SortedOptions()) {
    const Option& o = *e.option;
    out << o.info.category << '/' << o.memberName << " \"" << o.label() << "\" " << ToString(o.kind);
    if (o.kind != OptionKind::Action) out << " = " << OneLine(o.ValueText());
    if (o.kind == OptionKind::Number) {
      out << " (step " << OptionContainer::FormatNumber(o.step, false);
      // A missing bound is left blank, so an option with only a minimum of 2 prints its range as 2
      // followed by two dots.
      if (o.minValue || o.maxValue)
        out << ", range " << (o.minValue ? OptionContainer::FormatNumber(*o.minValue, o.integral) : "")
            << ".." << (o.maxValue ? OptionContainer::FormatNumber(*o.maxValue, o.integral) : "");
      out << ')';
    }
    if (o.kind == OptionKind::Choice) {
      out << " (";
      for (size_t i = 0; i < o.choices.size(); ++i) out << (i ? "|" : "") << o.choices[i].first;
      out << ')';
    }
    out << '\n';
  }
  return out.str();
}

DebugConsole::CommandResult DebugConsole::Execute(const std::string& line) {
  std::string rest = line;
  std::string command = NextToken(rest);
  std::string error;
  CommandResult result;
  if (command.empty() || command == "help") {
    // An empty line gets the same help text as the help command, but counts as a failure.
    result.ok = !command.empty();
    result.output =
        "Commands: list | get <option> | set <option> <value> | inc <option> | dec <option> | press <option> | "
        "trigger [on|off]\n";
    return result;
  }
  if (command == "list") return {true, ListOptions()};
  if (command == "trigger") {
    std::string arg = NextToken(rest);
    if (arg == "on" || arg == "off") SetIsTriggerEnabled(arg == "on");
    else if (!arg.empty()) return {false, "Usage: trigger [on|off]\n"};
    // Without an argument the command changes nothing and only reports the state.
    return {true, std::string("trigger ") + (triggerEnabled_ ? "on" : "off") + "\n"};
  }
  static const char* const kOptionCommands[] = {"get", "set", "inc", "dec", "press"};
  // The command is checked before the option is read, so a mistyped command is reported as such
  // even when no option follows.
  if (std::find(std::begin(kOptionCommands), std::end(kOptionCommands), command) == std::end(kOptionCommands))
    return {false, "Unknown command '" + command + "'.\n"};
  std::string reference = NextToken(rest);
  if (reference.empty()) return {false, "Usage: " + command + " <option>\n"};
  bool ok = false;
  if (command == "get") {
    Entry e{};
    ok = FindOption(reference, e, error);
    if (ok) return {true, OneLine(e.option->ValueText()) + "\n"};
  } else if (command == "set") {
    // The value is the whole rest of the line, not one word, so text with spaces needs no quotes.
    // One enclosing pair is removed if present, which is how a value keeps its outer blanks.
    std::string value = Trim(rest);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    ok = SetOption(reference, value, error);
  } else if (command == "inc" || command == "dec") {
    ok = StepOption(reference, command == "inc" ? 1 : -1, error);
  } else {
    ok = PressAction(reference, error);
    if (ok) return {true, "pressed " + reference + "\n"};
  }
  // A successful get or press has already returned, so what follows serves set, inc and dec, which
  // answer with the value read back from the option.
  if (!ok) return {false, error + "\n"};
  Entry e{};
  FindOption(reference, e, error);
  return {true, reference + " = " + OneLine(e.option->ValueText()) + "\n"};
}

void DebugConsole::RaiseChanged(OptionContainer& container, const std::string& member) {
  // A setter or owner may have removed the option by now; then there is nothing to pass on and no
  // listener is called.
  const Option* o = container.Find(member);
  if (o == nullptr) return;
  auto snapshot = changeListeners_;
  for (auto& [id, fn] : snapshot) fn(container, *o);
}

int DebugConsole::AddChangeListener(ChangeListener listener) {
  // Change and trigger listeners draw from one counter that starts at 1, so an id is not shared
  // between the two lists and 0 is not handed out.
  int id = nextListener_++;
  changeListeners_.emplace_back(id, std::move(listener));
  return id;
}

void DebugConsole::RemoveChangeListener(int id) {
  // An id that is not in the list is ignored, so removing a listener twice does no harm.
  std::erase_if(changeListeners_, [id](const auto& l) { return l.first == id; });
}

int DebugConsole::AddTriggerListener(TriggerListener listener) {
  int id = nextListener_++;
  triggerListeners_.emplace_back(id, std::move(listener));
  return id;
}

void DebugConsole::RemoveTriggerListener(int id) {
  std::erase_if(triggerListeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace Engine::Console
