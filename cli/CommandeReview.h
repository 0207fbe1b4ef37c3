#pragma once

#include <CLI/CLI.hpp>

// `review FILE [--player NAME | --pair N] [--lang fr|en] [--json] [--jobs N]`: every card of a
// session's play records judged, and what each player lost in play, in defence and on lead.
void EnregistreCommandeReview(CLI::App& app);
