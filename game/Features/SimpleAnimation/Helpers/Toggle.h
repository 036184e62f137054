#pragma once
// The on/off switch record of authored data. The stored 0 means on, so a switch written by an
// older tool as 0 keeps reading as on.
#include "engine/math/Color.h"

namespace Features::SimpleAnimation::Helpers {

struct Toggle {
  enum class OnOffType { On = 0, Off = 1 };

  OnOffType toggle = OnOffType::Off;

  Toggle() = default;
  Toggle(bool on) : toggle(on ? OnOffType::On : OnOffType::Off) {}  // NOLINT(google-explicit-constructor)
  bool IsEnable() const { return toggle == OnOffType::On; }
  void SetIsEnable(bool on) { toggle = on ? OnOffType::On : OnOffType::Off; }
  operator bool() const { return IsEnable(); }  // NOLINT(google-explicit-constructor)

 private:
  // The inspector's tint of the switch.
  Engine::Color GetColor() const {
    return IsEnable() ? Engine::Color(0.4198113f, 1.0f, 0.4198113f, 1.0f) : Engine::Color(1.0f, 0.4198113f, 0.4198113f, 1.0f);
  }
};

}  // namespace Features::SimpleAnimation::Helpers
