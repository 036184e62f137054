#pragma once
// The platform's web view with a script bridge, simulated: a component on a scene object that
// records what it was asked (its options, margins, text zoom, visibility, the addresses it loaded,
// the scripts it ran) and plays the page's side as tests and the runner steer it: the page starts
// and finishes loading, posts messages to the host, fails. By default it reports itself
// initialised one frame after Init, and a loaded "file://" page that exists starts in the next
// frame and finishes loading in the frame after; a missing one reports an error.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine::Devices {

struct WebViewOptions {
  bool transparent = false;
  bool zoom = true;
  // Empty: the platform's default user agent.
  std::string ua;
  int radius = 0;
  bool forceDarkMode = false;
  // Read only by the other phone platform's web view.
  bool enableWKWebView = true;
  int wkContentMode = 0;
  bool wkAllowsLinkPreview = true;
  bool wkAllowsBackForwardNavigationGestures = true;
  bool separated = false;
};

struct WebViewCallbacks {
  std::function<void(const std::string&)> cb;        // a message posted by the page
  std::function<void(const std::string&)> err;       // a load error
  std::function<void(const std::string&)> httpErr;   // an HTTP error status
  std::function<void(const std::string&)> started;   // a page started loading
  std::function<void(const std::string&)> hooked;    // a hooked address was asked for
  std::function<void(const std::string&)> cookies;   // the page's cookies
  std::function<void(const std::string&)> ld;        // a page finished loading
};

struct WebViewMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool relative = false;
  bool operator==(const WebViewMargins&) const = default;
};

class WebViewObject : public Component {
 public:
  struct Settings {
    // Frames from Init to the report that the view is initialised; negative: never.
    int framesToInitialize = 1;
    // Loaded pages play their start and load reports on their own (see the header comment).
    bool playPages = true;
  };
  static Settings& settings();

  void Init(WebViewCallbacks callbacks, WebViewOptions options);
  bool IsInitialized() const { return initialized_; }
  void SetMargins(int left, int top, int right, int bottom, bool relative = false);
  void SetTextZoom(int percent);
  void SetVisibility(bool visible);
  bool GetVisibility() const { return visible_; }
  void LoadURL(const std::string& url);
  void EvaluateJS(const std::string& script);

  // What the view was asked.
  bool initCalled() const { return initCalled_; }
  const WebViewOptions& options() const { return options_; }
  const WebViewMargins& margins() const { return margins_; }
  int textZoom() const { return textZoom_; }
  const std::vector<std::string>& loadedUrls() const { return loadedUrls_; }
  const std::vector<std::string>& scripts() const { return scripts_; }

  // The page's side.
  void ReportPageStarted();
  void ReportPageLoaded();
  void PostMessageFromPage(const std::string& message);
  void ReportError(const std::string& error);

  // Every live web view of the process, oldest first.
  static std::vector<Ptr<WebViewObject>> Live();
  // Every address any web view loaded since the last reset.
  static const std::vector<std::string>& AllLoadedUrls();
  static void Reset();

  void Update() override;
  void OnDestroy() override;

 private:
  WebViewCallbacks callbacks_;
  WebViewOptions options_;
  WebViewMargins margins_;
  bool initCalled_ = false;
  bool initialized_ = false;
  int framesSinceInit_ = 0;
  int textZoom_ = 100;
  bool visible_ = false;
  std::vector<std::string> loadedUrls_;
  std::vector<std::string> scripts_;
  // The page being played: 0 nothing, 1 to start, 2 to finish loading.
  int pagePhase_ = 0;
  std::string pageUrl_;
};

}  // namespace Engine::Devices
