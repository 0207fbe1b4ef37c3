// The card play of the published site, when the competition's source file records it: each
// table's tricks on a board's page with the cards that cost tricks marked, and the card-play
// summary of a pair's players on its page.
#pragma once

#include "publication/DonneesSite.h"

#include <string>

namespace plio {

// Every table's play of deal `indice`; empty when the site has no review or the deal no game.
std::string JeuDesTablesHtml(const DonneesSite& site, int indice);

// The summary of the players of pair `numero`; empty when the site has no review of them.
std::string BilanJeuHtml(const DonneesSite& site, int numero);

} // namespace plio
