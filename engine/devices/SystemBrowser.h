#pragma once
// The system browser, simulated: every address it is asked to open is recorded, with whether it
// opened. Tests and the runner can tell it to fail, as a phone without a browser would.
#include <string>
#include <vector>

namespace Engine::Devices {

class SystemBrowser {
 public:
  struct Request {
    std::string url;
    bool opened = false;
  };

  // Hands the address to the browser; false when it could not be opened.
  static bool OpenURL(const std::string& url);

  // Every request in order, and the addresses that did open.
  static const std::vector<Request>& requests();
  static std::vector<std::string> openedUrls();

  // While failing, nothing opens (the requests are still recorded).
  static void SetFailing(bool failing);
  static bool failing();

  static void Reset();
};

}  // namespace Engine::Devices
