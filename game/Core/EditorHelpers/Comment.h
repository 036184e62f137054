#pragma once
// A level designer's note on an object; carried with the authored data, read by nobody at run time.
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Core::EditorHelpers {

struct Comment {
  enum class HeaderState { ReadOnly = 0, Edit = 1 };

  struct HeaderStyle {
    HeaderState State = HeaderState::ReadOnly;
    std::string Title = "Title";
    Engine::Color Color{0.3f, 0.3f, 0.3f, 1.0f};
  };

  std::vector<std::string> Comments;
  HeaderStyle Header;
  bool IsExpanded = false;

  static inline float DoubleClickTime = 0.3f;
  static inline float LastClickTime = 0.0f;
};

}  // namespace Core::EditorHelpers
