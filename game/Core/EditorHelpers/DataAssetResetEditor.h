#pragma once
// The authoring tools' button for resetting a data asset to its defaults; it does nothing while the
// game runs, and exists so authored data that refers to it keeps its meaning.

namespace Core::EditorHelpers {

class DataAssetResetEditor {};

}  // namespace Core::EditorHelpers
