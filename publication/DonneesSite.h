// What every page of a published site is made from: the competition and the figures of its
// ranking and quality of play, computed once for the whole site.
#pragma once

#include "model/VariablesGlobales.h"
#include "review/BilanJoueurs.h"
#include "review/RevueSession.h"
#include "tournament/Classement.h"
#include "tournament/Qualite.h"

#include <string>
#include <string_view>
#include <vector>

namespace plio {

struct DonneesSite {
    const Competition& competition;
    std::string langue; // "french" or "anglais"
    std::vector<Tclassemt> classement; // in display order
    std::vector<Tqualite> qualites; // indexed like Paires
    // The card play of the competition's source file, when it records one; null otherwise.
    const RevueSession* revue = nullptr;
    std::vector<BilanJoueur> bilansJeu; // its players' summaries
};

// The figures of an analysed competition (file state "DFA").
DonneesSite PrepareDonneesSite(
    const Competition& competition, std::string_view langue, const RevueSession* revue = nullptr);

// The pairs (or teams) that have a page: every slot with a number, in Paires order.
std::vector<int> PairesPubliees(const Ttournoi& tournoi);

} // namespace plio
