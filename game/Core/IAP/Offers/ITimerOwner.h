#pragma once
// Shows a timer it is handed: offers show their life timer, and so do their buttons.
namespace Core::Helpers {
class Timer;
}

namespace Core::IAP {

class ITimerOwner {
 public:
  virtual ~ITimerOwner() = default;
  virtual ::Core::Helpers::Timer* Timer() const = 0;
  virtual void InitializeTimer(::Core::Helpers::Timer* timer) = 0;
};

}  // namespace Core::IAP
