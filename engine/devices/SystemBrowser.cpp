/*
 * Records each address it is asked to open in one process-wide list and reports failure while the
 * failing switch is set.
 */
#include "engine/devices/SystemBrowser.h"

#include "engine/core/Log.h"

namespace Engine::Devices {

namespace {
struct State {
  std::vector<SystemBrowser::Request> requests;
  bool failing = false;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

bool SystemBrowser::OpenURL(const std::string& url) {
  // Read once, so the recorded request, the warning and the result agree.
  const bool opened = !S().failing;
  S().requests.push_back({url, opened});
  if (!opened) Log::Warning("The system browser could not open the address.");
  return opened;
}

const std::vector<SystemBrowser::Request>& SystemBrowser::requests() { return S().requests; }

std::vector<std::string> SystemBrowser::openedUrls() {
  std::vector<std::string> out;
  for (const Request& r : S().requests)
    if (r.opened) out.push_back(r.url);
  return out;
}

void SystemBrowser::SetFailing(bool failing) { S().failing = failing; }
bool SystemBrowser::failing() { return S().failing; }
// Also turns the failing switch off again.
void SystemBrowser::Reset() { S() = State{}; }

}  // namespace Engine::Devices
