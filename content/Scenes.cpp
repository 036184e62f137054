/*
 * Builds the first scene and the boot scene in code and registers their builders together with the
 * city's. The first scene holds a single bootstrap object. The boot scene puts up the cameras,
 * then one canvas shared by the loading screen, splash screen, UI root and stars counter, then an
 * entry point with its initialization queue. The game loader comes last, because its fields take
 * the screens and the entry point made before it.
 */
#include "content/Scenes.h"

#include "content/City.h"
#include "content/Content.h"
#include "content/Progression.h"
#include "content/Services.h"
#include "content/UI.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Scene.h"
#include "engine/ui/UI.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/BriskenExtensions/AdaptivePerfomance/AdaptivePerformanceController.h"
#include "game/Infrastructure/EntryPoint/Bootstrap.h"
#include "game/Infrastructure/EntryPoint/GameLoader.h"
#include "game/Infrastructure/EntryPoint/SceneEntryPoint.h"
#include "game/Infrastructure/Services/LoadingScreen.h"
#include "game/Infrastructure/Services/SplashScreen.h"

namespace Content {

namespace Svc = Infrastructure::Services;
using Engine::GameObject;
using Engine::Ptr;

namespace {

template <class T>
Ptr<T> UIChild(const std::string& name, GameObject& parent) {
  auto go = Engine::UI::CreateUIObject(name, parent.transform());
  return go->AddComponent<T>();
}

void BuildFirstScene(Engine::Scene) {
  // The SDK has started by itself as the application loaded; the first scene only loads "Boot".
  GameObject::Create("Bootstrap")->AddComponent<Infrastructure::Bootstrap>();
}

Ptr<Svc::LoadingScreen> BuildLoadingScreen(GameObject& canvas) {
  auto root = Engine::UI::CreateUIObject("LoadingScreen", canvas.transform());
  auto screen = root->AddComponent<Svc::LoadingScreen>();
  // The group sits on the screen's own object, so it covers the picture, slider and texts added
  // below as children.
  screen->content = root->AddComponent<Engine::UI::CanvasGroup>();
  screen->locationSplash = UIChild<Engine::UI::Image>("LocationSplash", *root);
  screen->slider = UIChild<Engine::UI::Slider>("ProgressSlider", *root);
  screen->downloadText = UIChild<Engine::UI::Text>("DownloadText", *root);
  screen->loadingText = UIChild<Engine::UI::Text>("LoadingText", *root);
  screen->loadingTextShadow = UIChild<Engine::UI::Text>("LoadingTextShadow", *root);
  screen->locationNameText = UIChild<Engine::UI::Text>("LocationName", *root);
  return screen;
}

// Two nested groups let the logos fade on their own while the outer one governs the whole content.
Ptr<Svc::SplashScreen> BuildSplashScreen(GameObject& canvas) {
  auto root = Engine::UI::CreateUIObject("SplashScreen", canvas.transform());
  auto splash = root->AddComponent<Svc::SplashScreen>();
  auto content = Engine::UI::CreateUIObject("Content", root->transform());
  splash->content = content->AddComponent<Engine::UI::CanvasGroup>();
  auto logos = Engine::UI::CreateUIObject("Logos", content->transform());
  splash->logos = logos->AddComponent<Engine::UI::CanvasGroup>();
  logos->AddComponent<Engine::UI::Image>();
  // Hidden until shown. The SplashScreen component is on the parent, which is left active, so it
  // can still switch this child on.
  content->SetActive(false);
  return splash;
}

// The camera and the virtual camera start with the same position and orthographic size, so the
// view does not jump when the brain applies the virtual one; change the numbers in both. An offset
// of 20 up and 20 back puts the camera about 28.3 units from its target, on a 45 degree line.
void BuildCameras() {
  auto mainCamera = GameObject::Create("Main Camera");
  mainCamera->SetTag("MainCamera");
  mainCamera->transform()->SetPosition(Engine::Vector3(0.0f, 20.0f, -20.0f));
  auto camera = mainCamera->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 9.0f;
  mainCamera->AddComponent<Engine::CameraBrain>();
  auto defaultCamera = GameObject::Create("CM Default Camera");
  auto vcam = defaultCamera->AddComponent<Engine::VirtualCamera>();
  vcam->priority = 10;
  vcam->body = Engine::CameraBodyMode::Transposer;
  vcam->transposer.followOffset = Engine::Vector3(0.0f, 20.0f, -20.0f);
  vcam->lens.orthographicSize = 9.0f;
  defaultCamera->transform()->SetPosition(Engine::Vector3(0.0f, 20.0f, -20.0f));
}

Ptr<GameObject> BuildGraphicsPresets() {
  auto go = GameObject::Create("AdaptivePerformance");
  auto controller = go->AddComponent<AdaptivePerformance::AdaptivePerformanceController>();
  controller->targetFPS = 30;
  // Values go in by position, so the preset's field order matters. Ultra and high differ just in
  // the second value (3 against 2); the third first drops at medium, to 0.85, then at low, to 0.7.
  controller->ultraQualityPreset = {true, 3, 1.0f, {}};
  controller->highQualityPreset = {true, 2, 1.0f, {}};
  controller->mediumQualityPreset = {true, 1, 0.85f, {}};
  controller->lowQualityPreset = {true, 0, 0.7f, {}};
  controller->checkFPSPause = {10, 20, 30};
  return go;
}

void BuildBootScene(Engine::Scene) {
  BuildCameras();
  auto canvas = Engine::UI::CreateCanvas("Canvas", 100);
  Engine::UI::CreateEventSystem();
  auto loadingScreen = BuildLoadingScreen(*canvas->gameObject());
  auto splashScreen = BuildSplashScreen(*canvas->gameObject());
  // Windows created later are layered under this root by draw order.
  auto uiRoot = Engine::UI::CreateUIObject("UIRoot", canvas->transform());
  auto* uiRootRect = Engine::UI::RectOf(*uiRoot);
  uiRootRect->SetAnchorMin({0.0f, 0.0f});
  uiRootRect->SetAnchorMax({1.0f, 1.0f});
  uiRootRect->SetSizeDelta({0.0f, 0.0f});
  uiRoot->AddComponent<Core::UI::UIRoot>();
  BuildStarsCounter(*canvas->transform());

  // Driven by the loading state: its awake pass after the boot queue, its start pass after the
  // main queue.
  auto entry = GameObject::Create("SceneEntryPoint");
  auto entryPoint = entry->AddComponent<Infrastructure::SceneEntryPoint>();
  entryPoint->manualInvoke = true;
  entryPoint->initializationQueue = entry->AddComponent<Infrastructure::InitializationQueue>();
  entryPoint->initializationQueue->manualAwakeOwnersEditor = {uiRoot};
  // The presets' object is created right here and waits for the start pass, whereas the UI root
  // belongs to the earlier awake pass.
  entryPoint->initializationQueue->manualStartOwnersEditor = {BuildGraphicsPresets()};
  // The HUD, its counters and the popup chain live for the run, under the root.
  for (const auto& provider : BootUIProviders()) {
    entryPoint->initializationQueue->manualAwakeScriptableOwnersEditor.push_back(provider);
    // Each provider joins the awake list, but the cast admits just those with a manual start to
    // the second one. For A, B and C where B has none, awake gets A, B, C and start gets A, C, in
    // the same order.
    if (dynamic_cast<Infrastructure::IManualStartOwner*>(provider.get()))
      entryPoint->initializationQueue->manualStartScriptableOwnersEditor.push_back(provider);
  }

  auto loaderObject = GameObject::Create("GameLoader");
  auto loader = loaderObject->AddComponent<Infrastructure::GameLoader>();
  loader->serviceLocator = Ptr<Svc::ServiceLocator>(&ServiceLocatorAsset());
  loader->sceneLoader = Ptr<Svc::SceneLoader>(&SceneLoaderAsset());
  loader->loadingScreen = loadingScreen;
  loader->sceneEntryPoint = entryPoint;
  loader->splashScreen = splashScreen;
}

}  // namespace

// Passes the builders uncalled, paired with scene names; a scene has to be registered before it is
// loaded by name.
void RegisterScenes() {
  Engine::SceneManager::Register(kFirstScene, BuildFirstScene);
  Engine::SceneManager::Register(kBootScene, BuildBootScene);
  Engine::SceneManager::Register(kCityScene, BuildCityScene);
}

}  // namespace Content
