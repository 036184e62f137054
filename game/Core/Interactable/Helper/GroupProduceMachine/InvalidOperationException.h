#pragma once
// A call that is not valid in the object's current state (reading an enumerator outside its list).
#include <stdexcept>

namespace Core::Interactable {

class InvalidOperationException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace Core::Interactable
