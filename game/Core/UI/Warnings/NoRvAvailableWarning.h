#pragma once
// The small "no video available" warning that pops where a rewarded-video button was tapped.
#include "game/Core/UI/Warnings/TapWarning.h"

class NoRvAvailableWarning : public TapWarning {
 protected:
  void OnGrown() override;
};
