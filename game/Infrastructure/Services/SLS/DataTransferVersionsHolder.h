#pragma once
// The oldest version whose saves are kept, and the positions of a version's numbers.
#include "game/Infrastructure/Services/SLS/Version.h"

namespace Infrastructure::Services {

class DataTransferVersionsHolder {
 public:
  static constexpr int Major = 0;
  static constexpr int Minor = 1;
  static constexpr int Patch = 2;
  static constexpr int PelmiraConfig = 3;

  static const Version& MinVersion() {
    static const Version kMin("1.0.3");
    return kMin;
  }
};

}  // namespace Infrastructure::Services
