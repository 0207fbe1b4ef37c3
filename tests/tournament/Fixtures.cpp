/*
 * Builds the small competitions the tests use. Tournoi makes a skeleton with two numbered, named
 * pairs per table, valid deals and the analysed state. AjouteLigne then appends one result sheet
 * to a deal and marks both of its pairs as having played it. AjouteLigne indexes pairs by number
 * and deals by index, so it needs a competition from Tournoi and numbers within its range.
 */
#include "Fixtures.h"

namespace plio::test {

Competition Tournoi(int tables, int donnes, const std::string& type)
{
    Competition c;
    c.Tournoi.TypeCompetition = type;
    c.Tournoi.NomCompetition = "Essai";
    c.Tournoi.NombreTables = tables;
    c.Tournoi.NombreDonnes = donnes;
    DimensionnePaires(c.Tournoi, tables);
    for (int p = 1; p <= 2 * tables; ++p) {
        Tpaires& paire = c.Tournoi.Paires[static_cast<std::size_t>(p)];
        paire.Numero = p;
        // The display functions show the "H$" and "F$" markers as Mr and Mme.
        paire.Joueur1 = "H$Nord" + std::to_string(p);
        paire.Joueur2 = "F$Sud" + std::to_string(p);
        // Sized donnes + 1 so deals are indexed from 1, as in the deal list below.
        paire.DonnesJouees.assign(static_cast<std::size_t>(donnes + 1), 0);
    }
    c.Donnes.resize(static_cast<std::size_t>(donnes + 1));
    for (int k = 1; k <= donnes; ++k) {
        board& b = c.Donnes[static_cast<std::size_t>(k)];
        b.Indice = k;
        b.NumeroEtui = k;
        b.Donneur = "N";
        b.Vulnerabilite = "None";
        b.DonneValide = true;
        b.FeuillesValides = true;
    }
    // The analysed state is the one FaitClassement accepts.
    c.EtatFichier = TEtatFichier::DonnesFeuillesAnalysees;
    c.FichierCharge = true;
    return c;
}

void AjouteLigne(Competition& competition, int donne, const Ligne& ligne)
{
    board& b = competition.Donnes[static_cast<std::size_t>(donne)];
    ResultsSheet f;
    f.PaireNS = ligne.ns;
    f.PaireEO = ligne.eo;
    f.Contrat = ligne.contrat;
    f.Declarant = ligne.declarant;
    f.Resultat = ligne.resultat;
    f.Entame = ligne.entame;
    f.ScoreNS = ligne.scoreNS;
    f.ScoreEO = ligne.scoreEO;
    f.PourcentNS = ligne.pourcentNS;
    f.PourcentEO = ligne.pourcentEO;
    b.Feuilles.push_back(f);
    // Kept one below the vector size, so the element at index 0 is not counted.
    b.NombreFeuilles = static_cast<int>(b.Feuilles.size()) - 1;
    for (int p : { ligne.ns, ligne.eo })
        competition.Tournoi.Paires[static_cast<std::size_t>(p)]
            .DonnesJouees[static_cast<std::size_t>(donne)]
            = 1;
}

} // namespace plio::test
