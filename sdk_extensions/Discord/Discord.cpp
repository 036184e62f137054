/*
 * Forwards the facade's calls to the manager; Show without an argument passes false, which the
 * manager maps to the undelayed window.
 */
#include "sdk_extensions/Discord/Discord.h"

#include "sdk_extensions/Discord/DiscordManager.h"

namespace Kestrow::OrvantaExternals::Discord {

void Discord::Initialize() { DiscordManager::Init(); }
void Discord::Show() { DiscordManager::Show(false); }
void Discord::Show(bool showImmediately) { DiscordManager::Show(showImmediately); }

}  // namespace Kestrow::OrvantaExternals::Discord
