/*
 * Builds a wardrobe out of templates made in code, so that a test decides exactly which skins and
 * accessories exist. A test fills the registry with Skin and Accessory, calls RegisterSkins, then
 * MakeProvider, and drives the window from there through the provider's static calls or Open. The
 * fixture keeps the data objects in one list, while the registry and the presets merely point at
 * them. Cells turns a tab into text, so that a test can compare a row of cells at a glance.
 */
#pragma once
// The wardrobe on a UI root with the joystick, the game sounds and the popup chain: saved player
// data, a skins registry the test fills, and the provider with a small window (a skin tab and an
// accessory tab in rows of three cells), preview and open button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../game_ui/UIFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/SkinPartHolder.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Core/UI/UIProvider/Wardrobe_UIProvider.h"
#include "game/Core/UI/Wardrobe/Wardrobe_AccessoryPanel.h"
#include "game/Core/UI/Wardrobe/Wardrobe_Item.h"
#include "game/Core/UI/Wardrobe/Wardrobe_ItemBar.h"
#include "game/Core/UI/Wardrobe/Wardrobe_OpenButton.h"
#include "game/Core/UI/Wardrobe/Wardrobe_PersonChanger.h"
#include "game/Core/UI/Wardrobe/Wardrobe_RenderScene.h"
#include "game/Core/UI/Wardrobe/Wardrobe_SkinPanel.h"
#include "game/Core/UI/Wardrobe/Wardrobe_UI.h"
#include "game/Core/Wardrobe/Wardrobe_Character.h"
#include "game/Core/Wardrobe/Wardrobe_Service.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/CharacterModels.h"

namespace WardrobeTest {

namespace Svc = Infrastructure::Services;
namespace W = Core::UI::Wardrobe;
using Core::Characters::CharacterModel;
using Core::Characters::SkinPartHolder;
using Core::UI::Providers::Wardrobe_UIProvider;
using Engine::GameObject;
using Engine::Ptr;
using W::Wardrobe_ItemState;

// RowTemplate makes this many anchors per row, and the tests count on it: four rows give 12 cells
// and five rows give 15.
inline constexpr int kCellsPerRow = 3;

// A model with a body, a hat and an outfit holder.
inline Ptr<CharacterModel> BuildModel(GameObject& parent) {
  return TestSupport::BuildCharacterModel({SkinPartType::Body, SkinPartType::Hat, SkinPartType::Outfit}, &parent);
}
inline std::string Shown(const CharacterModel& model, SkinPartType type) { return TestSupport::ShownMesh(model, type); }

class WardrobeFixture : public UITest::UIFixture {
 protected:
  // Global data is registered and told of its creation before a test body runs, because tests
  // write to its saveData straight away. Instance is static and outlives a single test, so it is
  // cleared before this test makes its own provider.
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    locator.Init();
    locator.Register(&globalData);
    globalData.OnServiceCreated();
    Wardrobe_UIProvider::Instance = nullptr;
  }
  // The provider is a member and dies after TearDown, so the static pointer is dropped here rather
  // than left pointing at a dead object.
  void TearDown() override {
    Wardrobe_UIProvider::Instance = nullptr;
    UIFixture::TearDown();
  }

  // Makes a data object that lives as long as the fixture. Each one sits in its own heap block, so
  // the returned reference stays valid when the list grows. T has to derive from
  // Engine::DataAsset.
  template <class T>
  T& Own() {
    owned.push_back(std::make_unique<T>());
    return static_cast<T&>(*owned.back());
  }
  // The mesh name also serves as the unique name. Each call adds a part to the registry, even for
  // a preset that is not offered.
  SkinPartData& Part(const std::string& mesh, SkinPartType type) {
    auto& data = Own<SkinPartData>();
    data.type = type;
    data.mesh = Engine::Mesh::Create(mesh);
    data.meshUniqueName = mesh;
    skins.skinsPartData.emplace_back(&data);
    return data;
  }
  // A skin of one person: its body mesh is "<id>_<person>", plus the given extra parts.
  PlayerSkinPreset& Skin(const std::string& id, PersonType person, std::vector<SkinPartData*> extra = {}, bool offered = true) {
    // Skin("sport", PersonType::Male, {cap}) gives a preset with the parts "sport_1" and "cap", in
    // that order. The same id may be used once per person, since the number at the end keeps the
    // body meshes apart.
    auto& preset = Own<PlayerSkinPreset>();
    preset.uniqueID = id;
    preset.characterType = person;
    preset.icon = Engine::Rendering::Sprite::Create("icon_" + id, Engine::Rect(0, 0, 8, 8));
    // The list was passed by value, so putting the body in front leaves the caller's list alone.
    extra.insert(extra.begin(), &Part(id + "_" + std::to_string(static_cast<int>(person)), SkinPartType::Body));
    for (SkinPartData* data : extra) {
      SkinPart part;
      part.type = data->type;
      part.data = {Ptr<SkinPartData>(data)};
      preset.skinParts.push_back(part);
    }
    // A preset that is not offered still lives in the owned list and can be used by a test, but
    // the registry does not list it.
    if (offered) skins.playerSkinPresets.emplace_back(&preset);
    return preset;
  }
  // The mesh takes the id with a prefix, so "hat_b" shows as "mesh_hat_b" on a model.
  AccessoriesData& Accessory(const std::string& id, SkinPartType type) {
    auto& accessory = Own<AccessoriesData>();
    accessory.uniqueID = id;
    accessory.type = type;
    accessory.mesh = Engine::Mesh::Create("mesh_" + id);
    accessory.icon = Engine::Rendering::Sprite::Create("icon_" + id, Engine::Rect(0, 0, 8, 8));
    skins.accessoriesData.emplace_back(&accessory);
    return accessory;
  }
  // Registers the skins as the start-up queue does, once the test has filled them.
  void RegisterSkins() {
    locator.Register(&skins);
    skins.OnServiceCreated();
  }

  // The provider with the fixture's templates, woken, and a chain that lists it.
  void MakeProvider() {
    provider.wardrobe_OpenButtonPrefab = Engine::UI::UITemplate("test_wardrobe_button", [](GameObject& root) {
      auto button = root.AddComponent<W::Wardrobe_OpenButton>();
      button->button = root.AddComponent<Engine::UI::Button>();
      button->alert = Engine::UI::CreateUIObject("Alert", root.transform())->AddComponent<Engine::UI::Image>();
    });
    provider.wardrobe_UIPrefab = Engine::UI::UITemplate("test_wardrobe_window", BuildWindow);
    provider.Wardrobe_RenderScenePrefab = Engine::Template("test_wardrobe_preview", [](GameObject& root) {
      auto scene = root.AddComponent<W::Wardrobe_RenderScene>();
      scene->content = GameObject::Create("Content");
      scene->content->transform()->SetParent(root.transform(), false);
      // The loop goes over the addresses of both fields, so front and back get characters built
      // the same way, each with a model of its own.
      for (auto* slot : {&scene->frontCharacter, &scene->backCharacter}) {
        auto go = GameObject::Create("Character");
        go->transform()->SetParent(scene->content->transform(), false);
        auto character = go->AddComponent<Core::Wardrobe::Wardrobe_Character>();
        character->characterModel = BuildModel(*go);
        *slot = character;
      }
      // Tests that check the rest pose let a full second pass after the last change, so longer
      // shakes here would need longer waits there.
      scene->shakePreset = {Engine::Vector3(0.2f), 0.4f, 0.0f, 10, 1.0f, 0.0f, Engine::Tweening::Ease::OutQuad};
      scene->shakeRotatePreset = {Engine::Vector3(0.0f, 20.0f, 0.0f), 0.4f, 0.0f, 10, 1.0f, 0.0f, Engine::Tweening::Ease::OutQuad};
      scene->shakePositionPreset = {Engine::Vector3(0.0f, 0.2f, 0.0f), 0.4f, 0.0f, 10, 1.0f, 0.0f, Engine::Tweening::Ease::OutQuad};
      // The content starts switched off, because a preview that has been made must not count as
      // shown until the window is.
      scene->content->SetActive(false);
    });
    provider.ManualAwake();
    // The list has to be filled before the chain wakes. A test that changes the list later wakes
    // the chain again.
    chain.allUIChainProviders_Editor = {Ptr<Engine::DataAsset>(&provider)};
    chain.ManualAwake();
  }

  // A cell whose button the locked and unknown states hide, and a row of three.
  static Engine::Template RowTemplate(Engine::Template cell) {
    // The cell template is captured by value, because the row template is used long after this
    // call has returned.
    return Engine::UI::UITemplate("test_wardrobe_row", [cell](GameObject& root) {
      auto bar = root.AddComponent<W::Wardrobe_ItemBar>();
      bar->itemTemplate = cell;
      for (int i = 0; i < kCellsPerRow; ++i) bar->itemsParents.push_back(Engine::UI::CreateUIObject("Anchor", root.transform())->transform());
    });
  }
  template <class Cell>
  static Engine::Template CellTemplate() {
    return Engine::UI::UITemplate("test_wardrobe_cell", [](GameObject& root) {
      auto cell = root.AddComponent<Cell>();
      cell->content = Engine::UI::CreateUIObject("Content", root.transform())->transform();
      cell->icon = Engine::UI::CreateUIObject("Icon", cell->content.get())->template AddComponent<Engine::UI::Image>();
      cell->grayscaleEffects = {cell->icon->gameObject()->template AddComponent<Engine::UI::UIGrayscale>()};
      // The type is spelled out so that it does not depend on Cell. The AddComponent call below
      // then needs no "template" keyword, unlike the icon's calls above.
      Ptr<GameObject> buttonGo = Engine::UI::CreateUIObject("Button", cell->content.get());
      cell->selectButton = buttonGo->AddComponent<Engine::UI::Button>();
      cell->shakePreset = {Engine::Vector3(0.5f), 0.3f, 0.0f, 10, 1.0f, 0.0f, Engine::Tweening::Ease::OutQuad};
      // The last list of each entry holds what that state hides. Locked and unknown cells
      // therefore lose their button, and a press cannot choose them.
      cell->stateRelatedObjects = {{Wardrobe_ItemState::Locked, {}, {buttonGo}}, {Wardrobe_ItemState::Unknown, {}, {buttonGo}}};
    });
  }
  template <class Panel>
  static Ptr<Panel> Tab(GameObject& parent, const char* name, Engine::Template row) {
    auto go = Engine::UI::CreateUIObject(name, parent.transform());
    auto panel = go->AddComponent<Panel>();
    panel->selectButton = Engine::UI::CreateUIObject("TabButton", go->transform())->AddComponent<Engine::UI::Button>();
    auto scroll = Engine::UI::CreateUIObject("Scroll", go->transform());
    panel->scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
    // The scroll view wants a RectTransform while transform() hands out the base type, hence the
    // cast.
    panel->scrollRect->content = Ptr<Engine::UI::RectTransform>(
        dynamic_cast<Engine::UI::RectTransform*>(Engine::UI::CreateUIObject("Rows", scroll->transform())->transform()));
    panel->itemBarTemplate = row;
    // The scroll view starts off and is listed here, so that selecting the tab is what brings its
    // rows up.
    panel->enableOnSelect = {scroll};
    scroll->SetActive(false);
    return panel;
  }
  static void BuildWindow(GameObject& root) {
    auto window = root.AddComponent<W::Wardrobe_UI>();
    auto content = Engine::UI::CreateUIObject("Content", root.transform());
    window->content = content->AddComponent<Engine::UI::CanvasGroup>();
    auto skinsTab = Tab<W::Wardrobe_SkinPanel>(*content, "Skins", RowTemplate(CellTemplate<W::Wardrobe_SkinItem>()));
    skinsTab->maleUnknownIcon = Engine::Rendering::Sprite::Create("unknown_male", Engine::Rect(0, 0, 8, 8));
    skinsTab->femaleUnknownIcon = Engine::Rendering::Sprite::Create("unknown_female", Engine::Rect(0, 0, 8, 8));
    auto accessoriesTab = Tab<W::Wardrobe_AccessoryPanel>(*content, "Accessories", RowTemplate(CellTemplate<W::Wardrobe_AccessoryItem>()));
    accessoriesTab->unknownIcon = Engine::Rendering::Sprite::Create("unknown_accessory", Engine::Rect(0, 0, 8, 8));
    // The order matters: SkinTab reads entry 0 and AccessoryTab entry 1.
    window->itemsPanels = {skinsTab, accessoriesTab};
    window->selectedPanel = skinsTab;
    window->closeButton = Engine::UI::CreateUIObject("Close", content->transform())->AddComponent<Engine::UI::Button>();
    content->SetActive(false);
  }

  // Null before the window is made and again once it has faded out, so tests ask anew instead of
  // keeping the pointer across a close.
  W::Wardrobe_UI* Window() const { return provider.spawnedWardrobe_UI.get(); }
  // Needs a living window, since it reads the panel list without checking. A panel of another type
  // at this index gives null.
  W::Wardrobe_SkinPanel* SkinTab() const { return dynamic_cast<W::Wardrobe_SkinPanel*>(Window()->itemsPanels[0].get()); }
  W::Wardrobe_AccessoryPanel* AccessoryTab() const { return dynamic_cast<W::Wardrobe_AccessoryPanel*>(Window()->itemsPanels[1].get()); }
  // What each cell of a tab shows: its id (or "?") and state.
  static std::vector<std::string> Cells(const W::Wardrobe_ItemsPanel& panel) {
    std::vector<std::string> cells;
    for (const auto& cell : panel.items) {
      // Indexed by the number of the state, so the words must keep the order of
      // Wardrobe_ItemState. A cell with the id "sport" and state 1 reads "sport:selected".
      static const char* const kStates[] = {"none", "selected", "unlocked", "locked", "unknown"};
      cells.push_back((cell->UniqueID().empty() ? std::string("?") : cell->UniqueID()) + ":" +
                      kStates[static_cast<int>(cell->State())]);
    }
    return cells;
  }
  // Opens the wardrobe as its button does and lets the fade-in end.
  void Open() {
    // The window has to exist before it can be shown, so Init comes first.
    Wardrobe_UIProvider::MainUI_Init();
    Wardrobe_UIProvider::MainUI_Show();
    Advance(0.5);
  }

  // Members are destroyed from the last to the first: the chain goes before the provider it lists,
  // and the registry before the data it points at.
  Svc::ServiceLocator locator;
  Svc::GlobalData globalData;
  std::vector<std::unique_ptr<Engine::DataAsset>> owned;
  AllSkinsData skins;
  Wardrobe_UIProvider provider;
  Core::UI::Providers::UIChainProvider chain;
};

}  // namespace WardrobeTest
