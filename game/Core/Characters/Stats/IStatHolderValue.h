#pragma once
// The common base of the small stat views a stats holder offers; callers ask an owner for one
// view at a time (IStatsOwner::TryGetStats).

namespace Core::Characters {

class IStatHolderValue {
 public:
  virtual ~IStatHolderValue() = default;
};

}  // namespace Core::Characters
