#pragma once
// The main road's scene loads, measured in a process of their own.

#include <string>
#include <vector>

namespace vellmark::bench {

struct SceneLoad {
    std::string scene;
    double loadMs = -1, afterMs = -1;
};

/// Runs as the child: walks the road and prints a line a scene.
int WalkRoad();

/// Runs this program as that child; false if it did not finish.
bool MeasureRoad(std::vector<SceneLoad>& out);

}  // namespace vellmark::bench
