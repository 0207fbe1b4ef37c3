/*
 * Lets the director change a competition's numbers through input boxes, and resizes the board and
 * sheet lists to match. ModifieNombres asks in a fixed order: the board number
 * (ModifieNumeroEtui), the number of deals (RetraitAccepte, then DimensionneDonnes), the East-West
 * pairs, then the current board's tables (LignesDeTables). Deals and sheet lines are indexed from
 * 1, and slot 0 of each list is unused.
 */
#include "entry/ModificationNombres.h"

#include "competition/CreationCompetition.h"
#include "model/Legendes.h"
#include "model/Textes.h"
#include "pbn/ChiffresFeuilles.h"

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

// Board numbers of six digits at most: more than any set of boards.
constexpr int PlusGrandNumeroEtui = 999999;

constexpr Legende RetraitDonnes { "Passer à %n donne(s) supprime %r donne(s) déjà saisie(s), "
                                  "dont %s avec des résultats. Continuer ?",
    "Going down to %n board(s) removes %r board(s) already entered, %s of them with results. "
    "Go on?" };

void LignesDeTables(board& donne, int n)
{
    const int avant = donne.NombreFeuilles;
    donne.Feuilles.resize(static_cast<std::size_t>(std::max(n, avant)) + 1);
    for (int i = avant + 1; i <= n; ++i)
        donne.Feuilles[static_cast<std::size_t>(i)] = ResultsSheet {};
    donne.Feuilles.resize(static_cast<std::size_t>(n) + 1);
    donne.NombreFeuilles = n;
}

bool AvecResultats(const board& donne)
{
    // The scan starts past slot 0, so the list must not be empty. A line counts as a result once
    // its contract is filled.
    return std::any_of(donne.Feuilles.begin() + 1, donne.Feuilles.end(),
        [](const ResultsSheet& f) { return !f.Contrat.empty(); });
}

// Boards past n already entered (a deal or a result) go only if the director says so.
bool RetraitAccepte(
    const Competition& competition, int n, Dialogues& dialogues, std::string_view langue)
{
    int saisies = 0;
    int avecResultats = 0;
    for (std::size_t k = static_cast<std::size_t>(n) + 1; k < competition.Donnes.size(); ++k) {
        const board& donne = competition.Donnes[k];
        // The size is tested first because AvecResultats skips slot 0. Going from 24 to 20 boards,
        // where board 22 has a deal line and board 23 has results, gives %r = 2 and %s = 1.
        const bool resultats = donne.Feuilles.size() > 1 && AvecResultats(donne);
        avecResultats += resultats ? 1 : 0;
        saisies += resultats || !donne.LigneDonne.empty() ? 1 : 0;
    }
    if (saisies == 0) return true;
    std::string question = RetraitDonnes.Texte(langue);
    for (const auto& [marque, valeur] :
        { std::pair { "%n", n }, { "%r", saisies }, { "%s", avecResultats } })
        question.replace(question.find(marque), 2, std::to_string(valeur));
    return dialogues.Question(question);
}

} // namespace

void DimensionneDonnes(Competition& competition, int n)
{
    // avant is the last existing board, so only boards added past it are set up; a smaller n just
    // cuts the list.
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

bool ModifieNumeroEtui(Competition& competition, Dialogues& dialogues, std::string_view langue)
{
    Ttournoi& t = competition.Tournoi;
    // A current position outside the list asks nothing and changes nothing.
    if (t.DonneCourante < 1 || t.DonneCourante >= static_cast<int>(competition.Donnes.size()))
        return false;
    board& donne = competition.Donnes[static_cast<std::size_t>(t.DonneCourante)];
    const auto numero = dialogues.SaisieEntier(LegendesCommunes::DonneCourante.Texte(langue),
        InviteNumero.Texte(langue), donne.NumeroEtui, 0, PlusGrandNumeroEtui);
    // Cancelling the box, or giving the same number, is not a change.
    if (!numero || *numero == donne.NumeroEtui) return false;
    donne.NumeroEtui = *numero;
    t.EtuiCourant = *numero;
    return true;
}

void ModifieNombres(Competition& competition, Dialogues& dialogues, std::string_view langue)
{
    // A cancelled removal of boards leaves the competition as it was before the first question.
    const Competition avant = competition;
    Ttournoi& t = competition.Tournoi;
    const auto demande = [&](std::string titre, std::string invite, int actuel, int minimum,
                             int maximum) {
        return dialogues.SaisieEntier(titre, invite, actuel, minimum, maximum).value_or(actuel);
    };
    const auto refuse = [&] { dialogues.AfficheMessage(Message(11, langue)); };
    // This is a lambda rather than a reference because Donnes may be resized, and DonneCourante
    // lowered, before it is used.
    const auto courante
        = [&]() -> board& { return competition.Donnes[static_cast<std::size_t>(t.DonneCourante)]; };

    ModifieNumeroEtui(competition, dialogues, langue);

    const int donnes = demande(
        TitreDonnes.Texte(langue), InviteDonnes.Texte(langue), t.NombreDonnes, 1, PlusDeDonnes);
    if (donnes != t.NombreDonnes) {
        // Declining restores the copy, which also undoes the board number changed just before.
        if (!RetraitAccepte(competition, donnes, dialogues, langue)) {
            competition = avant;
            return;
        }
        DimensionneDonnes(competition, donnes);
        // The board that was current may be gone: the last one is current then.
        t.DonneCourante = std::min(t.DonneCourante, donnes);
    }

    const int paires = demande(
        TitrePaires.Texte(langue), InvitePaires.Texte(langue), t.NombreTables, 1, PlusDeTables);
    if (t.TypeCompetition == "MPQ") {
        // A team match accepts only PairesDUnMatch. Any other answer ends the command with message
        // 11 and keeps the board number and deal count already changed.
        if (std::to_string(paires) != PairesDUnMatch) return refuse();
        t.NombreTables = paires;
        DimensionnePaires(t, paires);
    } else if (paires != t.NombreTables) {
        t.NombreTables = paires;
        DimensionnePaires(t, paires);
        // Only boards with more lines than pairs are cut; boards with fewer lines keep their
        // count.
        for (std::size_t k = 1; k < competition.Donnes.size(); ++k) {
            board& donne = competition.Donnes[k];
            if (donne.NombreFeuilles <= paires) continue;
            // The lines cut were compared with the others: the percentages are to be redone.
            LignesDeTables(donne, paires);
            DevalideFeuilles(donne, t.TypeCompetition);
        }
        t.TypeCompetition = "TPP";
    }

    const int tables = demande(LegendesCommunes::NombreDeTables.Texte(langue),
        InviteTables.Texte(langue) + std::to_string(courante().NumeroEtui) + "?",
        courante().NombreFeuilles, 0, PlusDeTables);
    // When the table count changes, the lines are resized and the board's deal and sheets lose
    // their validation.
    if (tables != courante().NombreFeuilles) {
        board& donne = courante();
        LignesDeTables(donne, tables);
        donne.DonneValide = false;
        DevalideFeuilles(donne, t.TypeCompetition);
    }
}

} // namespace plio
