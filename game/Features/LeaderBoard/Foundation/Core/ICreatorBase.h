#pragma once
// A leaderboard creator as the service sees it.
#include <string>

namespace Features::Leaderboard::Foundation::Core {

class ICreatorBase {
 public:
  virtual ~ICreatorBase() = default;
  virtual std::string UniqueID() const = 0;
  virtual void PreInit() = 0;
  virtual void Init() = 0;
};

}  // namespace Features::Leaderboard::Foundation::Core
