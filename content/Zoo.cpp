#include "content/Zoo.h"

#include <memory>

#include "content/Child.h"
#include "content/ContentAssets.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/BuildSystem/BuildingPart.h"
#include "game/Core/BuildSystem/BuildingTimerUI.h"
#include "game/Core/BuildSystem/BuildingVisualPart.h"
#include "game/Core/BuildSystem/PartialBusinessBuilding.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/Input/WorldRaycastTrigger.h"
#include "game/Core/Interactable/TextArea.h"
#include "game/Core/Requirements/CompleteBusinessRequirement.h"
#include "game/Core/Requirements/CurrencyRequirement.h"
#include "game/Core/Requirements/LevelRequirement.h"
#include "game/Core/UI/Markers/TextMarker.h"

namespace Content {

namespace {

using Core::BuildSystem::BuildingPart;
using Core::BuildSystem::BuildingPartData;
using Core::BuildSystem::BuildingVisualPart;
using Core::Characters::CharacterType;
using Core::Interactions::InteractableArea;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

struct PartRow {
  const char* id;
  uint64_t cost;
  BuildingPartData data;
};

// Costs in money; build times, skip sizes and gem prices as the remote rows ship them.
const PartRow kZoo1Parts[] = {
    {"Z1_Zoo_Part_1_1", 400, {"Z1_Zoo_Part_1_1", 20, 30, 60, false}},
    {"Z1_Zoo_Part_1_2", 600, {"Z1_Zoo_Part_1_2", 15, 30, 30, false}},
};
const PartRow kZoo2Parts[] = {
    {"Z1_Zoo_Part_2_1", 800, {"Z1_Zoo_Part_2_1", 30, 30, 120, false}},
    {"Z1_Zoo_Part_2_2", 1000, {"Z1_Zoo_Part_2_2", 40, 30, 180, false}},
};

std::vector<PartRow> Parts(LocationKey key) {
  if (key == LocationKey::Z1_Zoo_Part_1) return {std::begin(kZoo1Parts), std::end(kZoo1Parts)};
  if (key == LocationKey::Z1_Zoo_Part_2) return {std::begin(kZoo2Parts), std::end(kZoo2Parts)};
  return {};
}

Ptr<InteractableArea> Zone(GameObject& parent, const Vector3& size, InteractableArea::InteractionType type) {
  auto go = Child("Area", parent);
  auto box = go->AddComponent<Engine::BoxCollider>();
  box->SetSize(size);
  box->SetCenter(Vector3(0.0f, size.y * 0.5f, 0.0f));
  box->SetIsTrigger(true);
  auto zone = go->AddComponent<InteractableArea>();
  zone->interactionType = type;
  zone->interactableCharacters = CharacterType::Player;
  return zone;
}

// A camera looking down at the part from the front, off until a switch turns it on.
Ptr<Engine::VirtualCamera> PartCamera(const char* name, GameObject& part, float orthoSize) {
  auto go = Child(name, part, Vector3(0.0f, 12.0f, -12.0f));
  go->transform()->SetLocalEulerAngles(Vector3(45.0f, 0.0f, 0.0f));
  auto camera = go->AddComponent<Engine::VirtualCamera>();
  camera->priority = 20;
  camera->lens.orthographicSize = orthoSize;
  go->SetActive(false);
  return camera;
}

Ptr<Engine::Transform> UIChild(const char* name, Engine::Transform* parent, const Vector3& at = Vector3(0.0f)) {
  auto go = Engine::UI::CreateUIObject(name, parent);
  go->transform()->SetLocalPosition(at);
  return Ptr<Engine::Transform>(go->transform());
}

// A tappable world button: a collider the camera's ray meets, off until the panel turns it on.
Ptr<Core::Helpers::WorldRaycastTrigger> TapTarget(const char* name, Engine::Transform* parent) {
  auto go = GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  auto box = go->AddComponent<Engine::BoxCollider>();
  box->SetSize(Vector3(2.0f, 1.0f, 1.0f));
  box->SetIsTrigger(true);
  auto trigger = go->AddComponent<Core::Helpers::WorldRaycastTrigger>();
  go->SetActive(false);
  return trigger;
}

Ptr<Core::BuildSystem::BuildingTimerUI> TimerPanel(GameObject& part) {
  auto root = Engine::UI::CreateUIObject("TimerPanel", part.transform());
  root->transform()->SetLocalPosition(Vector3(0.0f, 3.5f, 0.0f));
  root->transform()->SetLocalEulerAngles(Vector3(45.0f, 0.0f, 0.0f));
  root->transform()->SetLocalScale(Vector3(0.01f));
  root->AddComponent<Engine::UI::Canvas>()->SetRenderMode(Engine::UI::RenderMode::WorldSpace);
  auto panel = root->AddComponent<Core::BuildSystem::BuildingTimerUI>();
  auto content = UIChild("Content", root->transform());
  panel->content = content->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
  panel->header = UIChild("Header", content.get(), Vector3(0.0f, 60.0f, 0.0f));
  panel->timerText = UIChild("Time", panel->header.get())->gameObject()->AddComponent<Engine::UI::Text>();
  auto bar = UIChild("Progress", content.get());
  Engine::UI::RectOf(*bar->gameObject())->SetSizeDelta({300.0f, 30.0f});
  auto fill = UIChild("Fill", bar.get());
  panel->progressSlider = bar->gameObject()->AddComponent<Engine::UI::Slider>();
  panel->progressSlider->fillRect = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*fill->gameObject()));
  panel->progressSlider->SetInteractable(false);
  auto buttons = UIChild("Buttons", content.get(), Vector3(0.0f, -60.0f, 0.0f));
  panel->buttonsParent = Ptr<GameObject>(buttons->gameObject());
  panel->skipButtonUnderlay = UIChild("SkipUnderlay", buttons.get());
  panel->skipText = UIChild("SkipText", panel->skipButtonUnderlay.get())->gameObject()->AddComponent<Engine::UI::Text>();
  panel->skipByGemsObjects = {Ptr<GameObject>(UIChild("GemIcon", panel->skipButtonUnderlay.get())->gameObject()),
                              Ptr<GameObject>(UIChild("GemPrice", panel->skipButtonUnderlay.get())->gameObject())};
  panel->skipByRvObjects = {Ptr<GameObject>(UIChild("VideoIcon", panel->skipButtonUnderlay.get())->gameObject())};
  panel->applyButtonUnderlay = UIChild("ApplyUnderlay", buttons.get());
  UIChild("ApplyText", panel->applyButtonUnderlay.get())->gameObject()->AddComponent<Engine::UI::Text>()->SetText("APPLY");
  panel->skipButtonUnderlay->gameObject()->SetActive(false);
  panel->applyButtonUnderlay->gameObject()->SetActive(false);
  // The tap targets stand where the buttons show, in world units.
  auto targets = Child("Targets", part, Vector3(0.0f, 3.0f, -0.4f));
  panel->skipButtonRaycastTrigger = TapTarget("SkipButton", targets->transform());
  panel->applyButtonRaycastTrigger = TapTarget("ApplyButton", targets->transform());
  panel->showUnderlayPreset = {Vector3(1.0f), false, 0.25f, Engine::Tweening::Ease::OutBack, 0.0f};
  panel->hideUnderlayPreset = {Vector3(0.0f), false, 0.2f, Engine::Tweening::Ease::InBack, 0.0f};
  content->gameObject()->SetActive(false);
  // The time text's format, from the layout.
  panel->OnValidate();
  return panel;
}

Ptr<BuildingVisualPart> Visual(const char* name, GameObject& part, StyleType style) {
  auto go = Child(name, part);
  auto visual = go->AddComponent<BuildingVisualPart>();
  visual->visualStyleData.style = style;
  go->SetActive(false);
  return visual;
}

Ptr<BuildingPart> BuildPart(GameObject& parent, const PartRow& row, const Vector3& at, LocationKey business) {
  auto go = Child(row.id, parent, at);
  auto part = go->AddComponent<BuildingPart>();
  part->uniqueID = row.id;

  // Walked onto from the front; the area and its requirement text share the spot.
  auto areaGo = Child("SpendArea", *go, Vector3(0.0f, 0.0f, -2.0f));
  auto area = areaGo->AddComponent<Core::Businesses::SpendArea>();
  area->areaData = Ptr<Core::Businesses::SpendAreaData>(&ZooPartArea(row.id));
  area->saveData.isEnabled = true;
  area->cost.type = Infrastructure::Currencies::CurrencyType::BlueMoney;
  area->interactableArea = Zone(*areaGo, Vector3(2.5f, 1.0f, 2.5f), InteractableArea::InteractionType::InteractWhenStopped);
  areaGo->SetActive(false);
  part->spendArea = area;

  auto textGo = Child("RequirementText", *go, Vector3(0.0f, 0.0f, -2.0f));
  auto text = textGo->AddComponent<Core::Interactions::TextArea>();
  text->interactableArea = Zone(*textGo, Vector3(2.5f, 1.0f, 2.5f), InteractableArea::InteractionType::InteractWhenTriggered);
  auto marker = Child("Marker", *text->interactableArea->gameObject(), Vector3(0.0f, 2.5f, 0.0f));
  text->textMarker = marker->AddComponent<TextMarker>();
  text->textMarker->animatedObject = marker->transform();
  text->interactableArea->gameObject()->SetActive(false);
  part->textArea = text;

  auto level = std::make_shared<Core::Requirements::LevelRequirement>();
  level->requiredStars = ZooRequiredStars(business);
  part->requirements = {level};
  // The safari follows the finished zoo: the city buys the zoo businesses newest first, and takes
  // one already bought to mean the older one is bought too.
  if (business == LocationKey::Z1_Zoo_Part_2) {
    auto zoo = std::make_shared<Core::Requirements::CompleteBusinessRequirement>();
    zoo->locationKey = LocationKey::Z1_Zoo_Part_1;
    zoo->description = kZooSafariRequirementText;
    part->requirements.push_back(zoo);
  }
  part->skipTimerRequirement = Child("SkipPrice", *go)->AddComponent<Core::Requirements::CurrencyRequirement>();

  part->timerUI = TimerPanel(*go);
  part->uncompletedParts = {Visual("Construction", *go, StyleType::None)};
  part->completedParts = {Visual("Finished_Style_1", *go, StyleType::Style_1),
                          Visual("Finished_Style_2", *go, StyleType::Style_2),
                          Visual("Finished_Style_3", *go, StyleType::Style_3)};
  part->visualSelectionCamera = PartCamera("SelectionCamera", *go, 6.0f);
  part->completeBuildingCamera = PartCamera("CompleteCamera", *go, 7.0f);
  return part;
}

}  // namespace

bool IsZooBusiness(LocationKey key) { return key == LocationKey::Z1_Zoo_Part_1 || key == LocationKey::Z1_Zoo_Part_2; }

std::string ZooPartialBusinessID(LocationKey key) { return ToString(key); }

std::vector<BuildingPartData> ZooPartRows(LocationKey key) {
  std::vector<BuildingPartData> rows;
  for (const PartRow& row : Parts(key)) rows.push_back(row.data);
  return rows;
}

int ZooRequiredStars(LocationKey key) { return key == LocationKey::Z1_Zoo_Part_2 ? 25 : 16; }

Core::Businesses::SpendAreaData& ZooPartArea(const std::string& partId) {
  uint64_t price = 0;
  for (LocationKey key : {LocationKey::Z1_Zoo_Part_1, LocationKey::Z1_Zoo_Part_2})
    for (const PartRow& row : Parts(key))
      if (partId == row.id) price = row.cost;
  const std::string id = partId + "_SA";
  return ContentAssets::Current().Get<Core::Businesses::SpendAreaData>(id, [id, price](Core::Businesses::SpendAreaData& a) {
    a.uniqueID = id;
    a.openCost = price;
    a.moneyCasePercent = 0.8f;
  });
}

void AddZooParts(GameObject& root, Core::Businesses::BusinessBuilding& building, Core::Businesses::BusinessData& business) {
  building.isPartialBusiness = true;
  auto go = Child("PartialBusiness", root);
  go->SetTag(Core::BuildSystem::PartialBusinessBuilding::kTag);
  auto partial = go->AddComponent<Core::BuildSystem::PartialBusinessBuilding>();
  partial->uniqueID = ZooPartialBusinessID(business.locationKey);
  const auto rows = Parts(business.locationKey);
  // Side by side in front of the building, built left to right.
  float x = -2.5f * static_cast<float>(rows.size() - 1);
  for (const PartRow& row : rows) {
    partial->buildingParts.push_back(BuildPart(*go, row, Vector3(x, 0.0f, -2.5f), business.locationKey));
    partial->remoteData.buildingPartsData.push_back(row.data);
    x += 5.0f;
  }
  // The finished zoo shows its gate.
  auto gate = Child("Gate", *go, Vector3(0.0f, 0.0f, 0.0f));
  gate->SetActive(false);
  partial->showAfterBuild = {gate};
}

void AddZooSpendAreas(Core::Businesses::AllSpendAreaData& areas) {
  for (LocationKey key : {LocationKey::Z1_Zoo_Part_1, LocationKey::Z1_Zoo_Part_2})
    for (const PartRow& row : Parts(key)) {
      auto& area = ZooPartArea(row.id);
      areas.allSpendAreaDataMap[area.uniqueID] = Engine::Ptr<Core::Businesses::SpendAreaData>(&area);
    }
}

}  // namespace Content
