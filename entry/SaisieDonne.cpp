/*
 * Keeps the card table of the deal-entry window: mains_[seat][suit][rank] marks the hand holding
 * each card, and a card in no hand is in the pool (Tapis). Cards arrive one at a time by drag
 * (DeposeCarte) or a suit at a time by keyboard (TapeLigne, through AnalyseTenue and
 * PositionApres). After either, RecompteJeux may give the pool to the fourth hand. ValideDonne
 * turns four complete hands into the board's deal line. Card changes clear the deal's validation
 * and analysis. Dealer and vulnerability changes send the board's sheets back for validation
 * through DevalideFeuilles.
 */
#include "entry/SaisieDonne.h"

#include "pbn/ChiffresFeuilles.h"

#include "entry/SaisieFeuille.h"
#include "model/Legendes.h"
#include "model/Notation.h"
#include "pbn/ChiffresFeuilles.h"
#include "pbn/LigneDonne.h"

#include <algorithm>
#include <cctype>

namespace plio {

namespace {

// Index 0 is empty so that suit numbers 1..4 index the table directly.
constexpr Legende InvitesCouleurs[] = { {}, { "Entrez les Trèfles", "Enter the Clubs" },
    { "Entrez les Carreaux", "Enter the Diamonds" }, { "Entrez les Coeurs", "Enter the Hearts" },
    { "Entrez les Piques", "Enter the Spades" } };
// Seats 1..4 in the order South, West, North, East.
constexpr Legende NomsMains[] = { {}, { " de Sud", " of South" }, { " d'Ouest", " of West" },
    { " de Nord", " of North" }, { " d'Est", " of East" } };

// The order suits are typed in: spades, hearts, diamonds, clubs, and round again.
int CouleurSuivante(int couleur)
{
    // The seats' cyclic tables serve for suits too, so the next suit is the lower number: 4, 3, 2,
    // 1, then 4 again.
    return Precedent[static_cast<std::size_t>(couleur)];
}

int CouleurPrecedente(int couleur)
{
    return Suivant[static_cast<std::size_t>(couleur)];
}

} // namespace

PositionSaisie PremierPas()
{
    return { Nord, 4 };
}

PositionSaisie DernierPas()
{
    return { Ouest, 1 };
}

PositionSaisie PasSuivant(PositionSaisie p)
{
    p.couleur = CouleurSuivante(p.couleur);
    // Wrapping from clubs back to spades moves to the next hand: North's clubs step to the spades
    // of the seat after North.
    if (p.couleur == 4) p.main = Suivant[static_cast<std::size_t>(p.main)];
    return p;
}

PositionSaisie PasPrecedent(PositionSaisie p)
{
    p.couleur = CouleurPrecedente(p.couleur);
    // Stepping back from spades to clubs moves to the previous hand.
    if (p.couleur == 1) p.main = Precedent[static_cast<std::size_t>(p.main)];
    return p;
}

std::string InviteSaisie(PositionSaisie p, std::string_view langue)
{
    // Both tables are indexed directly, so the position must hold 1..4 in both fields.
    return InvitesCouleurs[p.couleur].Texte(langue) + NomsMains[p.main].Texte(langue);
}

void SaisieDonne::VideTapis()
{
    mains_ = {};
}

void SaisieDonne::ChargeDonne(const board& donne)
{
    // Only a validated board replaces the table; a board still being entered keeps the cards
    // placed so far.
    if (donne.DonneValide) mains_ = donne.Cartes;
}

int SaisieDonne::PlaceDe(int carte) const
{
    // Inverse of NumeroCarte: card 40 is suit 4, rank 1.
    const int couleur = carte / 13 + 1;
    const int rang = carte % 13;
    for (int siege = 1; siege <= 4; ++siege)
        if (mains_[siege][couleur][rang]) return siege;
    return Tapis;
}

int SaisieDonne::Cartes(int place, int couleur) const
{
    if (place == Tapis) {
        // The pool holds whatever of the suit's 13 cards no hand holds.
        int n = 13;
        for (int siege = 1; siege <= 4; ++siege)
            n -= Cartes(siege, couleur);
        return n;
    }
    return static_cast<int>(
        std::count(mains_[place][couleur].begin(), mains_[place][couleur].end(), true));
}

int SaisieDonne::Cartes(int place) const
{
    int n = 0;
    for (int couleur = 1; couleur <= 4; ++couleur)
        n += Cartes(place, couleur);
    return n;
}

bool SaisieDonne::AccepteDepot(const board& donne, int cartes, int place)
{
    if (donne.NumeroEtui == 0) return false;
    return place == Tapis || cartes < 13;
}

bool SaisieDonne::DeposeCarte(board& donne, int carte, int place)
{
    const int couleur = carte / 13 + 1;
    const int rang = carte % 13;
    const int depart = PlaceDe(carte);
    // Dropping a card where it already is moves nothing and leaves the completion flag as it was,
    // yet still voids validation and analysis below.
    if (depart != place) {
        if (depart != Tapis) mains_[depart][couleur][rang] = false;
        if (place != Tapis) mains_[place][couleur][rang] = true;
        // A card put back in the pool does not complete the deal by itself: three complete hands
        // may just be on their way to another distribution.
        completionPermise_ = place != Tapis;
    }
    donne.DonneValide = false;
    EffaceAnalyse(donne);
    return RecompteJeux();
}

bool SaisieDonne::RecompteJeux()
{
    // The flag works once: after a drop into the pool this recount is skipped and the flag
    // re-armed, so the next change may complete the fourth hand.
    if (!completionPermise_) {
        completionPermise_ = true;
        return false;
    }
    int manquante = 0;
    // Only exactly three complete hands trigger it; with four there is nothing left in the pool.
    if (JeuxFaits(manquante) != 3) return false;
    CompleteJeux(manquante);
    return true;
}

int SaisieDonne::JeuxFaits(int& manquante) const
{
    int faits = 0;
    manquante = 0;
    for (int siege = 1; siege <= 4; ++siege) {
        if (Cartes(siege) == 13)
            ++faits;
        else
            manquante = siege;
    }
    // manquante is meaningful only with three complete hands, otherwise 0.
    if (faits != 3) manquante = 0;
    return faits;
}

void SaisieDonne::CompleteJeux(int place)
{
    for (int couleur = 1; couleur <= 4; ++couleur)
        for (int rang = 0; rang < 13; ++rang)
            if (PlaceDe(NumeroCarte(couleur, rang)) == Tapis) mains_[place][couleur][rang] = true;
}

IssueTenue SaisieDonne::AnalyseTenue(
    PositionSaisie position, std::string_view texte, std::string_view langue, int& message)
{
    const bool cartesSeules = std::all_of(
        texte.begin(), texte.end(), [&](char c) { return ToucheCarteValide(c, langue); });
    // An empty line or any character that ToucheCarteValide rejects refuses the whole line, before
    // any card moves.
    if (texte.empty() || !cartesSeules) {
        message = 11;
        return IssueTenue::Refusee;
    }
    const auto tapees = static_cast<int>(
        std::count_if(texte.begin(), texte.end(), [](char c) { return c != ' '; }));
    // The hand's current total plus the typed characters: 10 cards held and 4 typed give 14,
    // refused with message 12.
    const int n = tapees + Cartes(position.main);
    if (n > 13) {
        message = 12;
        return IssueTenue::Refusee;
    }
    for (const char c : texte) {
        if (c == ' ') continue;
        // Letters are upper-cased first, so lower-case entry works.
        const int rang = ValeurRang(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        for (int siege = 1; siege <= 4; ++siege)
            mains_[siege][position.couleur][rang] = siege == position.main;
    }
    return n == 13 ? IssueTenue::MainComplete : IssueTenue::Acceptee;
}

PositionSaisie SaisieDonne::PositionApres(PositionSaisie p, IssueTenue issue)
{
    switch (issue) {
    case IssueTenue::Refusee:
        return p;
    case IssueTenue::MainComplete:
        // A hand that reaches 13 goes straight to the next hand's spades, even with suits left.
        return { Suivant[static_cast<std::size_t>(p.main)], 4 };
    case IssueTenue::Acceptee:
        break;
    }
    // The hand is tested while the suit is still clubs, before it wraps to spades.
    if (p.couleur == 1) p.main = Suivant[static_cast<std::size_t>(p.main)];
    p.couleur = CouleurSuivante(p.couleur);
    return p;
}

std::optional<int> SaisieDonne::TapeLigne(board& donne, PositionSaisie& position,
    std::string_view texte, std::string_view langue, bool& completee)
{
    completee = false;
    // Both checks come before any change: the table and the position stay as they are.
    if (donne.NumeroEtui == 0) return 70;
    if (donne.Vulnerabilite.empty() || donne.Donneur.empty()) return 71;
    int message = 0;
    const IssueTenue issue = AnalyseTenue(position, texte, langue, message);
    if (issue != IssueTenue::Refusee) {
        // The cards may have moved from another hand: the analysis no longer holds.
        EffaceAnalyse(donne);
        completee = RecompteJeux();
    }
    // On refusal PositionApres returns the same place, so the line is typed again.
    position = PositionApres(position, issue);
    // Cleared even when the line is refused.
    donne.DonneValide = false;
    if (issue == IssueTenue::Refusee) return message;
    return std::nullopt;
}

std::string SaisieDonne::ConstruitLigneDonne(std::string_view donneur) const
{
    // One 16-bit mask per [seat][suit], each card setting its rank's MasqueRang bit; index 0 stays
    // unused.
    std::array<std::array<std::uint16_t, 5>, 5> couleurs {};
    for (int siege = 1; siege <= 4; ++siege)
        for (int couleur = 1; couleur <= 4; ++couleur)
            for (int rang = 0; rang < 13; ++rang)
                if (mains_[siege][couleur][rang]) couleurs[siege][couleur] |= MasqueRang[rang];
    // Without a dealer letter the line starts from North.
    return LigneDonneDeCouleurs(donneur.empty() ? Nord : SiegeDeLettre(donneur[0]), couleurs);
}

void EffaceAnalyse(board& donne)
{
    donne.Plis = {};
    donne.ScoreContrat = {};
    donne.ScoreContratParPalier = {};
    donne.EntamesCorrectes = {};
    donne.MeilleurContrat = {};
    donne.CampPar = 0;
    donne.ContratPar = 0;
}

Avis ValideDonne(
    board& donne, const SaisieDonne& saisie, std::string_view typeCompetition, bool& aEcrire)
{
    aEcrire = false;
    if (donne.NumeroEtui == 0) return { 70, Canal::Boite };
    // Already validated: the label is shown again, nothing is rebuilt and aEcrire stays false.
    if (donne.DonneValide) return { 69, Canal::EtiquetteRetour };
    for (int siege = 1; siege <= 4; ++siege)
        if (saisie.Cartes(siege) != 13) return { 10, Canal::Boite };
    // The deal line is stored on the board before LitDonne is called on it.
    donne.LigneDonne = saisie.ConstruitLigneDonne(donne.Donneur);
    LitDonne(donne);
    donne.DonneValide = true;
    // A sheet always follows the deal it was validated with.
    DevalideFeuilles(donne, typeCompetition);
    aEcrire = true;
    return { 69, Canal::EtiquetteRetour };
}

bool FixeDonneur(board& donne, int tag, std::string_view typeCompetition)
{
    // Index 0 is empty and clamp keeps any tag within 0..4: tag 7 gives "E", -1 gives "" and
    // clears the dealer.
    static constexpr const char* Lettres[] = { "", "S", "W", "N", "E" };
    const std::string lettre = Lettres[std::clamp(tag, 0, 4)];
    if (lettre != donne.Donneur) {
        donne.Donneur = lettre;
        DevalideFeuilles(donne, typeCompetition);
    }
    return !donne.Vulnerabilite.empty();
}

bool FixeVulnerabilite(
    board& donne, int tag, std::string_view typeCompetition, std::string_view langue)
{
    static constexpr const char* Mots[] = { "", "None", "NS", "EW", "Both" };
    // Same clamping as the dealer letters: tag 0 or less gives "" and no vulnerability.
    const std::string mot = Mots[std::clamp(tag, 0, 4)];
    if (mot != donne.Vulnerabilite) {
        donne.Vulnerabilite = mot;
        donne.Vulnerable = DrapeauxVulnerabilite(mot);
        RemarqueFeuille(donne, langue);
        donne.DonneValide = false;
        DevalideFeuilles(donne, typeCompetition);
    }
    return !donne.Donneur.empty();
}

int BoutonVulnerabilite(std::string_view mot)
{
    if (mot.empty()) return 0;
    const auto drapeaux = DrapeauxVulnerabilite(mot);
    // With flags of 0 or 1, None gives 1, NS 2, EW 3 and Both 4, the order of the tags
    // FixeVulnerabilite takes.
    return 1 + drapeaux[Nord] + 2 * drapeaux[Est];
}

int BoutonDonneur(std::string_view lettre)
{
    // The seat number serves as the dealer button's tag, both in the order S, W, N, E.
    return lettre.empty() ? 0 : SiegeDeLettre(lettre[0]);
}

bool SiegeVulnerable(std::string_view mot, int siege)
{
    return DrapeauxVulnerabilite(mot)[static_cast<std::size_t>(siege)] != 0;
}

int MessageEtatDonne(const board& donne)
{
    // 74 when neither is validated, 75 the sheets only, 76 the deal only, 77 both.
    return 74 + 2 * (donne.DonneValide ? 1 : 0) + (donne.FeuillesValides ? 1 : 0);
}

} // namespace plio
