/*
 * Turns an owner's getters and setters into options that the console can read and write as text.
 * Each Add function fills an Option with closures and passes it to the private Add, which holds
 * one entry per member name; the typed templates in the header get here through the erased
 * variants, as double or int64_t. The text setters for numbers, toggles and choices parse and
 * check first, and call the owner's setter once the text fits. Storing a value notifies no
 * listener here: that takes a separate NotifyPropertyChanged call.
 */
#include "engine/console/OptionContainer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Engine::Console {

const char* ToString(OptionKind kind) {
  switch (kind) {
    case OptionKind::Number: return "number";
    case OptionKind::Toggle: return "toggle";
    case OptionKind::Choice: return "choice";
    case OptionKind::Text: return "text";
    case OptionKind::ReadOnlyText: return "read-only text";
    case OptionKind::Action: return "action";
  }
  return "action";
}

const Option* OptionContainer::Find(const std::string& memberName) const {
  for (const Option& o : options_)
    if (o.memberName == memberName) return &o;
  return nullptr;
}

// A replacement is assigned in place, so it keeps the old position and references to the old entry
// now see the new one. Appending to a deque moves no existing element.
Option& OptionContainer::Add(Option option) {
  // A member is one option; a second registration replaces the first.
  for (Option& o : options_) {
    if (o.memberName == option.memberName) {
      o = std::move(option);
      return o;
    }
  }
  options_.push_back(std::move(option));
  return options_.back();
}

std::string OptionContainer::FormatNumber(double value, bool integral) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  // Whole values go through long long to print all their digits, where the double overload would
  // shorten 1e15 to "1e+15". The bound stays just below 2^63, beyond which the cast is undefined.
  std::to_chars_result r = integral && std::fabs(value) < 9.2e18
                               ? std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value))
                               : std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

bool OptionContainer::ParseNumber(const std::string& text, double& out) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars accepts a leading minus but not a plus.
  if (first != last && *first == '+') ++first;
  double v = 0;
  auto r = std::from_chars(first, last, v);
  // The whole text must be used up: "12px" stops at the p and fails, and so does empty text.
  // from_chars also reads "inf" and "nan", which the finite check refuses. On failure out is left
  // untouched.
  if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v)) return false;
  out = v;
  return true;
}

Option& OptionContainer::AddNumberErased(std::string member, OptionInfo info, std::function<double()> get,
                                         std::function<void(double)> set, std::function<std::string()> text,
                                         double step,
                                         std::optional<double> minValue, std::optional<double> maxValue,
                                         bool integral) {
  Option o;
  o.memberName = std::move(member);
  o.info = std::move(info);
  o.kind = OptionKind::Number;
  o.step = step;
  o.minValue = minValue;
  o.maxValue = maxValue;
  o.integral = integral;
  o.getNumber_ = get;
  o.getText_ = std::move(text);
  // The limits are captured by value, so changing minValue or maxValue on the returned option
  // later does not alter this check.
  o.setText_ = [set, minValue, maxValue, integral](const std::string& text, std::string& error) {
    double v = 0;
    if (!ParseNumber(text, v)) {
      error = "'" + text + "' is not a number";
      return false;
    }
    // Tested before clamping, so "2.5" is refused even when the maximum is 2, while "3.0" passes.
    if (integral && v != std::trunc(v)) {
      error = "'" + text + "' is not a whole number";
      return false;
    }
    // Out-of-range numbers are clamped, not refused: with a range of 0 to 10, "25" stores 10 and
    // reports success.
    if (minValue) v = std::max(v, *minValue);
    if (maxValue) v = std::min(v, *maxValue);
    set(v);
    return true;
  };
  return Add(std::move(o));
}

Option& OptionContainer::AddToggle(std::string member, OptionInfo info, std::function<bool()> get,
                                   std::function<void(bool)> set) {
  Option o;
  o.memberName = std::move(member);
  o.info = std::move(info);
  o.kind = OptionKind::Toggle;
  o.getText_ = [get] { return std::string(get() ? "true" : "false"); };
  o.setText_ = [set](const std::string& text, std::string& error) {
    std::string t = text;
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "true" || t == "on" || t == "1" || t == "yes") {
      set(true);
    } else if (t == "false" || t == "off" || t == "0" || t == "no") {
      set(false);
    } else {
      error = "'" + text + "' is not on or off";
      return false;
    }
    return true;
  };
  return Add(std::move(o));
}

Option& OptionContainer::AddChoiceErased(std::string member, OptionInfo info, std::function<int64_t()> get,
                                         std::function<void(int64_t)> set,
                                         std::vector<std::pair<std::string, int64_t>> choices) {
  Option o;
  o.memberName = std::move(member);
  o.info = std::move(info);
  o.kind = OptionKind::Choice;
  o.choices = choices;
  o.getNumber_ = [get] { return static_cast<double>(get()); };
  o.getText_ = [get, choices] {
    int64_t v = get();
    // The first name wins when several share a value; a value outside the list is shown as its
    // number.
    for (const auto& [n, value] : choices)
      if (value == v) return n;
    return std::to_string(v);
  };
  o.setText_ = [set, choices](const std::string& text, std::string& error) {
    auto lower = [](std::string s) {
      std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      return s;
    };
    // Names are tried before numbers, so a choice named "2" is found by its name even if another
    // choice has the value 2.
    for (const auto& [n, value] : choices) {
      if (lower(n) == lower(text)) {
        set(value);
        return true;
      }
    }
    double number = 0;
    // With High = 2, both "2" and "2.0" select High; "7" is refused if no choice has that value.
    if (ParseNumber(text, number)) {
      for (const auto& [n, value] : choices) {
        if (static_cast<double>(value) == number) {
          set(value);
          return true;
        }
      }
    }
    error = "'" + text + "' is not one of the choices";
    return false;
  };
  return Add(std::move(o));
}

Option& OptionContainer::AddText(std::string member, OptionInfo info, std::function<std::string()> get,
                                 std::function<void(std::string)> set) {
  Option o;
  o.memberName = std::move(member);
  o.info = std::move(info);
  // An empty setter leaves setText_ empty as well, so readOnly() holds on both counts.
  o.kind = set ? OptionKind::Text : OptionKind::ReadOnlyText;
  o.getText_ = std::move(get);
  if (set) {
    o.setText_ = [set](const std::string& text, std::string&) {
      set(text);
      return true;
    };
  }
  return Add(std::move(o));
}

Option& OptionContainer::AddAction(std::string member, OptionInfo info, std::function<void()> press) {
  Option o;
  o.memberName = std::move(member);
  o.info = std::move(info);
  o.kind = OptionKind::Action;
  o.press_ = std::move(press);
  return Add(std::move(o));
}

bool OptionContainer::Remove(const std::string& memberName) {
  auto it = std::find_if(options_.begin(), options_.end(), [&](const Option& o) { return o.memberName == memberName; });
  if (it == options_.end()) return false;
  // Erasing from a deque can shift or invalidate the other elements, so pointers from Find must be
  // looked up again.
  options_.erase(it);
  return true;
}

void OptionContainer::NotifyPropertyChanged(const std::string& memberName) {
  // Iterating over a copy lets listeners add or remove listeners during the call; such changes
  // take effect from the next notification.
  auto snapshot = listeners_;
  for (auto& [id, fn] : snapshot) fn(memberName);
}

int OptionContainer::AddChangeListener(std::function<void(const std::string&)> listener) {
  int id = nextListener_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void OptionContainer::RemoveChangeListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace Engine::Console
