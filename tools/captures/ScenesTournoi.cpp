#include "Scenes.h"

namespace plio::captures {

// The tournament windows in the states worth looking at.
std::vector<Scene> ScenesTournoi()
{
    return {};
}

} // namespace plio::captures
