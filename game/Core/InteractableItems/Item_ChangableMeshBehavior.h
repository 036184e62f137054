/*
 * Stores a mesh filter, a renderer and a material, and returns them through the
 * IChangableMeshBehavior accessors. The setters only replace the stored reference: nothing here
 * applies the material to the renderer or touches the mesh itself.
 */
#pragma once
// Hands out the item's mesh, renderer and material for machines that swap them.
#include "engine/core/Core.h"
#include "game/Core/InteractableItems/IChangableMeshBehavior.h"
#include "game/Core/InteractableItems/IInteractableItemBehavior.h"

namespace Core::InteractableItems::Items {

class Item_ChangableMeshBehavior : public Engine::Behaviour,
                                   public IInteractableItemBehavior,
                                   public IChangableMeshBehavior {
 public:
  // Looks nothing up, so each getter returns an empty reference until its setter has been called.
  void Init() override {}
  Engine::Ptr<Engine::MeshFilter> Mesh() const override { return mesh_; }
  void SetMesh(Engine::Ptr<Engine::MeshFilter> mesh) override { mesh_ = std::move(mesh); }
  Engine::Ptr<Engine::MeshRenderer> MeshRenderer() const override { return meshRenderer_; }
  void SetMeshRenderer(Engine::Ptr<Engine::MeshRenderer> renderer) override { meshRenderer_ = std::move(renderer); }
  std::shared_ptr<Engine::Rendering::Material> Material() const override { return material_; }
  void SetMaterial(std::shared_ptr<Engine::Rendering::Material> material) override { material_ = std::move(material); }

 private:
  Engine::Ptr<Engine::MeshFilter> mesh_;
  Engine::Ptr<Engine::MeshRenderer> meshRenderer_;
  // Shared ownership keeps the material alive while it is stored here.
  std::shared_ptr<Engine::Rendering::Material> material_;
};

}  // namespace Core::InteractableItems::Items
