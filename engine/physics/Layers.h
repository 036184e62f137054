#pragma once
// Layer names and masks. Names are a project setting shared by every world; the collision matrix
// between layers belongs to each world's physics (see Physics::IgnoreLayerCollision).
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

inline constexpr int kLayerCount = 32;

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}  // NOLINT(google-explicit-constructor)
  constexpr operator int() const { return value; }  // NOLINT(google-explicit-constructor)
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value & (1 << layer)) != 0; }

  // -1 for an unknown or empty name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer or an index outside 0..31.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names are skipped.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names a layer (0..31); an empty name clears it. Layers 0, 1, 2, 4 and 5 are built in.
  static void SetLayerName(int layer, std::string name);
};

namespace Layers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int AllLayers = ~0;
inline constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycast);
}  // namespace Layers

}  // namespace Engine
