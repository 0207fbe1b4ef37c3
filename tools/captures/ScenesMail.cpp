#include "Scenes.h"

namespace plio::captures {

// The mail windows in the states worth looking at.
std::vector<Scene> ScenesMail()
{
    return {};
}

} // namespace plio::captures
