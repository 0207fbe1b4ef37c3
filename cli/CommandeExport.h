#pragma once

#include <CLI/CLI.hpp>

// `export FILE OUT`: a competition written as a standard PBN results file.
void EnregistreCommandeExport(CLI::App& app);
