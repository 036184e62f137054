#pragma once
// Authoring-time conveniences. The game has no asset database: marking dirty does nothing and
// asset searches find nothing. A developer tool opens a session, during which a search answers
// the registered resources of the type, as the project's asset search would.
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"

namespace EditorTools {

namespace Detail {
inline int& ToolSessions() {
  static int sessions = 0;
  return sessions;
}
}  // namespace Detail

// Open while a developer tool runs.
class ToolSession {
 public:
  ToolSession() { ++Detail::ToolSessions(); }
  ~ToolSession() { --Detail::ToolSessions(); }
  ToolSession(const ToolSession&) = delete;
  ToolSession& operator=(const ToolSession&) = delete;
};

inline bool IsToolRunning() { return Detail::ToolSessions() > 0; }

inline void SetDirty(const Engine::Object* /*target*/) {}

// None in the game; the registered resources of the type, in path order, while a tool runs.
template <class T>
std::vector<T*> FindAssetsByType() {
  std::vector<T*> found;
  if (!IsToolRunning()) return found;
  for (const auto& asset : Engine::Assets::Resources::FindAll<T>()) found.push_back(asset.get());
  return found;
}
template <class T>
std::vector<T*> FindAssetsByType(const Engine::Object* owner) {
  SetDirty(owner);
  return FindAssetsByType<T>();
}

}  // namespace EditorTools
