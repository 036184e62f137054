/*
 * Keeps a web view's requests and plays a page's life without a real browser. Init stores the
 * callbacks and enters the view in a process-wide list; LoadURL records the address and arms a
 * page, which Update then moves from started to finished, reporting through the callbacks. Pages
 * are played whether or not the view has become initialised. OnDestroy takes the view off the
 * list.
 */
#include "engine/devices/WebView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Files.h"

namespace Engine::Devices {

namespace {
struct State {
  WebViewObject::Settings settings;
  std::vector<Ptr<WebViewObject>> live;
  std::vector<std::string> loaded;
};
State& S() {
  static State s;
  return s;
}
// A callback that the host left unset is skipped.
void Call(const std::function<void(const std::string&)>& callback, const std::string& value) {
  if (callback) callback(value);
}
}  // namespace

WebViewObject::Settings& WebViewObject::settings() { return S().settings; }

void WebViewObject::Init(WebViewCallbacks callbacks, WebViewOptions options) {
  callbacks_ = std::move(callbacks);
  options_ = std::move(options);
  initCalled_ = true;
  framesSinceInit_ = 0;
  S().live.emplace_back(this);
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom, bool relative) {
  margins_ = {left, top, right, bottom, relative};
}
void WebViewObject::SetTextZoom(int percent) { textZoom_ = percent; }
void WebViewObject::SetVisibility(bool visible) { visible_ = visible; }

void WebViewObject::LoadURL(const std::string& url) {
  loadedUrls_.push_back(url);
  S().loaded.push_back(url);
  // With playPages off the address is only recorded, and the page's reports are left to the
  // caller.
  if (!settings().playPages) return;
  pageUrl_ = url;
  // Replaces a page still being played, whose remaining reports then do not come.
  pagePhase_ = 1;
}

void WebViewObject::EvaluateJS(const std::string& script) { scripts_.push_back(script); }

void WebViewObject::ReportPageStarted() { Call(callbacks_.started, pageUrl_.empty() ? std::string() : pageUrl_); }
void WebViewObject::ReportPageLoaded() { Call(callbacks_.ld, pageUrl_); }
void WebViewObject::PostMessageFromPage(const std::string& message) { Call(callbacks_.cb, message); }
void WebViewObject::ReportError(const std::string& error) { Call(callbacks_.err, error); }

void WebViewObject::Update() {
  // The counter moves only after Init. With framesToInitialize at 1, and likewise at 0, the first
  // Update after Init completes it.
  if (initCalled_ && !initialized_ && settings().framesToInitialize >= 0 &&
      ++framesSinceInit_ >= settings().framesToInitialize)
    initialized_ = true;
  if (pagePhase_ == 0) return;
  const std::string url = pageUrl_;
  if (pagePhase_ == 1) {
    // A local page must be there; the address is "file://" + path + optional query.
    static constexpr std::string_view kFile = "file://";
    if (url.rfind(kFile, 0) == 0) {
      std::string path = url.substr(kFile.size());
      path = path.substr(0, path.find('?'));
      size_t at = 0;
      while ((at = path.find("%20", at)) != std::string::npos) path.replace(at, 3, " ");
      if (!Files::Exists(path)) {
        pagePhase_ = 0;
        ReportError("net::ERR_FILE_NOT_FOUND");
        return;
      }
    }
    // The phase changes before the callback runs, so a LoadURL made inside the callback is not
    // overwritten. The same holds for the finish below.
    pagePhase_ = 2;
    ReportPageStarted();
    return;
  }
  pagePhase_ = 0;
  ReportPageLoaded();
}

void WebViewObject::OnDestroy() {
  auto& live = S().live;
  live.erase(std::remove_if(live.begin(), live.end(), [this](const Ptr<WebViewObject>& p) { return !p || p.get() == this; }),
             live.end());
}

std::vector<Ptr<WebViewObject>> WebViewObject::Live() {
  std::vector<Ptr<WebViewObject>> out;
  for (const auto& p : S().live)
    if (p) out.push_back(p);
  return out;
}

const std::vector<std::string>& WebViewObject::AllLoadedUrls() { return S().loaded; }

void WebViewObject::Reset() { S() = State{}; }

}  // namespace Engine::Devices
