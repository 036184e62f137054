/*
 * Builds the scene in which the player picks a hero and enters a name, and registers it together
 * with its location data. The scene builder first sets up a stage with a preview per hero, then
 * hands the previews' poses and effects to a window on a canvas. The window's component and the
 * saved hero's mesh changer are both filled while their objects are inactive and switched on last,
 * so they wake with their references in place.
 */
#include "content/CharacterSelection.h"

#include <memory>
#include <string>

#include "content/LocationParts.h"
#include "content/UI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Factory.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/CharacterSelection/CharacterMeshChanger.h"
#include "game/Core/UI/CharacterSelection/CharacterSelectionUI.h"

namespace Content {

using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
using Window = Core::UI::CharacterSelectionUI;

namespace {

// Position and scale are relative to the parent; the scale is the same on all three axes.
Ptr<GameObject> Placed(const std::string& name, Engine::Transform* parent, Vector3 at, float scale = 1.0f) {
  auto go = GameObject::Create(name);
  if (parent) go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalScale(Vector3(scale));
  return go;
}

// A hero on the stage: its body and outfit in that hero's meshes, with the sparks and the shine of
// a chosen preview. It waits at its hidden pose, small and to the side, until it is chosen.
Window::CharacterBar HeroPreview(const char* hero, GameObject& stage, float side) {
  Window::CharacterBar bar;
  // `side` mirrors the two heroes: -1 gives shown x = -1.2 and hidden x = -4, +1 gives 1.2 and 4.
  // The hidden pose is also 2 further along z.
  const Vector3 shown(side * 1.2f, 0.0f, 0.0f), hidden(side * 4.0f, 0.0f, 2.0f);
  // The two placements are empty objects that only hold a pose. They are siblings of the model,
  // not its children, so they stay put when the model moves.
  bar.showPlacement = Placed(std::string(hero) + "ShowPlacement", stage.transform(), shown)->transform();
  bar.hidePlacement = Placed(std::string(hero) + "HidePlacement", stage.transform(), hidden, 0.6f)->transform();
  // Starts with exactly the position and scale of the hide placement; keep the two in step when
  // changing either.
  auto model = Placed(std::string(hero) + "Preview", stage.transform(), hidden, 0.6f);
  bar.bar = model->transform();
  for (const char* part : {"Body", "Outfit"}) {
    auto renderer = Placed(part, model->transform(), Vector3(0.0f))->AddComponent<Engine::SkinnedMeshRenderer>();
    // The mesh name joins part and hero, for example "Body_Male". The saved hero below uses the
    // same naming.
    renderer->SetSharedMesh(Engine::Mesh::Create(std::string(part) + "_" + hero));
  }
  auto sparks = Placed("SelectParticles", model->transform(), Vector3(0.0f, 0.1f, 0.0f))->AddComponent<Engine::ParticleSystem>();
  // Without this the sparks would play as soon as the scene starts, before a hero is chosen.
  sparks->main.playOnAwake = false;
  bar.selectParticles = {sparks};
  return bar;
}

// Both anchors sit at the bottom middle of the parent, so `at` counts from there: {-200, 620} is
// 200 left of the centre line and 620 up.
Ptr<Engine::UI::Button> Choice(const char* name, Engine::Transform* parent, Engine::Vector2 at, const char* key, const char* english) {
  auto button = WindowButton(name, parent);
  auto* rect = Engine::UI::RectOf(*button->gameObject());
  rect->SetAnchorMin({0.5f, 0.0f});
  rect->SetAnchorMax({0.5f, 0.0f});
  rect->SetAnchoredPosition(at);
  LocalizedLabel("Label", button->transform(), key, english);
  return button;
}

// Takes the bars by value and moves them into the window, so the caller's copies are spent
// afterwards.
void BuildWindow(GameObject& canvas, Window::CharacterBar male, Window::CharacterBar female) {
  auto root = Engine::UI::CreateUIObject("CharacterSelectionUI", canvas.transform());
  auto* rootRect = Engine::UI::RectOf(*root);
  // Anchors at opposite corners with no extra size make the rect fill the canvas at any
  // resolution; Content below does the same within it.
  rootRect->SetAnchorMin({0.0f, 0.0f});
  rootRect->SetAnchorMax({1.0f, 1.0f});
  rootRect->SetSizeDelta({0.0f, 0.0f});
  // Filled before the component wakes, as a scene's objects are.
  root->SetActive(false);
  auto window = root->AddComponent<Window>();
  window->maleHeroBar = std::move(male);
  window->femaleHeroBar = std::move(female);
  // All widgets go under Content while the component sits on the root, so Content can be switched
  // off without deactivating the window itself.
  auto content = Engine::UI::CreateUIObject("Content", root->transform());
  auto* contentRect = Engine::UI::RectOf(*content);
  contentRect->SetAnchorMin({0.0f, 0.0f});
  contentRect->SetAnchorMax({1.0f, 1.0f});
  contentRect->SetSizeDelta({0.0f, 0.0f});
  window->content = content;

  auto title = LocalizedLabel("Title", content->transform(), "character_selection_title", "Choose your hero");
  // Anchored to the top edge, unlike the other widgets, so the negative y moves the title down
  // from it.
  Engine::UI::RectOf(*title->gameObject())->SetAnchorMin({0.5f, 1.0f});
  Engine::UI::RectOf(*title->gameObject())->SetAnchorMax({0.5f, 1.0f});
  Engine::UI::RectOf(*title->gameObject())->SetAnchoredPosition({0.0f, -120.0f});
  // The male button is on the left and the female on the right, matching the sides given to the
  // previews on the stage.
  window->maleHeroButtons = {Choice("MaleButton", content->transform(), {-200.0f, 620.0f}, "character_selection_male", "Male")};
  window->femaleHeroButtons = {Choice("FemaleButton", content->transform(), {200.0f, 620.0f}, "character_selection_female", "Female")};

  auto field = Engine::UI::CreateUIObject("NameInputField", content->transform());
  auto* fieldRect = Engine::UI::RectOf(*field);
  // Bottom anchored like the buttons: at 420 the field lies between the warning at 320 and the
  // hero buttons at 620.
  fieldRect->SetAnchorMin({0.5f, 0.0f});
  fieldRect->SetAnchorMax({0.5f, 0.0f});
  fieldRect->SetSizeDelta({600.0f, 110.0f});
  fieldRect->SetAnchoredPosition({0.0f, 420.0f});
  field->AddComponent<Engine::UI::Image>();
  window->inputField = field->AddComponent<Engine::UI::InputField>();
  window->inputField->textComponent = DataText("Text", field->transform());
  window->inputField->contentType = Engine::UI::InputField::ContentType::Name;
  window->inputField->SetCharacterLimit(16);
  // An empty rect that marks a second position for the input field. It has the field's anchors, so
  // the two anchored positions compare directly: 1100 is 680 above the field's 420.
  auto up = Engine::UI::CreateUIObject("InputFieldUpPlacement", content->transform());
  auto* upRect = Engine::UI::RectOf(*up);
  upRect->SetAnchorMin({0.5f, 0.0f});
  upRect->SetAnchorMax({0.5f, 0.0f});
  upRect->SetAnchoredPosition({0.0f, 1100.0f});
  window->inputFieldUpPlacement = Ptr<Engine::UI::RectTransform>(upRect);

  auto warning = LocalizedLabel("NoNameWarning", content->transform(), "character_selection_no_name", "Enter a name");
  Engine::UI::RectOf(*warning->gameObject())->SetAnchorMin({0.5f, 0.0f});
  Engine::UI::RectOf(*warning->gameObject())->SetAnchorMax({0.5f, 0.0f});
  Engine::UI::RectOf(*warning->gameObject())->SetAnchoredPosition({0.0f, 320.0f});
  window->noNameWarning = warning->gameObject();
  // The warning has its own active flag, so activating the root below does not bring it up.
  window->noNameWarning->SetActive(false);

  window->applyButton = Choice("ApplyButton", content->transform(), {0.0f, 180.0f}, "character_selection_apply", "Confirm");
  // Has to stay last: the component wakes here, and anything assigned later would be missing when
  // it does.
  root->SetActive(true);
}

void BuildCharacterSelectionScene(Engine::Scene) {
  auto stage = Placed("Stage", nullptr, Vector3(0.0f));
  auto male = HeroPreview("Male", *stage, -1.0f);
  auto female = HeroPreview("Female", *stage, 1.0f);

  // In the background, the hero as saved: dressed each time it comes on.
  auto saved = Placed("SavedHero", stage->transform(), Vector3(0.0f, 0.0f, 6.0f));
  // Inactive while the changer's list is filled, for the same reason as the window's root.
  saved->SetActive(false);
  auto changer = saved->AddComponent<Core::UI::CharacterMeshChanger>();
  for (const char* part : {"Body", "Outfit"}) {
    auto renderer = Placed(part, saved->transform(), Vector3(0.0f))->AddComponent<Engine::SkinnedMeshRenderer>();
    // Each entry pairs a renderer with its male and then its female mesh. The renderer gets no
    // mesh here; that is left to the changer.
    changer->changeParts.push_back(
        {renderer, Engine::Mesh::Create(std::string(part) + "_Male"), Engine::Mesh::Create(std::string(part) + "_Female")});
  }
  saved->SetActive(true);

  auto canvas = Engine::UI::CreateCanvas("CharacterSelectionCanvas", 50);
  // The previews must exist by now, since the window receives their placements and particles here.
  BuildWindow(*canvas->gameObject(), std::move(male), std::move(female));
}

}  // namespace

// Uses the same scene name constant as the registration below, which ties the location to its
// builder.
Infrastructure::Services::LocationData CharacterSelectionLocationData() {
  return LocationRow(LocationKey::Character_Selection, kCharacterSelectionScene, "Character Selection", "Character_Selection_Splash");
}

// Only stores the builder under the scene's name; must run before that scene is loaded.
void RegisterCharacterSelection() { Engine::SceneManager::Register(kCharacterSelectionScene, BuildCharacterSelectionScene); }

}  // namespace Content
