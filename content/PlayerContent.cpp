/*
 * Puts characters together in code and fills the data assets behind their stats and skins.
 * BuildPlayerParts adds the player's components to a root and calls BuildCharacterBody for the
 * model, which in turn has BuildRig add the animator that runs the one shared CharacterAnimator
 * controller. The skins work through ContentAssets: FillAllSkinsData makes the presets and the
 * empty accessory under fixed names, and PlayerPreset, SportSkinItem and FillWardrobeService later
 * look them up by the same names. Those names are built from strings in several places, so a
 * changed prefix or id has to change in all of them. FillWardrobeService does not make the
 * registry itself and relies on it having been filled before.
 */
#include "content/PlayerContent.h"
#include "content/ItemCards.h"
#include "content/Child.h"

#include "content/Customers.h"

// First: this header only compiles before anything declares Core::Infrastructure.
#include "game/Core/Input/InputSystem.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "content/ContentAssets.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UI.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Characters/Actors/AnimationEventsHandler.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterEyeBlink.h"
#include "game/Core/Characters/CharacterFootSteps.h"
#include "game/Core/Characters/CharacterItemsHolderHelper.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/Player/PlayerEffects.h"
#include "game/Core/Characters/Player/PlayerIKController.h"
#include "game/Core/Characters/Player/PlayerMoveController.h"
#include "game/Core/Characters/Player/PlayerProvider.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/InteractableItems/Tools/CharacterToolController.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/Locations/Player/PlayerSaveHelper.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Core/UI/CharacterUI/CharacterUI.h"
#include "game/Core/UI/CharacterUI/MaxItemsWarning.h"
#include "game/Core/ConsumableItems/SkinConsumableItem.h"
#include "game/Core/Wardrobe/Wardrobe_Service.h"

namespace Content {

using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

namespace {

// BuildCharacterBody makes one holder per entry, in this order. A kind that a skin preset uses but
// this list lacks would have no holder to show it. Body has to stay in the list because its
// renderer is the one the eye blinks work on.
constexpr SkinPartType kHolderKinds[] = {SkinPartType::Hair,   SkinPartType::Hat,   SkinPartType::Glasses, SkinPartType::Body,
                                         SkinPartType::Outfit, SkinPartType::Pants, SkinPartType::Boots};

// The rig on the animated model: animator, clip-event relay, IK with its hand and foot targets,
// body inertia, eye blinks and footsteps.
void BuildRig(GameObject& model, Engine::SkinnedMeshRenderer* face) {
  // The controller is set before the IK gets the animator, and the IK shares this same animator
  // instead of looking for one.
  auto animator = model.AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(CharacterAnimator());
  model.AddComponent<Core::Characters::Actors::AnimationEventsHandler>();
  model.AddComponent<Engine::BodyInertiaIK>();
  auto ik = model.AddComponent<Core::Characters::Player::PlayerIKController>();
  ik->animator = animator;
  // Rest places in the model's space: the hands 1.1 up and 0.45 forward, the feet on the floor,
  // with right at positive x.
  const std::pair<Engine::AvatarIKGoal, Vector3> goals[] = {
      {Engine::AvatarIKGoal::RightHand, Vector3(0.25f, 1.1f, 0.45f)},
      {Engine::AvatarIKGoal::LeftHand, Vector3(-0.25f, 1.1f, 0.45f)},
      {Engine::AvatarIKGoal::RightFoot, Vector3(0.12f, 0.0f, 0.0f)},
      {Engine::AvatarIKGoal::LeftFoot, Vector3(-0.12f, 0.0f, 0.0f)},
  };
  for (const auto& [goal, at] : goals) {
    // The name ends in the number of the enum value, not its word, so reordering the goals in the
    // enum renames these objects.
    auto target = Child("IKTarget_" + std::to_string(static_cast<int>(goal)), model, at);
    ik->ikSettingsList.emplace_back(goal, target->transform());
  }
  auto blink = model.AddComponent<Core::Characters::CharacterEyeBlink>();
  // The face is the renderer of the Body holder. Index 0 is the EyesClosed shape that PartMesh
  // adds first to body meshes; another shape added before it would be driven by the blink instead.
  blink->targetMesh = face;
  blink->blendShapeIndex = 0;
  auto steps = model.AddComponent<Core::Characters::CharacterFootSteps>();
  steps->stepSounds = {Audio::AudioKey::FootStep_Default_1, Audio::AudioKey::FootStep_Default_2,
                       Audio::AudioKey::FootStep_Default_3, Audio::AudioKey::FootStep_Default_4};
}

// Searching backwards from position 0 can match only at the very start, so this is a prefix test:
// "Body_Male_Default" gets the eye shape and "Outfit_Male_Default" does not. Body parts must
// therefore keep names that begin with the kind.
std::shared_ptr<Engine::Mesh> PartMesh(const std::string& name) {
  auto mesh = Engine::Mesh::Create(name);
  // The body carries the face, whose first blend shape closes the eyes.
  if (name.rfind("Body", 0) == 0) mesh->AddBlendShape("EyesClosed");
  return mesh;
}

}  // namespace

// Returns the model component, already wired to its holders, hands and shadow. The rig comes last
// because it needs the face renderer that the loop over the holders finds.
Ptr<Core::Characters::CharacterModel> BuildCharacterBody(GameObject& root) {
  // One skin-part holder per kind (hidden until a skin fills it), the hand anchors and the ground
  // shadow.
  auto model = Child("Model", root);
  auto visual = model->AddComponent<Core::Characters::CharacterModel>();
  Engine::SkinnedMeshRenderer* face = nullptr;
  for (SkinPartType kind : kHolderKinds) {
    auto part = Child("SkinPart_" + ToString(kind), *model);
    auto renderer = part->AddComponent<Engine::SkinnedMeshRenderer>();
    auto holder = part->AddComponent<Core::Characters::SkinPartHolder>();
    holder->skinnedMeshRenderer = renderer;
    holder->type = kind;
    visual->skinPartHolders.push_back(holder);
    // Remembered for the blink. Without a Body entry in kHolderKinds the face would stay null.
    if (kind == SkinPartType::Body) face = renderer.get();
    part->SetActive(false);
  }
  visual->rightHand = Child("RightHand", *model, Vector3(0.3f, 1.0f, 0.3f))->transform();
  visual->leftHand = Child("LeftHand", *model, Vector3(-0.3f, 1.0f, 0.3f))->transform();
  visual->simpleShadow = Child("SimpleShadow", *model);
  BuildRig(*model, face);
  return visual;
}

// Everything hangs on the given root or on children of it; nothing is returned, and the model that
// BuildCharacterBody hands back is not kept here.
void BuildPlayerParts(GameObject& root) {
  // Legs: the capsule that walks on the ground, moved by the joystick.
  auto body = root.AddComponent<Engine::CharacterController>();
  // With a height of 2 and the centre at 1, the capsule reaches from 0 to 2, so the root's origin
  // lies at the feet. Changing the height means moving the centre to half of it.
  body->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
  body->SetRadius(0.4f);
  body->SetHeight(2.0f);
  root.AddComponent<Core::Characters::Player::PlayerMoveController>()->characterController = body;
  // The trigger that touches areas sits on its own object, so switching it off keeps the hero.
  auto touch = Child("Interactor", root);
  // Only the centre is set, raised by 1 like that of the walking capsule; the other sizes keep the
  // collider's defaults.
  touch->AddComponent<Engine::CapsuleCollider>()->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
  touch->AddComponent<Core::Interactions::Interactor>();

  BuildCharacterBody(root);
  root.AddComponent<Core::Characters::Actors::CharacterAnimatorController>();

  // Effects and the widgets over the head.
  auto effects = root.AddComponent<Core::Characters::Player::PlayerEffects>();
  effects->smokeTrail = Child("SmokeTrail", root);
  effects->smokeTrail->AddComponent<Engine::ParticleSystem>();
  effects->changeSkin = Child("ChangeSkinEffect", root)->AddComponent<Engine::ParticleSystem>();
  // At 2.4 the widgets float 0.4 above the top of the 2.0 high capsule.
  auto head = Child("CharacterUI", root, Vector3(0.0f, 2.4f, 0.0f));
  head->AddComponent<Core::UI::CharacterUI>();
  auto bubble = Child("MaxItemsWarning", *head);
  auto warning = bubble->AddComponent<::MaxItemsWarning>();
  warning->content = bubble->AddComponent<Engine::UI::CanvasGroup>();
  warning->warning = Child("Warning", *bubble)->AddComponent<Engine::UI::Text>();
  // Only the text's own object is switched off. The bubble with the warning component and its
  // canvas group stays active.
  warning->warning->gameObject()->SetActive(false);

  // The carry slots follow the stats' slot count; new ones copy this slot.
  auto slots = root.AddComponent<Core::Characters::CharacterItemsHolderHelper>();
  slots->IsExternalControll = true;
  // The lambda captures nothing, so the template can be used long after this method has returned.
  slots->itemSlotTemplate = Engine::Template("Characters/PlayerCarrySlot", [](GameObject& slot) {
    slot.SetName("ItemSlot");
    slot.AddComponent<Core::InteractableItems::ItemSlot>();
  });
  root.AddComponent<Core::InteractableItems::Tools::CharacterToolController>();
  root.AddComponent<Core::Locations::PlayerSaveHelper>();
}

// The controller is built on the first call and kept in a local static, so every caller shares one
// instance. It is handed out as const because a change would reach all the characters at once.
std::shared_ptr<const Engine::AnimatorController> CharacterAnimator() {
  static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->SetName("CharacterAnimator");
    c->AddFloat("Speed");
    c->AddFloat("InCartMoveSpeed");
    // The names are plain strings and must match the conditions below letter for letter. IsMoving
    // switches between Idle and Walk, and IsCarrying drives the carry layer.
    for (const char* flag : {"IsMoving", "IsInCart", "IsCarrying", "IsLayingInHand", "OnUnicycle", "WorkWrench", "WorkShears"}) {
      c->AddBool(flag);
    }
    // ExitFromCar and EnterToCar are used three times: as trigger here, and as state name and
    // condition in the loop further down.
    for (const char* trigger :
         {"StandToSit", "SitToStand", "StandToLaying", "LayingToStand", "LayingToSit", "SitToLaying", "Laying",
          "EnterInVehicle", "ExitFromVehicle", "IdleInVehicle", "EnterToCar", "ExitFromCar", "IdleCar", "DrinkWater",
          "DrinkCoffee", "EatRoll", "Sick", "Spin", "LevelUp", "TakeFromBot", "TakeFromMid", "TakeFromTop", "Wave",
          "SillyDance"}) {
      c->AddTrigger(trigger);
    }
    // This reference is last used before the Carry layer is added, so it need not outlive a
    // growing list of layers.
    auto& base = c->AddLayer("Base Layer");
    base.ikPass = true;
    auto& idle = base.AddState("Idle", 2.0f, true);
    // Transitions name their target by string, so Walk can be named here before it is added.
    // IdleCar is likewise named in the loop below and added after it.
    idle.AddTransition("Walk", 0.15f).When(Engine::AnimatorConditionMode::If, "IsMoving");
    auto& walk = base.AddState("Walk", 0.8f, true);
    walk.speedParameter = "Speed";
    // Two footstep events fall into each loop of the walk.
    walk.AddEvent(0.2f, "OnFootStepEventInvoke").AddEvent(0.6f, "OnFootStepEventInvoke");
    walk.AddTransition("Idle", 0.15f).When(Engine::AnimatorConditionMode::IfNot, "IsMoving");
    // A driver getting out of or into a car: the clip's last event lets the driver's next step run.
    for (auto [trigger, end, after] : {std::tuple{"ExitFromCar", "InvokeExitCarAnimationEnd", "Idle"},
                                       std::tuple{"EnterToCar", "InvokeEnterCarAnimationEnd", "IdleCar"}}) {
      // The state carries the trigger's own name. Its way out has no condition but an exit time,
      // so the clip plays out before Idle or IdleCar takes over, and the end event gets its turn.
      base.AddState(trigger, 0.8f).AddEvent(0.75f, end).AddTransition(after, 0.1f).hasExitTime = true;
      // The trigger works from any state, but not from the state itself, so setting it again in
      // the middle of the clip does not restart it.
      base.AddAnyStateTransition(trigger, 0.1f).When(Engine::AnimatorConditionMode::If, trigger).canTransitionToSelf = false;
    }
    base.AddState("IdleCar", 1.0f, true);
    // Carrying has a layer of its own, so the arms can change between Empty and Carry while the
    // base layer stands or walks.
    auto& carry = c->AddLayer("Carry", 1.0f);
    carry.ikPass = true;
    carry.AddState("Empty", 1.0f, true).AddTransition("Carry", 0.2f).When(Engine::AnimatorConditionMode::If, "IsCarrying");
    carry.AddState("Carry", 1.0f, true).AddTransition("Empty", 0.2f).When(Engine::AnimatorConditionMode::IfNot, "IsCarrying");
    return std::shared_ptr<const Engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

// Overwrites the authored fields on the given holder. A multiplier stat that is null is passed
// over, so the holder need not have all three.
void FillPlayerStats(Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder& stats) {
  stats.uniqueId = "PlayerStats";
  // Walking pace; a push of the stick past half way is full speed, a light one walks slowly.
  stats.defaultMoveSpeed = 5.0f;
  stats.defaultCarryingSlotCount = 3.0f;
  stats.rotateTime = 0.15f;
  stats.minInput = 0.05f;
  // Half input maps to 0.8 and only full input reaches 1.0, so the curve is steep at first and
  // flatter later.
  Engine::AnimationCurve curve;
  curve.AddKey(0.0f, 0.0f);
  curve.AddKey(0.5f, 0.8f);
  curve.AddKey(1.0f, 1.0f);
  stats.accelerationCurve = curve;
  // The income multipliers read as a share of the income (1.2 is "120.0%") where a readout shows them.
  for (const auto& multiplier : {stats.incomeMultiplierStat, stats.globalIncomeMultiplierStat, stats.rvIncomeMultiplierStat})
    if (multiplier) multiplier->statValueType = Core::StatsSystem::Stats::StatValueType::Percent;
}

namespace {

// What a player preset wears besides the default parts, per kind: the named variant ("Sport" on
// Outfit gives "Outfit_Male_Sport"). A hat is worn only when named.
using LookParts = std::vector<std::pair<SkinPartType, std::string>>;

// One player preset per person under the same id; part data are registered once by mesh name.
void AddPlayerPresets(AllSkinsData& skins, const std::string& id, const LookParts& look, bool offered) {
  auto& assets = ContentAssets::Current();
  // A part shared by several looks keeps the material from the call that first made it.
  const auto material = Engine::Rendering::Material::Create("Character_Default");
  // One name serves as asset key, mesh name and unique name, so equal names mean the same part.
  // Asking twice for "Hair_Male_Default" gives the same data, and the search below keeps it from
  // being listed twice.
  auto part = [&](const std::string& name, SkinPartType kind) {
    Ptr<SkinPartData> data(&assets.Get<SkinPartData>(name, [&](SkinPartData& d) {
      d.type = kind;
      d.mesh = PartMesh(name);
      d.meshUniqueName = name;
      d.materials = {material};
    }));
    // Presets share parts; the registry lists each once.
    if (std::find(skins.skinsPartData.begin(), skins.skinsPartData.end(), data) == skins.skinsPartData.end())
      skins.skinsPartData.push_back(data);
    return data;
  };
  for (const char* person : {"Male", "Female"}) {
    const std::string p = person;
    std::vector<SkinPart> parts;
    for (SkinPartType kind : {SkinPartType::Body, SkinPartType::Hair, SkinPartType::Outfit, SkinPartType::Pants,
                              SkinPartType::Boots, SkinPartType::Hat}) {
      // Starts from the default and lets the look replace it; if a kind is named twice, the later
      // entry wins. The sport look for Female gives Body, Hair and Boots as Default,
      // "Outfit_Female_Sport", "Pants_Female_Sport" and "Hat_Female_SportCap". With an empty look
      // the hat's variant stays empty and no hat is added.
      std::string variant = kind == SkinPartType::Hat ? "" : "Default";
      for (const auto& [k, v] : look)
        if (k == kind) variant = v;
      if (variant.empty()) continue;
      SkinPart entry;
      entry.type = kind;
      entry.data = {part(ToString(kind) + "_" + p + "_" + variant, kind)};
      parts.push_back(entry);
    }
    // The asset name tells the persons apart while uniqueID is the same for both: one skin id
    // stands for a male and a female preset.
    auto& preset = assets.Get<PlayerSkinPreset>("PlayerSkin_" + id + "_" + p, [&](PlayerSkinPreset& s) {
      s.uniqueID = id;
      s.characterType = p == "Male" ? PersonType::Male : PersonType::Female;
      s.skinParts = parts;
      s.icon = Engine::Rendering::Sprite::Create("SkinIcon_" + id + "_" + p, Engine::Rect(0, 0, 128, 128));
    });
    // A preset that is not offered still exists as an asset, so PlayerPreset can find it, but it
    // is not in the registry's list.
    if (offered) skins.playerSkinPresets.emplace_back(&preset);
  }
}

}  // namespace

// Runs as the filler of the AllSkinsData asset. It appends to the lists, so running it twice on
// the same registry would list the presets again.
void FillAllSkinsData(AllSkinsData& skins) {
  auto& assets = ContentAssets::Current();
  AddPlayerPresets(skins, "default_gd_skin", {}, true);
  // The skin its consumable item grants: a sports outfit with a cap.
  AddPlayerPresets(skins, kSportSkinId, {{SkinPartType::Outfit, "Sport"}, {SkinPartType::Pants, "Sport"}, {SkinPartType::Hat, "SportCap"}},
                   true);
  // Worn only in the city's costume area; the wardrobe does not offer it.
  AddPlayerPresets(skins, kHotDogCostumeId, {{SkinPartType::Outfit, "HotDog"}, {SkinPartType::Hat, "HotDog"}}, false);
  AddCustomerSkins(skins);
  // FillWardrobeService asks for this asset by name without a filler, so it has to be made here
  // first.
  auto& none = assets.Get<AccessoriesData>("Accessory_None", [](AccessoriesData& a) {
    a.uniqueID = "none_accessory";
    a.type = SkinPartType::None;
    a.icon = Engine::Rendering::Sprite::Create("AccessoryIcon_None", Engine::Rect(0, 0, 128, 128));
  });
  skins.accessoriesData.emplace_back(&none);
}

PlayerSkinPreset& PlayerPreset(const std::string& id, PersonType person) {
  // The presets are made with the skins' registry.
  ContentAssets::Current().Get<AllSkinsData>("AllSkinsData", FillAllSkinsData);
  // Builds the same name as AddPlayerPresets does. Any person other than Female gets the male
  // preset.
  return ContentAssets::Current().Get<PlayerSkinPreset>("PlayerSkin_" + id + "_" + (person == PersonType::Female ? "Female" : "Male"));
}

// Made on first use. The male preset stands for the skin as a whole, since the female one carries
// the same uniqueID.
Core::ConsumableItems::SkinConsumableItem& SportSkinItem() {
  return ContentAssets::Current().Get<Core::ConsumableItems::SkinConsumableItem>(std::string("SkinItem_") + kSportSkinId, [](auto& item) {
    item.skinPreset = Ptr<SkinPreset>(&PlayerPreset(kSportSkinId, PersonType::Male));
    item.nameFormat = "Sport skin";
    item.descriptionFormat = "{0}";
    item.iconTemplate = SkinItemCardTemplate();
    // Comes last, when the preset, texts and icon are in place for it to work on.
    item.OnValidate();
  });
}

// Must run after FillAllSkinsData, because both lookups give only a name and no way to fill the
// asset. The owned list is replaced, not extended: it starts with the default male skin alone.
void FillWardrobeService(Infrastructure::Services::Wardrobe_Service& service) {
  auto& assets = ContentAssets::Current();
  service.ownedPlayerSkins = {Ptr<PlayerSkinPreset>(&assets.Get<PlayerSkinPreset>("PlayerSkin_default_gd_skin_Male"))};
  service.noneAccessoriesData = Ptr<AccessoriesData>(&assets.Get<AccessoriesData>("Accessory_None"));
}

void FillPlayerProvider(Infrastructure::Services::PlayerProvider& provider) {
  provider.maleIcon = Engine::Rendering::Sprite::Create("Portrait_Male", Engine::Rect(0, 0, 128, 128));
  provider.femaleIcon = Engine::Rendering::Sprite::Create("Portrait_Female", Engine::Rect(0, 0, 128, 128));
}

}  // namespace Content
