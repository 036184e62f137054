#pragma once
// A character that can walk; areas wait for it to stand still before they count it as arrived.
namespace Core::Characters {

class IMovableObject {
 public:
  virtual ~IMovableObject() = default;
  virtual bool IsMoving() const = 0;
};

}  // namespace Core::Characters
