#include "Scenes.h"

namespace plio::captures {

// The entry windows in the states worth looking at.
std::vector<Scene> ScenesSaisie()
{
    return {};
}

} // namespace plio::captures
