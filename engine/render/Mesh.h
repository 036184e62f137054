#pragma once
// Mesh data as far as the game touches it: vertices and triangles for bounds, sub-meshes, and the
// names of blend shapes (their weights live on the skinned renderer).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace Engine {

class Mesh : public Object {
 public:
  static std::shared_ptr<Mesh> Create(std::string name);
  // A copy named "<name> Instance" for per-object editing.
  static std::shared_ptr<Mesh> Instantiate(const Mesh& source);

  const std::vector<Vector3>& vertices() const { return vertices_; }
  // Recomputes the bounds.
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<int>& triangles() const { return triangles_; }
  void SetTriangles(std::vector<int> triangles) { triangles_ = std::move(triangles); }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  int subMeshCount = 1;
  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& b) { bounds_ = b; }
  void RecalculateBounds();
  void Clear();

  int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  // Returns the new shape's index; a name already present keeps its index.
  int AddBlendShape(std::string name);
  // Empty for an index out of range.
  std::string GetBlendShapeName(int index) const;
  // -1 when there is none.
  int GetBlendShapeIndex(std::string_view name) const;
  void ClearBlendShapes() { blendShapes_.clear(); }

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  Bounds bounds_;
  std::vector<std::string> blendShapes_;
};

}  // namespace Engine
