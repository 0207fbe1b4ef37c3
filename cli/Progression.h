// The progress of the command line's long work (solving a competition's deals): deals done out of
// all, the time spent and the time left, redrawn in place on standard error when it is a
// terminal. Nothing is shown otherwise, so that scripts and logs get the command's output only.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <string>

// A progress callback for the analysis of deals, in the language given ("french" or "anglais"):
// empty when standard error is no terminal.
std::function<void(int, int)> ProgressionSurLeTerminal(const std::string& langue);

// The machine's cores, the default number of solver threads.
int TousLesCoeurs();

// --jobs N: worker threads, one solver each (their number stays as it is unless given).
void AjouteOptionTaches(CLI::App& commande, int& taches);
