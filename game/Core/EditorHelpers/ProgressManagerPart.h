#pragma once
// A node placeholder of the progress node graph; kept so authored graphs that hold it still load.

class ProgressManagerPart {};
