#pragma once
// Marks a number field that the inspector shows in the big-number format the game uses for
// money. Nothing reads it while the game runs.

namespace Core {

struct FormatLikeBigNumberAttribute {};

}  // namespace Core
