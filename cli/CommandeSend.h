#pragma once

#include <CLI/CLI.hpp>

// `send FILE (--to ADDRESSES | --list NAME) [--ca-file PEM]`: sends a competition file by mail
// with the program's sender settings, as the sending window does.
void EnregistreCommandeSend(CLI::App& app);
