#pragma once
// The authoring view of ProgressManagerPart; kept so authored graphs that hold it still load.

class ProgressManagerPartView {};
