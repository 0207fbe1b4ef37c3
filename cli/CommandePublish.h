#pragma once

#include <CLI/CLI.hpp>

// `publish FILE OUTDIR`: an analysed competition as a static web site.
void EnregistreCommandePublish(CLI::App& app);
