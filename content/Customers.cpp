/*
 * Builds the customer character and the data for its looks. BuildCustomerParts adds navigation,
 * tasks and the actor around BuildCustomerBody, which makes the model, rig, carried stack and
 * touch object. Skin parts and presets live in ContentAssets under names made from kind, person
 * and look, so the skin catalogue and the actor presets share the same part objects whichever is
 * built first. BuildStreetNavMesh prepares the ground that agents walk on.
 */
#include "content/Customers.h"
#include "content/Child.h"

#include <string>

#include "content/ContentAssets.h"
#include "content/PlayerContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Characters/Actors/AnimationEventsHandler.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterIKController.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/SkinPartHolder.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/Skins/AllSkinsData.h"

namespace Content {

using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

namespace {

// This list drives the body's holders, the skin catalogue and the presets alike. A kind added here
// therefore gets a holder and a part for each look, and the three stay in step.
constexpr SkinPartType kCustomerHolderKinds[] = {SkinPartType::Hair, SkinPartType::Body, SkinPartType::Outfit,
                                                 SkinPartType::Pants, SkinPartType::Boots};
// Looks per person: the part meshes are named "<Kind>_<Person>_Customer<n>".
constexpr int kLooksPerPerson = 2;

// Looks count from 1, so the first male hair is "Hair_Male_Customer1". The result serves as asset
// name, mesh name and unique name at once.
std::string PartName(SkinPartType kind, const std::string& person, int look) {
  return ToString(kind) + "_" + person + "_Customer" + std::to_string(look);
}

// The fill runs on the first request in a world; later calls return the same object. The name must
// not be used for an asset of another type, as the cast in Get would then throw.
SkinPartData& PartData(SkinPartType kind, const std::string& person, int look) {
  const std::string name = PartName(kind, person, look);
  return ContentAssets::Current().Get<SkinPartData>(name, [&](SkinPartData& data) {
    data.type = kind;
    data.mesh = Engine::Mesh::Create(name);
    data.meshUniqueName = name;
    data.materials = {Engine::Rendering::Material::Create("Character_Default")};
  });
}

}  // namespace

void BuildCustomerParts(GameObject& root) {
  // The agent first, so the mover finds it when it wakes.
  auto agent = root.AddComponent<Engine::NavMeshAgent>();
  // The same 0.35 is the agent radius of the street's mesh and the radius of the touch capsule.
  // Change them together, or the mesh's margins no longer fit the walker.
  agent->radius = 0.35f;
  agent->height = 2.0f;
  root.AddComponent<Core::Characters::Actors::ActorMover>();
  root.AddComponent<Core::Characters::Actors::ActorTaskManager>();
  BuildCustomerBody(root, 2);
  // Added last, when the mover, the task manager and the whole body are already there to be found.
  root.AddComponent<Core::Characters::Actors::Actor>();
}

// Needs no agent or actor on the root, so it can also dress a figure that does not walk. With
// stackCells at 0 the item holder is still made, but has no slots.
void BuildCustomerBody(GameObject& root, int stackCells) {
  // Body: a skin-part holder per kind, hidden until a skin fills it; hands and shadow.
  auto model = Child("Model", root);
  auto visual = model->AddComponent<Core::Characters::CharacterModel>();
  for (SkinPartType kind : kCustomerHolderKinds) {
    auto part = Child("SkinPart_" + ToString(kind), *model);
    auto holder = part->AddComponent<Core::Characters::SkinPartHolder>();
    holder->skinnedMeshRenderer = part->AddComponent<Engine::SkinnedMeshRenderer>();
    holder->type = kind;
    // The holder is listed before its object is hidden, so a skin can reach an inactive part
    // through the model and does not have to search for it.
    visual->skinPartHolders.push_back(holder);
    part->SetActive(false);
  }
  visual->rightHand = Child("RightHand", *model, Vector3(0.3f, 1.0f, 0.3f))->transform();
  visual->leftHand = Child("LeftHand", *model, Vector3(-0.3f, 1.0f, 0.3f))->transform();
  visual->simpleShadow = Child("SimpleShadow", *model);
  // Rig: animator, clip-event relay and hand IK.
  auto animator = model->AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(CharacterAnimator());
  model->AddComponent<Core::Characters::Actors::AnimationEventsHandler>();
  auto ik = model->AddComponent<Core::Characters::CharacterIKController>();
  ik->animator = animator;
  // The hand targets lie 0.25 to either side at height 1.1 and depth 0.45. The stack starts at
  // height 1.0 and the same depth, so the hands meet it just above its base.
  ik->ikSettingsList.emplace_back(Engine::AvatarIKGoal::RightHand,
                                  Child("IKTarget_RightHand", *model, Vector3(0.25f, 1.1f, 0.45f))->transform());
  ik->ikSettingsList.emplace_back(Engine::AvatarIKGoal::LeftHand,
                                  Child("IKTarget_LeftHand", *model, Vector3(-0.25f, 1.1f, 0.45f))->transform());
  root.AddComponent<Core::Characters::Actors::CharacterAnimatorController>();

  // The carried stack, in front of the chest.
  auto stack = Child("ItemsHolder", root, Vector3(0.0f, 1.0f, 0.45f));
  auto holder = stack->AddComponent<Core::Characters::CharacterItemHolder>();
  for (int i = 0; i < stackCells; ++i) {
    // Slots run from the bottom up, 0.3 apart: with two cells they sit at 0 and 0.3 in the holder,
    // which is 1.0 and 1.3 above the root.
    auto cell = Child("ItemSlot_" + std::to_string(i), *stack, Vector3(0.0f, 0.3f * static_cast<float>(i), 0.0f));
    holder->slots.push_back(cell->AddComponent<Core::InteractableItems::ItemSlot>());
  }

  // The trigger that touches areas, on its own object.
  auto touch = Child("Interactor", root);
  auto capsule = touch->AddComponent<Engine::CapsuleCollider>();
  capsule->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
  capsule->SetRadius(0.35f);
  touch->AddComponent<Core::Interactions::Interactor>();
}

// Stores the builder under the template's name without running it. CustomerTemplate looks up that
// same name, so this has to be called first.
void RegisterCustomerTemplates() {
  Engine::Template::Register(kCustomerTemplate, [](GameObject& root) {
    root.SetName("Customer");
    BuildCustomerParts(root);
  });
}

Engine::Template CustomerTemplate() { return Engine::Template::Find(kCustomerTemplate); }

// Appends two people by two looks by five kinds, 20 parts in all. Nothing is cleared or checked
// for duplicates, so call it once for each catalogue.
void AddCustomerSkins(AllSkinsData& skins) {
  for (const char* person : {"Male", "Female"}) {
    for (int look = 1; look <= kLooksPerPerson; ++look) {
      for (SkinPartType kind : kCustomerHolderKinds) skins.skinsPartData.emplace_back(&PartData(kind, person, look));
    }
  }
}

// Get stores an asset before running its fill, which is what lets this fill request presets, and
// those request parts, from the same store.
Core::ActorsPresetsData& ActorsPresets() {
  return ContentAssets::Current().Get<Core::ActorsPresetsData>("ActorsPresetsData_City", [](Core::ActorsPresetsData& data) {
    for (const char* person : {"Male", "Female"}) {
      for (int look = 1; look <= kLooksPerPerson; ++look) {
        // A std::string, so that the joins below work and the comparison with "Male" looks at the
        // text and not at pointers. For the first male look the asset is "CustomerSkin_Male_1" and
        // its id "customer_Male_1".
        const std::string p = person;
        auto& preset = ContentAssets::Current().Get<SkinPreset>("CustomerSkin_" + p + "_" + std::to_string(look),
                                                                 [&](SkinPreset& s) {
                                                                   s.uniqueID = "customer_" + p + "_" + std::to_string(look);
                                                                   // Any name other than "Male" counts as female, so a
                                                                   // further person in the list would need a case here
                                                                   // and an entry in AddCustomerSkins.
                                                                   s.characterType = p == "Male" ? PersonType::Male : PersonType::Female;
                                                                   for (SkinPartType kind : kCustomerHolderKinds) {
                                                                     SkinPart part;
                                                                     part.type = kind;
                                                                     part.data = {&PartData(kind, p, look)};
                                                                     s.skinParts.push_back(part);
                                                                   }
                                                                 });
        data.actorsPresets.emplace_back(&preset);
      }
    }
  });
}

// Moves the given objects below a new surface object, keeping their place in the world; null
// entries are skipped. They leave their former parents, and from then on switching the surface
// object off hides them too.
void BuildStreetNavMesh(const std::vector<GameObject*>& walkable) {
  auto surfaceGo = GameObject::Create("StreetNavMesh");
  // Inactive while it is put together, so the surface is not enabled before it has any children.
  surfaceGo->SetActive(false);
  auto surface = surfaceGo->AddComponent<Engine::NavMeshSurface>();
  // Limits the mesh to the objects moved below, so other scenery does not become walkable.
  surface->collectObjects = Engine::NavMeshSurface::CollectObjects::Children;
  surface->agentRadius = 0.35f;
  for (GameObject* go : walkable) {
    if (go) go->transform()->SetParent(surfaceGo->transform(), true);
  }
  // Enabled once its geometry is below it: the mesh is built when first needed.
  surfaceGo->SetActive(true);
}

}  // namespace Content
