#pragma once
// A character with a visible body model.
namespace Core::Characters {

class CharacterModel;

class IVisualOwner {
 public:
  virtual ~IVisualOwner() = default;
  virtual CharacterModel* Visual() const = 0;
};

}  // namespace Core::Characters
