#pragma once
// A character model with one skin-part holder per given kind, and what a holder shows, for the
// tests that dress characters.
#include <initializer_list>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/SkinPartHolder.h"

namespace TestSupport {

// Under `parent` when one is given; its holders' kinds are mapped once it wakes.
inline Engine::Ptr<Core::Characters::CharacterModel> BuildCharacterModel(std::initializer_list<SkinPartType> kinds,
                                                                         Engine::GameObject* parent = nullptr) {
  auto go = Engine::GameObject::Create("Model");
  go->SetActive(false);
  if (parent) go->transform()->SetParent(parent->transform(), false);
  auto model = go->AddComponent<Core::Characters::CharacterModel>();
  for (SkinPartType type : kinds) {
    auto part = Engine::GameObject::Create("Part_" + ToString(type));
    part->transform()->SetParent(go->transform(), false);
    auto holder = part->AddComponent<Core::Characters::SkinPartHolder>();
    holder->skinnedMeshRenderer = part->AddComponent<Engine::SkinnedMeshRenderer>();
    holder->type = type;
    model->skinPartHolders.push_back(holder);
  }
  go->SetActive(true);
  return model;
}

// The name of the mesh the holder of that kind shows, or "hidden".
inline std::string ShownMesh(const Core::Characters::CharacterModel& model, SkinPartType type) {
  Core::Characters::SkinPartHolder* holder = model.GetSkitPartHolder(type);
  if (!holder || !holder->IsShown()) return "hidden";
  return holder->SkinnedMeshRenderer()->sharedMesh()->name();
}

}  // namespace TestSupport
