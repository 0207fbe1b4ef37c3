/*
 * Resets a competition's header, sizes its pair list, reads a deal line into card tables, and
 * turns vulnerability words and seat or rank letters into numbers. LitDonne relies on
 * SiegeDeLettre, ValeurRang and the seat order of Suivant.
 */
#include "model/VariablesGlobales.h"

#include <algorithm>

namespace plio {

void ReinitialiseTournoi(Ttournoi& tournoi)
{
    // Paires and DonnesAleatoires are not touched here.
    tournoi.TypeCompetition.clear();
    tournoi.NomCompetition.clear();
    tournoi.Lieu.clear();
    tournoi.DateCompetition.clear();
    tournoi.NomFichier.clear();
    tournoi.Mode.clear();
    tournoi.NombreDonnes = 0;
    tournoi.NombreTables = 0;
    tournoi.EtuiCourant = 0;
    tournoi.DonneCourante = 0;
    tournoi.ListeChoisie.clear();
}

void DimensionnePaires(Ttournoi& tournoi, int n)
{
    // Entry 0 stays unused, so n tables need 2n+1 entries: 3 tables give 7, and a negative n
    // leaves only entry 0.
    tournoi.Paires.resize(static_cast<std::size_t>(2 * std::max(n, 0) + 1));
}

int ValeurRang(char lettre)
{
    switch (lettre) {
    case 'A':
        return 12;
    case 'K':
    case 'R':
        return 11;
    case 'Q':
    case 'D':
        return 10;
    case 'J':
    case 'V':
        return 9;
    case 'T':
    case 'X':
        return 8;
    default:
        // Digits give their value less two: '2' gives 0 and '9' gives 7, just below T's 8.
        if (lettre >= '2' && lettre <= '9') return lettre - '2';
        return -1;
    }
}

int SiegeDeLettre(char lettre)
{
    switch (lettre) {
    case 'S':
        return Sud;
    case 'W':
    case 'O':
        return Ouest;
    case 'N':
        return Nord;
    case 'E':
        return Est;
    default:
        return 0;
    }
}

bool LitDonne(board& donne)
{
    for (auto& siege : donne.Cartes)
        for (auto& couleur : siege)
            couleur.fill(false);
    for (auto& siege : donne.Couleurs)
        siege.fill(0);

    const std::string& ligne = donne.LigneDonne;
    // Character 8 (1-based) is the first seat, the hands start at character 10.
    int siege = ligne.size() >= 8 ? SiegeDeLettre(ligne[7]) : 0;
    if (siege == 0) siege = Nord;
    // Each hand starts with spades (4), and each dot steps down one suit, so the order is spades,
    // hearts, diamonds, clubs.
    int couleur = 4;
    int cartes = 0;
    for (std::size_t i = 9; i < ligne.size() && cartes < 52; ++i) {
        const char c = ligne[i];
        if (c == '"') break;
        if (c == '.') {
            --couleur;
        } else if (c == ' ') {
            // A space passes to the next hand in Suivant's order: South, West, North, East, then
            // South again.
            siege = Suivant[siege];
            couleur = 4;
        } else {
            const int rang = ValeurRang(c);
            // A stray character or a fifth suit group cannot be placed: skip it rather than
            // write outside the tables.
            if (rang < 0 || couleur < 1) continue;
            donne.Cartes[siege][couleur][rang] = true;
            donne.Couleurs[siege][couleur] |= MasqueRang[rang];
            ++cartes;
        }
    }
    // Completeness is judged on length alone, and the cards already read are kept either way.
    return ligne.size() == LongueurLigneDonneComplete;
}

std::array<std::int32_t, 5> DrapeauxVulnerabilite(std::string_view mot)
{
    // The index is the seat: NS marks South (1) and North (3), EW marks West (2) and East (4), and
    // any word not listed gives all zeros.
    if (mot == "NS") return { 0, 1, 0, 1, 0 };
    if (mot == "EW") return { 0, 0, 1, 0, 1 };
    if (mot == "Both" || mot == "Bo" || mot == "All" || mot == "Al") return { 0, 1, 1, 1, 1 };
    return {};
}

bool DonneAnalysee(const board& donne)
{
    for (int d = 1; d <= 4; ++d)
        for (int s = 1; s <= 5; ++s)
            if (donne.Plis[d][s] >= 1 && donne.Plis[d][s] <= 13) return true;
    return false;
}

} // namespace plio
