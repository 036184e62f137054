#include "sdk_extensions/CrossPromoAds/WebViewPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Files.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsLogger.h"
#include "sdk_extensions/CrossPromoAds/NativeResolution.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds {

namespace {
// The page runs in the web view: only a file below the module's folder is ever loaded.
bool IsCachedPage(const std::string& destinationUrl) {
  const std::string prefix = WebViewPlayer::kCachePrefix;
  if (destinationUrl.rfind(prefix, 0) != 0) return false;
  const size_t query = destinationUrl.find('?');
  const std::string path = destinationUrl.substr(prefix.size(), query == std::string::npos ? query : query - prefix.size());
  return Engine::Files::IsSafeRelativePath(path);
}

std::string SpacesEscaped(std::string text) {
  size_t at = 0;
  while ((at = text.find(' ', at)) != std::string::npos) {
    text.replace(at, 1, "%20");
    at += 3;
  }
  return text;
}
}  // namespace

void WebViewPlayer::Initialize() { screenHeight = static_cast<float>(NativeResolution::GetNativeScreenHeight()); }

void WebViewPlayer::Open(const std::string& destinationUrl) { StartCoroutine(OpenRoutine(destinationUrl)); }

Engine::Routine WebViewPlayer::OpenRoutine(std::string destinationUrl) {
  if (!IsCachedPage(destinationUrl)) {
    CrossPromoAdsLogger::LogError("Refusing to open a page outside the cache folder: " + destinationUrl);
    co_return;
  }
  if (!webViewObject) {
    auto go = Engine::GameObject::Create("WevViewObject");
    go->transform()->SetParent(transform()->parent(), false);
    auto view = go->AddComponent<Engine::Devices::WebViewObject>();
    webViewObject = view;
    Engine::Ptr<WebViewPlayer> self(this);
    Engine::Devices::WebViewCallbacks callbacks;
    callbacks.cb = [self](const std::string& message) {
      if (self) self->OnMessage(message);
    };
    callbacks.started = [self](const std::string&) {
      if (self) self->OnStarted.Invoke();
    };
    callbacks.ld = [view](const std::string&) {
      if (view) view->EvaluateJS("toggleSoundButton.click()");
    };
    callbacks.err = callbacks.httpErr = callbacks.hooked = callbacks.cookies = [](const std::string&) {};
    Engine::Devices::WebViewOptions options;
    options.transparent = false;
    options.zoom = true;
    options.ua = "";
    options.radius = 0;
    options.forceDarkMode = false;
    options.enableWKWebView = true;
    options.wkContentMode = 0;
    options.wkAllowsLinkPreview = true;
    options.wkAllowsBackForwardNavigationGestures = true;
    options.separated = false;
    view->Init(std::move(callbacks), options);
    while (view && !view->IsInitialized()) co_await Engine::NextFrame{};
    if (!view) co_return;
    const int top = static_cast<int>(std::trunc((1.0f - size) * screenHeight));
    view->SetMargins(0, top, 0, 0, false);
    view->SetTextZoom(100);
    view->SetVisibility(true);
  }
  if (!webViewObject) co_return;
  webViewObject->LoadURL(SpacesEscaped("file://" + Engine::Files::TemporaryCachePath() + destinationUrl));
}

void WebViewPlayer::Close() {
  if (webViewObject) {
    Engine::Object::Destroy(webViewObject->gameObject());
    webViewObject = nullptr;
  }
  OnClosed.Invoke();
}

void WebViewPlayer::OnMessage(const std::string& message) {
  if (message == kExitMessage) {
    Close();
    return;
  }
  OnClicked.Invoke(message);
}

}  // namespace Kestrow::OrvantaExternals::CrossPromoAds
