#pragma once
// The on/off switch record of authored data.

namespace Core::UI {

enum class OnOffType { On = 0, Off = 1 };

struct Toggle {
  OnOffType toggle = OnOffType::Off;

  Toggle() = default;
  Toggle(bool on) : toggle(on ? OnOffType::On : OnOffType::Off) {}  // NOLINT(google-explicit-constructor)
  bool IsEnable() const { return toggle == OnOffType::On; }
  operator bool() const { return IsEnable(); }  // NOLINT(google-explicit-constructor)
};

}  // namespace Core::UI
