#include "Scenes.h"

namespace plio::captures {

// The deal analysis windows in the states worth looking at.
std::vector<Scene> ScenesAnalyseDonne()
{
    return {};
}

} // namespace plio::captures
