#pragma once
// Something that merges many small meshes into few.

class IMeshCombiner {
 public:
  virtual ~IMeshCombiner() = default;
  virtual void CombineMeshes() = 0;
};
