#pragma once
// Whatever can say whether its run has started; the leaderboard creators are.

namespace Core {

class IIsStartedOwner {
 public:
  virtual ~IIsStartedOwner() = default;
  virtual bool IsStarted() const = 0;
};

}  // namespace Core
