#pragma once
// The small "no internet" warning that pops where a purchase or another online button was tapped.
#include "game/Core/UI/Warnings/TapWarning.h"

class NoInternetWarning : public TapWarning {
 protected:
  void OnGrown() override;
};
