#pragma once

#include <CLI/CLI.hpp>

// `import SRC OUT`: another program's results file written as a competition file of the program.
void EnregistreCommandeImport(CLI::App& app);
