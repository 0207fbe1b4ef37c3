#pragma once

#include <CLI/CLI.hpp>

// `new FOLDER --kind TPP|MPQ --tables N --deals N [--name S] [--place S] [--date S]
// (--random [--seed K] | --deals-from FILE.pbn)`: a new competition file, as the creation window
// and its creating sequence make it.
void EnregistreCommandeNew(CLI::App& app);
