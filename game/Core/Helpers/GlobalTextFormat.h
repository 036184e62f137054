#pragma once
// The countdown and duration texts: "05s", "01m 15s", "02h 00m 05s", "01d 00h 00m 07s", and the
// colon form "42", "05:09", "01:02:05", "01:01:01:01".
#include <string>

#include "engine/dotnet/DateTime.h"

namespace Core::Helpers::GlobalTextFormat {

std::string FormatTimeSecond(int totalSecond);
// Every unit from the highest non-zero one down, two digits at least, separated by spaces.
std::string FormatTimeSpan(Engine::TimeSpan timeSpan);
std::string FormatSecondsToString(int seconds);

}  // namespace Core::Helpers::GlobalTextFormat
