/*
 * Builds and copies meshes held through shared pointers, refits the bounding box when vertices are
 * replaced, and keeps blend shapes as a list of unique names whose position is their index.
 */
#include "engine/render/Mesh.h"

namespace Engine {

std::shared_ptr<Mesh> Mesh::Create(std::string name) {
  auto m = std::make_shared<Mesh>();
  m->SetName(std::move(name));
  return m;
}

std::shared_ptr<Mesh> Mesh::Instantiate(const Mesh& source) {
  auto m = Create(source.name() + " Instance");
  m->vertices_ = source.vertices_;
  m->triangles_ = source.triangles_;
  m->subMeshCount = source.subMeshCount;
  // Copied rather than recomputed, so a box given through SetBounds carries over to the copy.
  m->bounds_ = source.bounds_;
  m->blendShapes_ = source.blendShapes_;
  return m;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from a real vertex keeps the origin out of the box: x values 2 to 5 give a minimum of
  // 2, not 0.
  Vector3 mn = vertices_.front(), mx = vertices_.front();
  for (const auto& v : vertices_) {
    mn = glm::min(mn, v);
    mx = glm::max(mx, v);
  }
  bounds_.SetMinMax(mn, mx);
}

// Sub-mesh count and blend shapes stay as they were.
void Mesh::Clear() {
  vertices_.clear();
  triangles_.clear();
  bounds_ = Bounds();
}

int Mesh::AddBlendShape(std::string name) {
  int existing = GetBlendShapeIndex(name);
  if (existing >= 0) return existing;
  blendShapes_.push_back(std::move(name));
  return blendShapeCount() - 1;
}

std::string Mesh::GetBlendShapeName(int index) const {
  if (index < 0 || index >= blendShapeCount()) return {};
  return blendShapes_[static_cast<size_t>(index)];
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
  for (size_t i = 0; i < blendShapes_.size(); ++i)
    if (blendShapes_[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace Engine
