/*
 * Passes mesh changes on to the part's mesh holder, which Awake seeks among the children if none
 * is wired; without a holder both calls do nothing.
 */
#include "game/Core/TrafficSystem/Cars/CarPart.h"

#include "engine/core/GameObject.h"

namespace Core::TrafficSystem {

void CarPart::Awake() {
  if (!meshHolder) meshHolder = GetComponentInChildren<::Core::Interactable::MeshHolder>(true);
}

void CarPart::SetMesh(const MeshData* meshData) {
  if (meshHolder) meshHolder->SetMesh(meshData);
}

void CarPart::ResetMesh() {
  if (meshHolder) meshHolder->ResetMeshData();
}

}  // namespace Core::TrafficSystem
