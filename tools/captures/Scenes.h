// What the screenshot tool renders besides every window in its first state: windows in the
// states worth looking at, each subsystem listing its own scenes in its own file.
#pragma once

#include "app/Demarrage.h"

#include <functional>
#include <string>
#include <vector>

namespace plio::captures {

// One screen size and language of the run: the program started on a fresh data folder.
struct Prise {
    Contexte& contexte;
    Programme& programme;
    std::string langue; // "french" or "anglais"
    std::string fichier; // the competition file given on the command line, or empty
    // Saves a picture of the window, named <width>x<height>_<language>_<form><suffix>.png.
    std::function<void(Fenetre& fenetre, const std::string& suffixe)> enregistre;
    // Lets the pending events run for a while (folder trees, layouts are made in the background).
    std::function<void(int ms)> attend;
};

using Scene = std::function<void(Prise&)>;

std::vector<Scene> ScenesCoquille(); // shell: title window, chooser, feedback
std::vector<Scene> ScenesSaisie(); // entry windows
std::vector<Scene> ScenesTournoi(); // tournament analysis windows
std::vector<Scene> ScenesAnalyseDonne(); // deal analysis windows
std::vector<Scene> ScenesMail(); // mail windows

} // namespace plio::captures
