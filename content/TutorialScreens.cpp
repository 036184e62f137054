#include "content/TutorialScreens.h"

#include "content/ContentAssets.h"
#include "content/UI.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialUI.h"
#include "game/Core/UI/Tutorial/BlackScreenUI.h"
#include "game/Core/UI/Tutorial/CityUI.h"
#include "game/Core/UI/Tutorial/DialogueBubbleUI.h"
#include "game/Core/UI/Tutorial/DragToMoveTutorialUI.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUI.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUIProvider.h"
#include "game/Core/UI/UIProvider/StepsTutorialUIProvider.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"
#include "game/Features/SimpleAnimation/Helpers/CanvasGroupFades.h"
#include "game/Infrastructure/Services/PathRenderer.h"

namespace Content {

namespace P = Core::UI::Providers;
using Engine::GameObject;
using Engine::UI::RectOf;

namespace {

Engine::UI::RectTransform* Stretched(GameObject& go) {
  auto* rect = RectOf(go);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  return rect;
}

Engine::Ptr<Engine::UI::RectTransform> Part(const char* name, Engine::Transform* parent, Engine::Vector2 size, bool active) {
  auto go = Engine::UI::CreateUIObject(name, parent);
  go->SetActive(active);
  auto* rect = RectOf(*go);
  rect->SetSizeDelta(size);
  return Engine::Ptr<Engine::UI::RectTransform>(rect);
}

// The window's full-screen content under its stretched root, switched off until shown.
Engine::Ptr<Engine::UI::CanvasGroup> HiddenContent(GameObject& root) {
  Stretched(root);
  auto content = Engine::UI::CreateUIObject("Content", root.transform());
  Stretched(*content);
  content->SetActive(false);
  return content->AddComponent<Engine::UI::CanvasGroup>();
}

// Hidden until its provider shows it: the dimmed background with its mask, the frame put over the
// target, the hand and the parent of an extra element, all off.
void BuildTutorialUnmaskUI(GameObject& root) {
  auto overlay = root.AddComponent<Core::UI::TutorialUnmaskUI>();
  overlay->content = HiddenContent(root);
  auto content = overlay->content->gameObject();
  Features::SimpleAnimation::Helpers::AddCanvasGroupFades(*content);
  overlay->unmaskGroup = Part("UnmaskGroup", content->transform(), {0.0f, 0.0f}, false);
  Stretched(*overlay->unmaskGroup->gameObject());
  auto background = Part("Background", overlay->unmaskGroup.get(), {0.0f, 0.0f}, true);
  Stretched(*background->gameObject());
  overlay->background = background->gameObject()->AddComponent<Engine::UI::Image>();
  overlay->background->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.9f));
  overlay->mask = Part("Mask", overlay->unmaskGroup.get(), {100.0f, 100.0f}, true)->gameObject()->AddComponent<Engine::UI::Image>();
  overlay->target = Part("Target", content->transform(), {100.0f, 100.0f}, true);
  auto hand = Part("Hand", content->transform(), {120.0f, 120.0f}, false);
  hand->gameObject()->AddComponent<Engine::UI::Image>();
  overlay->hand = hand;
  overlay->extraPrefabParent = Part("Extra", content->transform(), {0.0f, 0.0f}, false);
}

// A row of cards over an information line, faded out until shown; the window holds input and
// interstitials back itself while it has its turn.
void BuildStepsTutorialUI(GameObject& root) {
  auto window = root.AddComponent<Core::UI::StepsTutorialUI>();
  window->content = HiddenContent(root);
  window->content->SetAlpha(0.0f);
  window->content->SetInteractable(false);
  auto content = window->content->gameObject();
  content->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.8f));
  content->AddComponent<Engine::UI::VerticalLayoutGroup>();
  auto cards = Part("Cards", content->transform(), {1000.0f, 900.0f}, true);
  cards->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  window->cardParrent = Engine::Ptr<Engine::Transform>(cards.get());
  window->downInfoParrent = Engine::Ptr<Engine::Transform>(Part("DownInfo", content->transform(), {1000.0f, 200.0f}, true).get());
  window->config.disablePlayerInput = true;
  window->config.disableInterstitial = true;
}

// A hand that slides over the joystick area, left, right and back; it blocks nothing, since the
// player is meant to drag under it.
void BuildDragToMoveTutorialUI(GameObject& root) {
  auto hint = root.AddComponent<Core::TaskSystem::DragToMoveTutorialUI>();
  hint->content = HiddenContent(root);
  auto content = hint->content->gameObject();
  auto hand = Part("Hand", content->transform(), {160.0f, 160.0f}, true);
  hand->gameObject()->AddComponent<Engine::UI::Image>();
  hint->tutorialHand = Engine::Ptr<Engine::Transform>(hand.get());
  int index = 0;
  for (const Engine::Vector2 at : {Engine::Vector2(0.0f, 300.0f), Engine::Vector2(-200.0f, 400.0f), Engine::Vector2(200.0f, 400.0f),
                                   Engine::Vector2(0.0f, 300.0f)}) {
    auto point = Part(index++ == 0 ? "Point_Start" : "Point", content->transform(), {10.0f, 10.0f}, true);
    point->SetAnchorMin({0.5f, 0.0f});
    point->SetAnchorMax({0.5f, 0.0f});
    point->SetAnchoredPosition(at);
    hint->movePoints.push_back(Engine::Ptr<Engine::Transform>(point.get()));
  }
  hint->moveSpeed = 400.0f;
  hint->loopType = Engine::Tweening::LoopType::Restart;
  hint->fadeTime = 0.3f;
  hint->config = {};
}

std::shared_ptr<const Engine::UI::FontAsset> BubbleFont() {
  return Engine::Assets::Resources::Load<const Engine::UI::FontAsset>("Fonts/Latin");
}

// Black over the whole screen, shown opaque and faded out; the HUD hides behind it.
void BuildBlackScreenUI(GameObject& root) {
  auto cover = root.AddComponent<Core::UI::BlackScreenUI>();
  cover->content = HiddenContent(root);
  cover->content->gameObject()->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
  // Its configuration blocks nothing: the bus's arrival holds the hero's input by itself.
  cover->fadeTime = 0.5f;
}

// The city's title across the upper screen, typed in, held and faded out; it blocks nothing.
void BuildCityUI(GameObject& root) {
  auto title = root.AddComponent<Core::UI::CityUI>();
  title->content = HiddenContent(root);
  auto content = title->content->gameObject();
  title->text = LocalizedLabel("Title", content->transform(), "tutorial_city_title", "Welcome to the city!");
  auto* rect = RectOf(*title->text->gameObject());
  rect->SetAnchorMin({0.0f, 0.7f});
  rect->SetAnchorMax({1.0f, 0.85f});
  rect->SetSizeDelta({0.0f, 0.0f});
}

// The speech bubble: a text over its target, typed out, held and shrunk away.
void BuildDialogueBubbleUI(GameObject& root) {
  auto bubble = root.AddComponent<DialogueBubbleUI>();
  auto content = Engine::UI::CreateUIObject("Content", root.transform());
  content->SetActive(false);
  bubble->content = Engine::Ptr<Engine::Transform>(content->transform());
  auto text = Engine::UI::CreateUIObject("Text", content->transform());
  RectOf(*text)->SetSizeDelta({400.0f, 120.0f});
  bubble->dialogueText = text->AddComponent<Engine::UI::Text>();
  if (auto font = BubbleFont()) {
    bubble->dialogueText->SetFont(font);
    bubble->dialogueText->SetFontSharedMaterial(font->material);
  }
}

// The guide line: a flat, half-metre wide strip on the ground.
void BuildGuideLine(GameObject& root) {
  auto line = root.AddComponent<Engine::LineRenderer>();
  line->startWidth = 0.5f;
  line->endWidth = 0.5f;
  line->startColor = Engine::Color(1.0f, 1.0f, 1.0f, 0.9f);
  line->endColor = Engine::Color(1.0f, 1.0f, 1.0f, 0.9f);
}

}  // namespace

void FillTutorialUnmaskUIProvider(P::TutorialUnmaskUIProvider& provider) {
  provider.generalOrder = 8;
  provider.prefab = Engine::UI::UITemplate(kTutorialUnmaskUITemplate, BuildTutorialUnmaskUI);
}

Engine::Ptr<Engine::DataAsset> TutorialUnmaskUIProviderAsset() {
  return Engine::Ptr<Engine::DataAsset>(
      &ContentAssets::Current().Get<P::TutorialUnmaskUIProvider>("TutorialUnmaskUIProvider", FillTutorialUnmaskUIProvider));
}

Engine::Template TutorialMarkerTemplate() {
  return Engine::Template(kTutorialMarkerTemplate, [](Engine::GameObject& root) { root.AddComponent<Engine::ParticleSystem>(); });
}

Infrastructure::Services::PathRenderer& PathRendererAsset() {
  return ContentAssets::Current().Get<Infrastructure::Services::PathRenderer>(
      "PathRenderer", [](Infrastructure::Services::PathRenderer& renderer) {
        renderer.lineRenderPrefab = Engine::Template(kGuideLineTemplate, BuildGuideLine);
      });
}

Engine::Ptr<Engine::DataAsset> TutorialUIProviderAsset() {
  return Engine::Ptr<Engine::DataAsset>(
      &ContentAssets::Current().Get<P::TutorialUIProvider>("TutorialUIProvider", [](P::TutorialUIProvider& provider) {
        provider.dragToMoveTutorialUIPrefab = Engine::UI::UITemplate(kDragToMoveTutorialUITemplate, BuildDragToMoveTutorialUI);
        provider.blackScreenUIPrefab = Engine::UI::UITemplate(kBlackScreenUITemplate, BuildBlackScreenUI);
        provider.cityUIPrefab = Engine::UI::UITemplate(kCityUITemplate, BuildCityUI);
        provider.dialogueBubbleUIPrefab = Engine::UI::UITemplate(kDialogueBubbleUITemplate, BuildDialogueBubbleUI);
        // The bubble's text font and material, for phrases resolved before a bubble exists.
        if (auto font = BubbleFont()) {
          provider.textFont = font;
          provider.textMaterial = font->material;
        }
      }));
}

Engine::Ptr<Engine::DataAsset> StepsTutorialUIProviderAsset() {
  return Engine::Ptr<Engine::DataAsset>(&ContentAssets::Current().Get<P::StepsTutorialUIProvider>(
      "StepsTutorialUIProvider", [](P::StepsTutorialUIProvider& provider) {
        provider.stepsTutorialUIProviderPrefab = Engine::UI::UITemplate(kStepsTutorialUITemplate, BuildStepsTutorialUI);
      }));
}

}  // namespace Content
