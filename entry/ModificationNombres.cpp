#include "entry/ModificationNombres.h"

#include "competition/CreationCompetition.h"
#include "model/Legendes.h"
#include "model/Textes.h"

#include <algorithm>

namespace plio {

namespace {

constexpr Legende InviteNumero { "Nouveau numéro de la donne", "New number of the deal" };
constexpr Legende TitreDonnes { "Nombre de donnes", "Number of deals" };
constexpr Legende InviteDonnes { "Nouveau nombre de donnes", "New number of deals" };
constexpr Legende TitrePaires { " Nombre de paires EO", " Number of EW paires EO" };
constexpr Legende InvitePaires { "Nouveau nombre de paires EO", "New number of pairs EW" };
constexpr Legende InviteTables { "Combien de tables jouent la donne ",
    "How many tables do play the deal " };

// Pair numbers stay below 1000: two per table.
constexpr int PlusDeTables = 499;
constexpr int PlusDeDonnes = 5000;

void LignesDeTables(board& donne, int n)
{
    const int avant = donne.NombreFeuilles;
    donne.Feuilles.resize(static_cast<std::size_t>(std::max(n, avant)) + 1);
    for (int i = avant + 1; i <= n; ++i)
        donne.Feuilles[static_cast<std::size_t>(i)] = ResultsSheet {};
    donne.Feuilles.resize(static_cast<std::size_t>(n) + 1);
    donne.NombreFeuilles = n;
}

} // namespace

void DimensionneDonnes(Competition& competition, int n)
{
    const int avant = static_cast<int>(competition.Donnes.size()) - 1;
    competition.Donnes.resize(static_cast<std::size_t>(n) + 1);
    const int tables = competition.Tournoi.NombreTables;
    for (int k = avant + 1; k <= n; ++k) {
        board& donne = competition.Donnes[static_cast<std::size_t>(k)];
        donne.Indice = k;
        donne.NombreFeuilles = tables;
        donne.Feuilles.assign(static_cast<std::size_t>(tables) + 1, ResultsSheet {});
    }
    competition.Tournoi.NombreDonnes = n;
}

void ModifieNombres(Competition& competition, Dialogues& dialogues, std::string_view langue)
{
    Ttournoi& t = competition.Tournoi;
    const auto demande = [&](std::string titre, std::string invite, int actuel) {
        return dialogues.SaisieEntier(titre, invite, actuel).value_or(actuel);
    };
    const auto refuse = [&] { dialogues.AfficheMessage(Message(11, langue)); };
    const auto courante
        = [&]() -> board& { return competition.Donnes[static_cast<std::size_t>(t.DonneCourante)]; };

    const int numero = demande(LegendesCommunes::DonneCourante.Texte(langue),
        InviteNumero.Texte(langue), courante().NumeroEtui);
    if (numero != courante().NumeroEtui) {
        if (numero < 0) return refuse();
        courante().NumeroEtui = numero;
    }

    const int donnes
        = demande(TitreDonnes.Texte(langue), InviteDonnes.Texte(langue), t.NombreDonnes);
    if (donnes != t.NombreDonnes) {
        if (donnes < 1 || donnes > PlusDeDonnes) return refuse();
        DimensionneDonnes(competition, donnes);
        // The board that was current may be gone: the last one is current then.
        t.DonneCourante = std::min(t.DonneCourante, donnes);
    }

    const int paires
        = demande(TitrePaires.Texte(langue), InvitePaires.Texte(langue), t.NombreTables);
    if (t.TypeCompetition == "MPQ") {
        if (std::to_string(paires) != PairesDUnMatch) return refuse();
        t.NombreTables = paires;
        DimensionnePaires(t, paires);
    } else if (paires != t.NombreTables) {
        if (paires < 1 || paires > PlusDeTables) return refuse();
        t.NombreTables = paires;
        DimensionnePaires(t, paires);
        for (std::size_t k = 1; k < competition.Donnes.size(); ++k) {
            board& donne = competition.Donnes[k];
            LignesDeTables(donne, std::min(donne.NombreFeuilles, paires));
        }
        t.TypeCompetition = "TPP";
    }

    const int tables = demande(LegendesCommunes::NombreDeTables.Texte(langue),
        InviteTables.Texte(langue) + std::to_string(t.EtuiCourant) + "?",
        courante().NombreFeuilles);
    if (tables != courante().NombreFeuilles) {
        if (tables < 0 || tables > PlusDeTables) return refuse();
        board& donne = courante();
        LignesDeTables(donne, tables);
        donne.DonneValide = false;
        donne.FeuillesValides = false;
        donne.ResultatIMP = 0;
    }
}

} // namespace plio
