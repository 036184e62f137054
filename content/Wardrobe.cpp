#include "content/Wardrobe.h"

#include <memory>
#include <string>

#include "content/Child.h"
#include "content/PlayerContent.h"
#include "content/UI.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/CharacterType.h"
#include "game/Core/Characters/Player/PlayerIKController.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Skins/SkinPreset.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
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
#include "game/Core/Wardrobe/Wardrobe_ForceChangeSkin.h"

namespace Content {

namespace {

namespace W = Core::UI::Wardrobe;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectOf;

constexpr float kCellSize = 200.0f;
constexpr int kCellsPerRow = 3;

std::shared_ptr<Engine::Rendering::Sprite> Picture(const std::string& name) {
  return Engine::Rendering::Sprite::Create(name, Engine::Rect(0, 0, 128, 128));
}

void Stretch(GameObject& go) {
  auto* rect = RectOf(go);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
}

void Size(GameObject& go, Vector2 size) {
  RectOf(go)->SetSizeDelta(size);
  auto element = go.AddComponent<Engine::UI::LayoutElement>();
  element->SetPreferredWidth(size.x);
  element->SetPreferredHeight(size.y);
}

// A picture that shows without catching taps, so the button under the same spot gets them.
Ptr<Engine::UI::Image> Decoration(const char* name, Engine::Transform* parent, bool stretch = true) {
  auto go = Engine::UI::CreateUIObject(name, parent);
  if (stretch) Stretch(*go);
  auto image = go->AddComponent<Engine::UI::Image>();
  image->SetRaycastTarget(false);
  return image;
}

// A cell: its icon greyed out while locked or unknown, a frame while worn, a lock while not owned,
// and the button on top, which locked and unknown cells hide so they cannot be chosen.
template <class Cell>
Engine::Template CellTemplate(const char* key) {
  return Engine::UI::UITemplate(key, [](GameObject& root) {
    RectOf(root)->SetSizeDelta({kCellSize, kCellSize});
    auto cell = root.AddComponent<Cell>();
    auto content = Engine::UI::CreateUIObject("Content", root.transform());
    Stretch(*content);
    cell->content = content->transform();
    cell->icon = Decoration("Icon", content->transform());
    cell->grayscaleEffects = {cell->icon->gameObject()->template AddComponent<Engine::UI::UIGrayscale>()};
    auto selected = Decoration("SelectedFrame", content->transform());
    selected->gameObject()->SetActive(false);
    auto lock = Decoration("Lock", content->transform());
    lock->gameObject()->SetActive(false);
    auto buttonGo = Engine::UI::CreateUIObject("Button", content->transform());
    Stretch(*buttonGo);
    buttonGo->AddComponent<Engine::UI::Image>();
    cell->selectButton = buttonGo->AddComponent<Engine::UI::Button>();
    cell->shakePreset = {Vector3(0.15f), 0.3f, 0.0f, 10, 1.0f, 0.0f, Engine::Tweening::Ease::OutQuad};
    cell->stateRelatedObjects = {
        {W::Wardrobe_ItemState::Selected, {selected->gameObject()}, {}},
        {W::Wardrobe_ItemState::Locked, {lock->gameObject()}, {buttonGo}},
        {W::Wardrobe_ItemState::Unknown, {}, {buttonGo}},
    };
  });
}

Engine::Template RowTemplate(const char* key, Engine::Template cell) {
  return Engine::UI::UITemplate(key, [cell](GameObject& root) {
    Size(root, {kCellSize * kCellsPerRow, kCellSize});
    root.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    auto bar = root.AddComponent<W::Wardrobe_ItemBar>();
    bar->itemTemplate = cell;
    for (int i = 0; i < kCellsPerRow; ++i) {
      auto anchor = Engine::UI::CreateUIObject("Anchor_" + std::to_string(i), root.transform());
      Size(*anchor, {kCellSize, kCellSize});
      bar->itemsParents.push_back(anchor->transform());
    }
  });
}

// A tab: its button in the tab bar, and over the shared panel area its scroll view of rows, shown
// while the tab is open.
template <class Panel>
Ptr<Panel> Tab(const char* name, Engine::Transform* tabBar, Engine::Transform* panels, Engine::Template row) {
  auto panelGo = Engine::UI::CreateUIObject(name, panels);
  Stretch(*panelGo);
  auto panel = panelGo->AddComponent<Panel>();
  auto tab = WindowButton((std::string(name) + "Tab").c_str(), tabBar);
  Size(*tab->gameObject(), {320.0f, 120.0f});
  panel->selectButton = tab;
  auto scroll = Engine::UI::CreateUIObject("ScrollView", panelGo->transform());
  Stretch(*scroll);
  auto scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
  scrollRect->horizontal = false;
  auto viewport = Engine::UI::CreateUIObject("Viewport", scroll->transform());
  Stretch(*viewport);
  viewport->AddComponent<Engine::UI::RectMask2D>();
  scrollRect->viewport = Ptr<Engine::UI::RectTransform>(RectOf(*viewport));
  auto content = Engine::UI::CreateUIObject("Content", viewport->transform());
  auto* contentRect = RectOf(*content);
  contentRect->SetAnchorMin({0.5f, 1.0f});
  contentRect->SetAnchorMax({0.5f, 1.0f});
  contentRect->SetPivot({0.5f, 1.0f});
  contentRect->SetSizeDelta({kCellSize * kCellsPerRow, 0.0f});
  scrollRect->content = Ptr<Engine::UI::RectTransform>(contentRect);
  panel->verticalLayoutGroup = content->AddComponent<Engine::UI::VerticalLayoutGroup>();
  panel->contentSizeFitter = content->AddComponent<Engine::UI::ContentSizeFitter>();
  panel->contentSizeFitter->SetVerticalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
  panel->scrollRect = scrollRect;
  panel->itemBarTemplate = row;
  panel->enableOnSelect = {scroll};
  scroll->SetActive(false);
  return panel;
}

void BuildPersonChanger(W::Wardrobe_PersonChanger& changer, Engine::Transform* parent) {
  auto button = WindowButton("PersonChanger", parent);
  Size(*button->gameObject(), {160.0f, 120.0f});
  changer.changeButton = button;
  changer.largeIcon = Decoration("LargeIcon", button->transform());
  changer.smallIcon = Decoration("SmallIcon", button->transform(), false);
  changer.arrowsParent = Decoration("Arrows", button->transform(), false)->transform();
  changer.personIconsData = {{PersonType::Male, Picture("Person_Male_Large"), Picture("Person_Male_Small")},
                             {PersonType::Female, Picture("Person_Female_Large"), Picture("Person_Female_Small")}};
  changer.iconShakePreset = {Vector3(0.2f), 0.3f, 0.0f, 10, 1.0f, 0.0f, Engine::Tweening::Ease::OutQuad};
  changer.arrowsShakePreset = {Vector3(0.3f), 0.4f, 0.0f, 10, 1.0f, 0.0f, Engine::Tweening::Ease::OutQuad};
  changer.toggleSounds = {Audio::AudioKey::UI_Button_Simple_1};
}

void BuildWardrobeWindow(GameObject& root) {
  auto window = root.AddComponent<W::Wardrobe_UI>();
  Ptr<GameObject> contentGo;
  auto panel = WindowContent(root, contentGo);
  window->content = contentGo->AddComponent<Engine::UI::CanvasGroup>();
  contentGo->SetActive(false);
  // The provider switches input and interstitials itself; the window's own flags block nothing.
  window->config = {};

  LocalizedLabel("Title", panel->transform(), "wardrobe_title", "Wardrobe");
  auto tabBar = Engine::UI::CreateUIObject("Tabs", panel->transform());
  Size(*tabBar, {kCellSize * kCellsPerRow, 120.0f});
  tabBar->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  auto panels = Engine::UI::CreateUIObject("Panels", panel->transform());
  Size(*panels, {kCellSize * kCellsPerRow, kCellSize * 4});
  auto skins = Tab<W::Wardrobe_SkinPanel>("Skins", tabBar->transform(), panels->transform(),
                                          RowTemplate("Wardrobe/SkinRow", CellTemplate<W::Wardrobe_SkinItem>("Wardrobe/SkinCell")));
  skins->maleUnknownIcon = Picture("Unknown_Male");
  skins->femaleUnknownIcon = Picture("Unknown_Female");
  auto accessories = Tab<W::Wardrobe_AccessoryPanel>(
      "Accessories", tabBar->transform(), panels->transform(),
      RowTemplate("Wardrobe/AccessoryRow", CellTemplate<W::Wardrobe_AccessoryItem>("Wardrobe/AccessoryCell")));
  accessories->unknownIcon = Picture("Unknown_Accessory");
  window->itemsPanels = {skins, accessories};
  window->selectedPanel = skins;
  BuildPersonChanger(*root.AddComponent<W::Wardrobe_PersonChanger>(), tabBar->transform());
  window->closeButton = WindowButton("Close", panel->transform());
  Size(*window->closeButton->gameObject(), {320.0f, 120.0f});
  LocalizedLabel("Label", window->closeButton->transform(), "offer_close", "Close");
}

void BuildOpenButton(GameObject& root) {
  Size(root, {160.0f, 160.0f});
  root.AddComponent<Engine::UI::Image>();
  auto button = root.AddComponent<W::Wardrobe_OpenButton>();
  button->button = root.AddComponent<Engine::UI::Button>();
  root.AddComponent<Core::UI::OnScreenUIPart>();
  auto alert = Decoration("Alert", root.transform(), false);
  RectOf(*alert->gameObject())->SetSizeDelta({48.0f, 48.0f});
  RectOf(*alert->gameObject())->SetAnchoredPosition({60.0f, 60.0f});
  button->alert = alert;
}

// One preview character: a player's body under an object that the render scene shakes.
Ptr<Core::Wardrobe::Wardrobe_Character> PreviewCharacter(const char* name, GameObject& parent, const Vector3& at, float yaw) {
  auto go = Child(name, parent, at);
  go->transform()->SetLocalEulerAngles(Vector3(0.0f, yaw, 0.0f));
  auto character = go->AddComponent<Core::Wardrobe::Wardrobe_Character>();
  character->characterModel = BuildCharacterBody(*go);
  character->iKController = character->characterModel->GetComponent<Core::Characters::Player::PlayerIKController>();
  character->animator = go->AddComponent<Core::Characters::Actors::CharacterAnimatorController>();
  return character;
}

// Far below the city, where no game camera looks; its own camera sees only the two characters.
void BuildPreview(GameObject& root) {
  root.transform()->SetPosition(Vector3(0.0f, -500.0f, 0.0f));
  auto scene = root.AddComponent<W::Wardrobe_RenderScene>();
  scene->content = Child("Content", root);
  auto camera = Child("PreviewCamera", *scene->content, Vector3(0.0f, 1.2f, -4.0f))->AddComponent<Engine::Camera>();
  camera->fieldOfView = 30.0f;
  scene->frontCharacter = PreviewCharacter("FrontCharacter", *scene->content, Vector3(-0.8f, 0.0f, 0.0f), 180.0f);
  scene->backCharacter = PreviewCharacter("BackCharacter", *scene->content, Vector3(0.8f, 0.0f, 0.0f), 0.0f);
  scene->shakePreset = {Vector3(0.1f), 0.4f, 0.0f, 8, 0.8f, 0.0f, Engine::Tweening::Ease::OutQuad};
  scene->shakeRotatePreset = {Vector3(0.0f, 15.0f, 0.0f), 0.4f, 0.0f, 8, 0.8f, 0.0f, Engine::Tweening::Ease::OutQuad};
  scene->shakePositionPreset = {Vector3(0.0f, 0.1f, 0.0f), 0.4f, 0.0f, 8, 0.8f, 0.0f, Engine::Tweening::Ease::OutQuad};
  scene->content->SetActive(false);
}

}  // namespace

void FillWardrobeUIProvider(Core::UI::Providers::Wardrobe_UIProvider& provider) {
  provider.wardrobe_OpenButtonPrefab = Engine::UI::UITemplate("Wardrobe/OpenButton", BuildOpenButton);
  provider.wardrobe_UIPrefab = Engine::UI::UITemplate("Wardrobe/Wardrobe_UI", BuildWardrobeWindow);
  provider.Wardrobe_RenderScenePrefab = Engine::Template("Wardrobe/RenderScene", BuildPreview);
}

Ptr<Core::Wardrobe::Wardrobe_ForceChangeSkin> BuildCostumeArea(GameObject& parent, const Vector3& at) {
  using Core::Interactions::InteractableArea;
  auto go = Child("CostumeArea", parent, at);
  auto areaGo = Child("Area", *go);
  auto box = areaGo->AddComponent<Engine::BoxCollider>();
  box->SetSize(Vector3(2.5f, 1.0f, 2.5f));
  box->SetCenter(Vector3(0.0f, 0.5f, 0.0f));
  box->SetIsTrigger(true);
  auto area = areaGo->AddComponent<InteractableArea>();
  area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
  area->interactableCharacters = Core::Characters::CharacterType::Player;
  auto costume = go->AddComponent<Core::Wardrobe::Wardrobe_ForceChangeSkin>();
  costume->interactableArea = area;
  for (PersonType person : {PersonType::Male, PersonType::Female})
    costume->skinPresets.emplace_back(&PlayerPreset(kHotDogCostumeId, person));
  return costume;
}

}  // namespace Content
