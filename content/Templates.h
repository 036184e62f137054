#pragma once

namespace Content {

// The player and the camera target.
void RegisterTemplates();

}  // namespace Content
