#pragma once
// A value a manager hands to its behaviour tree: the id names the tree's shared variable.
#include <string>

namespace Core::Characters::Managers {

template <class T>
struct BehaviorVariable {
  std::string id;
  T value{};
};

}  // namespace Core::Characters::Managers
