#pragma once
// A user-interface tag named in authored data.
#include <string>

namespace Core::Helpers {

struct Tag {
  std::string tag;
};

}  // namespace Core::Helpers
