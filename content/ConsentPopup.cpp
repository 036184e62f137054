/*
 * Builds the consent popup in code and registers it as a template under GdprPopup::kResourceName.
 * BuildConsentPopup puts the canvas and the GdprPopup component on the root, then has Window make
 * four variants, accept or close in release or test wording, and stores each in a field of the
 * popup. The root and the windows all end up inactive, so nothing is seen until both the root and
 * one window are switched on.
 */
#include "content/ConsentPopup.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "sdk/GDPR/GdprPopup.h"

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Ptr;

// Drawn over every game window and the loading screen.
constexpr int kPopupSortingOrder = 30000;

// The size delta is measured against the anchor span, so anchors at the parent's corners with a
// zero delta make the rect exactly as large as its parent.
void Stretch(GameObject& go) {
  auto* rect = Engine::UI::RectOf(go);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
}

// If the font does not load, the text is still set and only the font and its matching material are
// skipped.
void Label(const char* name, GameObject& parent, const char* text, float y) {
  auto go = Engine::UI::CreateUIObject(name, parent.transform());
  go->transform()->SetLocalPosition(Engine::Vector3(0.0f, y, 0.0f));
  Engine::UI::RectOf(*go)->SetSizeDelta({700.0f, 80.0f});
  auto label = go->AddComponent<Engine::UI::Text>();
  label->SetText(text);
  if (auto font = Engine::Assets::Resources::Load<const Engine::UI::FontAsset>("Fonts/Latin")) {
    label->SetFont(font);
    label->SetFontSharedMaterial(font->material);
  }
}

Ptr<Engine::UI::Button> PopupButton(const char* name, GameObject& parent, const char* text, float x, float y) {
  auto go = Engine::UI::CreateUIObject(name, parent.transform());
  go->transform()->SetLocalPosition(Engine::Vector3(x, y, 0.0f));
  Engine::UI::RectOf(*go)->SetSizeDelta({320.0f, 110.0f});
  go->AddComponent<Engine::UI::Image>();
  Label("Text", *go, text, 0.0f);
  return go->AddComponent<Engine::UI::Button>();
}

// One window: the title, the two link buttons and either accept or close.
Ptr<GameObject> Window(const char* name, GameObject& root, GdprPopup& popup, bool withAccept, bool release) {
  auto window = Engine::UI::CreateUIObject(name, root.transform());
  Engine::UI::RectOf(*window)->SetSizeDelta({800.0f, 900.0f});
  window->AddComponent<Engine::UI::Image>();
  Label("Title", *window, release ? "Your privacy" : "Your privacy (test)", 350.0f);
  // The two link buttons are 320 wide and centred at -200 and 200, so they cover -360 to -40 and
  // 40 to 360, inside the 800 wide window.
  PopupButton("TermsOfUse", *window, "Terms of use", -200.0f, 0.0f)->onClick.AddListener([] {
    GdprPopup::OpenURL(GdprPopup::kTermOfUseKey);
  });
  PopupButton("PrivacyPolicy", *window, "Privacy policy", 200.0f, 0.0f)->onClick.AddListener([] {
    GdprPopup::OpenURL(GdprPopup::kPrivacyPolicyKey);
  });
  // The click listeners outlive this call, so they capture this handle by value and test it on
  // each click instead of holding the reference parameter.
  Ptr<GdprPopup> self(&popup);
  if (withAccept) {
    PopupButton("Accept", *window, "Accept", 0.0f, -300.0f)->onClick.AddListener([self] {
      if (self) self->ClickAccept();
    });
  } else {
    // Consent was given before: the window only goes away.
    PopupButton("Close", *window, "Close", 0.0f, -300.0f)->onClick.AddListener([self] {
      // The popup component sits on the root, so this turns off the whole canvas and leaves the
      // window's own active flag as it was.
      if (self) self->gameObject()->SetActive(false);
    });
  }
  window->SetActive(false);
  return window;
}

void BuildConsentPopup(GameObject& root) {
  auto canvas = root.AddComponent<Engine::UI::Canvas>();
  root.AddComponent<Engine::UI::CanvasScaler>();
  root.AddComponent<Engine::UI::GraphicRaycaster>();
  canvas->SetSortingOrder(kPopupSortingOrder);
  Stretch(root);
  // Added before the windows, because their buttons need the popup to call back into.
  auto popup = root.AddComponent<GdprPopup>();
  popup->releaseWindowWithAccept = Window("ReleaseWindowWithAccept", root, *popup, true, true);
  popup->releaseWindowWithClose = Window("ReleaseWindowWithClose", root, *popup, false, true);
  popup->testWindowWithAccept = Window("TestWindowWithAccept", root, *popup, true, false);
  popup->testWindowWithClose = Window("TestWindowWithClose", root, *popup, false, false);
  // Shown only when asked for.
  root.SetActive(false);
}

}  // namespace

void RegisterConsentPopup() {
  Engine::Assets::Resources::Register<const Engine::Template>(
      GdprPopup::kResourceName,
      std::make_shared<const Engine::Template>(Engine::UI::UITemplate(GdprPopup::kResourceName, BuildConsentPopup)));
}

}  // namespace Content
