#pragma once

#include <CLI/CLI.hpp>

// `judge DEAL STRAIN DECLARER [CARD ...] [--json]` and `judge --pbn FILE [--board N] [--json]`:
// the double-dummy judgement of a card play.
void EnregistreCommandeJudge(CLI::App& app);
