#pragma once
// A page of options that an owner registers with the console. The owner builds it with the Add
// functions, binding each option to its own getters and setters, and calls NotifyPropertyChanged
// when a value changes behind the console's back (the console then reads it again).
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/console/Option.h"

namespace Engine::Console {

class OptionContainer {
 public:
  explicit OptionContainer(std::string name = {}) : name_(std::move(name)) {}
  OptionContainer(const OptionContainer&) = delete;
  OptionContainer& operator=(const OptionContainer&) = delete;

  const std::string& name() const { return name_; }
  // In the order they were added. References stay valid until an option is removed.
  const std::deque<Option>& options() const { return options_; }
  const Option* Find(const std::string& memberName) const;

  template <class T>
  Option& AddNumber(std::string member, OptionInfo info, std::function<T()> get, std::function<void(T)> set,
                    double step = 1.0, std::optional<double> minValue = {}, std::optional<double> maxValue = {});
  template <class T>
  Option& AddNumber(std::string member, OptionInfo info, T& field, double step = 1.0,
                    std::optional<double> minValue = {}, std::optional<double> maxValue = {}) {
    return AddNumber<T>(std::move(member), std::move(info), [&field] { return field; },
                        [&field](T v) { field = v; }, step, minValue, maxValue);
  }

  Option& AddToggle(std::string member, OptionInfo info, std::function<bool()> get, std::function<void(bool)> set);
  Option& AddToggle(std::string member, OptionInfo info, bool& field) {
    return AddToggle(std::move(member), std::move(info), [&field] { return field; }, [&field](bool v) { field = v; });
  }

  // An enumeration shown by name; only the listed values can be chosen.
  template <class E>
  Option& AddChoice(std::string member, OptionInfo info, std::function<E()> get, std::function<void(E)> set,
                    std::vector<std::pair<std::string, E>> choices);
  template <class E>
  Option& AddChoice(std::string member, OptionInfo info, E& field, std::vector<std::pair<std::string, E>> choices) {
    return AddChoice<E>(std::move(member), std::move(info), [&field] { return field; }, [&field](E v) { field = v; },
                        std::move(choices));
  }

  // Without a setter the text is read-only.
  Option& AddText(std::string member, OptionInfo info, std::function<std::string()> get,
                  std::function<void(std::string)> set = {});
  Option& AddAction(std::string member, OptionInfo info, std::function<void()> press);

  // Removes an option at run time; false when there is none of that name.
  bool Remove(const std::string& memberName);

  // Tells the console that `memberName` changed; the console reads it again and tells its listeners.
  void NotifyPropertyChanged(const std::string& memberName);

  // Listeners of NotifyPropertyChanged; the returned id removes the listener.
  int AddChangeListener(std::function<void(const std::string& memberName)> listener);
  void RemoveChangeListener(int id);

  static std::string FormatNumber(double value, bool integral);
  static bool ParseNumber(const std::string& text, double& out);

 private:
  Option& Add(Option option);
  Option& AddNumberErased(std::string member, OptionInfo info, std::function<double()> get,
                          std::function<void(double)> set, std::function<std::string()> text, double step, std::optional<double> minValue,
                          std::optional<double> maxValue, bool integral);
  Option& AddChoiceErased(std::string member, OptionInfo info, std::function<int64_t()> get,
                          std::function<void(int64_t)> set, std::vector<std::pair<std::string, int64_t>> choices);

  std::string name_;
  std::deque<Option> options_;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners_;
  int nextListener_ = 1;
};

template <class T>
Option& OptionContainer::AddNumber(std::string member, OptionInfo info, std::function<T()> get,
                                   std::function<void(T)> set, double step, std::optional<double> minValue,
                                   std::optional<double> maxValue) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "numbers only; use AddToggle for bool");
  auto getErased = [get] { return static_cast<double>(get()); };
  // The field's own limits always apply, so a console value never overflows the field.
  auto setErased = [set](double v) {
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::lowest());
    constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
    if (v <= lo) {
      set(std::numeric_limits<T>::lowest());
    } else if (v >= hi) {  // a 64-bit maximum rounds up as a double and would not convert back
      set(std::numeric_limits<T>::max());
    } else {
      set(static_cast<T>(v));
    }
  };
  // Whole numbers are shown from the field itself: a double cannot hold every 64-bit value.
  auto text = [get]() -> std::string {
    if constexpr (std::is_integral_v<T>) {
      return std::to_string(get());
    } else {
      return FormatNumber(static_cast<double>(get()), false);
    }
  };
  return AddNumberErased(std::move(member), std::move(info), getErased, setErased, text, step, minValue, maxValue,
                         std::is_integral_v<T>);
}

template <class E>
Option& OptionContainer::AddChoice(std::string member, OptionInfo info, std::function<E()> get,
                                   std::function<void(E)> set, std::vector<std::pair<std::string, E>> choices) {
  std::vector<std::pair<std::string, int64_t>> erased;
  for (auto& [n, v] : choices) erased.emplace_back(n, static_cast<int64_t>(v));
  return AddChoiceErased(
      std::move(member), std::move(info), [get] { return static_cast<int64_t>(get()); },
      [set](int64_t v) { set(static_cast<E>(v)); }, std::move(erased));
}

}  // namespace Engine::Console
