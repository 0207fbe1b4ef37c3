// Where the desktop program keeps its user's data, found the same way from the command line.
#pragma once

#include <filesystem>
#include <string>

// <"appdata" (or "APPDATA")>/Plioscope; without either, the platform's per-user data folder
// ($XDG_DATA_HOME, else ~/.local/share) as the desktop program uses it.
std::filesystem::path RepertoireDonneesProgramme();

// The program's language file's language ("french" or "anglais"); empty when there is none.
std::string LangueDuProgramme();
