/*
 * Turns a reviewed session into text or JSON for players. AfficheBilan prints a count of games
 * judged and left out, the per-player grid, each player's costliest boards with their dearest
 * card, and then why games were left out. AfficheDonnes prints, for each judged game where the
 * chosen player or pair sat, the contract, the double-dummy start, the result, every card that
 * cost tricks and any claim. RevueEnJson gives the same material as JSON: everything when there is
 * no choice, otherwise only the chosen games and players. ChoixRevue's methods all start from
 * Siege, so a game where the choice did not sit (seat 0) is skipped or counts nothing.
 */
#include "cli/AfficheRevue.h"

#include "cli/CartesJugees.h"
#include "cli/TableauTexte.h"
#include "dealanalysis/ResultatJeu.h"
#include "model/Legendes.h"
#include "model/VariablesGlobales.h"
#include "review/LegendesRevue.h"

#include <algorithm>

namespace {

using json = nlohmann::ordered_json;
using plio::Legende;
using namespace plio::LegendesRevue;

constexpr Legende Paire { "Paire", "Pair" };
// "#" stands for a number.
constexpr Legende Entete { "Revue de # donnes : # jugées, # écartées.",
    "Review of # games: # judged, # left out." };
constexpr Legende PiresDonnes { "Donnes les plus coûteuses :", "Costliest boards:" };
constexpr Legende Ecartees { "Donnes écartées :", "Games left out:" };
constexpr Legende Donne { "donne", "board" };
constexpr Legende Table { "table", "table" };
constexpr Legende Aucune { "aucune carte n'a coûté de levée", "no card cost a trick" };
constexpr Legende Declarant { "déclarant", "declarer" };
constexpr Legende Mort { "mort", "dummy" };
constexpr Legende Defense { "défense", "defence" };
constexpr Legende Perdu { "perdu", "lost" };
// Followed by the trick where the claim came; AfficheReclamation then adds one of the three claim
// texts below, chosen by the sign of the claim.
constexpr Legende ReclamationALaLevee { "réclamation à la levée", "claim at trick" };
constexpr Legende ReclamationConforme { "conforme au dû", "as due" };
constexpr Legende ReclamationConcede { "de plus que le dû, concédée par la défense",
    "more than due, conceded by the defence" };
constexpr Legende ReclamationCourte { "de moins que le dû, réclamée par le déclarant",
    "fewer than due, claimed by the declarer" };
constexpr Legende Carte { "la carte", "card" };
constexpr Legende SansDonne { "Aucune donne pour ce choix.", "No board for this choice." };

// Replaces each '#' from left to right with the next number of `n`: Entete with {12, 10, 2} gives
// "Review of 12 games: 10 judged, 2 left out." There must be a '#' for every number, since with
// more numbers than '#' find returns npos and replace throws std::out_of_range.
std::string Nombres(const Legende& legende, const std::string& langue, std::initializer_list<int> n)
{
    std::string texte = legende.Texte(langue);
    for (const int v : n)
        texte.replace(texte.find('#'), 1, std::to_string(v));
    return texte;
}

// Seat number to its letter in LettresSieges: 1 gives "S", 3 gives "N".
std::string Lettre(int siege)
{
    return std::string(1, LettresSieges[siege]);
}

// "board 4" or "board 4, table 2".
std::string NomDonne(const plio::PartieRevue& partie, const std::string& langue)
{
    std::string nom = Donne.Texte(langue) + " " + partie.source.etui;
    // An empty table (a file naming games only by board) gives just "board 4".
    if (!partie.source.table.empty()) nom += ", " + Table.Texte(langue) + " " + partie.source.table;
    return nom;
}

// The reason is looked up in Ecarts by the Ecart value; three kinds add a detail: SansContrat the
// stored reason, JeuIllegal the refused card and why it was refused, ResultatImpossible the result
// as written in the file.
std::string RaisonEcart(const plio::PartieRevue& partie, const std::string& langue)
{
    switch (partie.ecart) {
    case plio::Ecart::SansContrat:
        return Ecarts[static_cast<std::size_t>(partie.ecart)].Texte(langue) + " (" + partie.raison
            + ")";
    case plio::Ecart::JeuIllegal: {
        const int numero = partie.jugement.CarteRefusee;
        // CarteRefusee counts from 1, so refused card 5 is Cartes[4].
        const auto& [couleur, rang] = partie.jeu.Cartes[static_cast<std::size_t>(numero - 1)];
        // Only "french" selects the French refusal text; any other language string gives English.
        return Carte.Texte(langue) + " " + std::to_string(numero) + " (" + TexteCarte(couleur, rang)
            + ") " + NomRefus(partie.jugement.Refus, langue == "french");
    }
    case plio::Ecart::ResultatImpossible:
        return Ecarts[static_cast<std::size_t>(partie.ecart)].Texte(langue) + " ("
            + partie.source.jeu.Result + ")";
    default:
        return Ecarts[static_cast<std::size_t>(partie.ecart)].Texte(langue);
    }
}

// The card's text with its trick: "7H, trick 3".
std::string CarteEtLevee(const plio::PartieRevue& partie, std::size_t i, const std::string& langue)
{
    const plio::CarteJouee& c = partie.jugement.Cartes[i].Carte;
    // Four cards to a trick, so the card at index 9 is in trick 9 / 4 + 1 = 3.
    return TexteCarte(c.Couleur, c.Rang) + ", " + Levee.Texte(langue) + " "
        + std::to_string(i / 4 + 1);
}

std::string TexteLevees(int n, const std::string& langue)
{
    // The plural is used only above one, so 0 gives the singular, like 1.
    return std::to_string(n) + " " + (n > 1 ? Levees : Levee).Texte(langue);
}

void AfficheReclamation(
    std::ostream& sortie, const plio::PartieRevue& partie, const std::string& langue)
{
    // A game with no claim prints nothing.
    if (!partie.reclamation) return;
    const int r = *partie.reclamation;
    // The claim came at the trick after the judged cards: 28 judged cards give 28 / 4 + 1 = 8.
    sortie << "  " << ReclamationALaLevee.Texte(langue) << " "
           << partie.jugement.Cartes.size() / 4 + 1 << DeuxPoints(langue);
    // The claim's sign picks the text and its magnitude is printed: r = -2 gives "2 tricks fewer
    // than due, claimed by the declarer"; r = 0 gives "as due".
    if (r == 0)
        sortie << ReclamationConforme.Texte(langue);
    else
        sortie << TexteLevees(r > 0 ? r : -r, langue) << " "
               << (r > 0 ? ReclamationConcede : ReclamationCourte).Texte(langue);
    sortie << "\n";
}

std::string RoleDuSiege(const plio::PartieRevue& partie, int siege, const std::string& langue)
{
    if (siege == partie.Declarant()) return Declarant.Texte(langue);
    // The declarer's partner is shown as dummy; both other seats are defence.
    if (plio::MemeCamp(siege, partie.Declarant())) return Mort.Texte(langue);
    return Defense.Texte(langue);
}

void AfficheDonne(std::ostream& sortie, const plio::PartieRevue& partie, const ChoixRevue& choix,
    const std::string& langue)
{
    const int declarant = partie.Declarant();
    sortie << NomDonne(partie, langue) << DeuxPoints(langue) << partie.source.jeu.Contract << " "
           << Par.Texte(langue) << " " << plio::NomSiege(declarant, langue) << " ("
           << plio::NomDuJoueur(partie, declarant) << "); " << DoubleMort.Texte(langue) << " "
           << partie.jugement.Depart << ", " << Resultat.Texte(langue) << " "
           << (partie.resultat ? std::to_string(*partie.resultat) : "-") << "\n";
    // Never 0 here, since AfficheDonnes skips the games where the choice did not sit.
    const int siege = choix.Siege(partie);
    const std::string qui
        = choix.paire != 0 ? Paire.Texte(langue) + " " + std::to_string(choix.paire) : choix.joueur;
    // A pair declares whichever of its players is the declarer.
    const int role = choix.paire != 0 && plio::MemeCamp(siege, declarant) ? declarant : siege;
    sortie << "  " << qui << DeuxPoints(langue) << RoleDuSiege(partie, role, langue) << ", "
           << Perdu.Texte(langue) << " " << choix.Perte(partie) << "\n";
    bool aucune = true;
    const auto& cartes = partie.jugement.Cartes;
    // Only the cards that cost tricks are listed, but i keeps the card's place in the whole play,
    // so the trick numbers stay right.
    for (std::size_t i = 0; i < cartes.size(); ++i) {
        if (cartes[i].Cout == 0) continue;
        aucune = false;
        const int s = cartes[i].Carte.Siege;
        // The cards the chosen player or pair chose are marked.
        sortie << (choix.Choisit(partie, s) ? "* " : "  ") << CarteEtLevee(partie, i, langue)
               << ", " << plio::NomSiege(s, langue) << " (" << plio::NomDuJoueur(partie, s) << ")"
               << DeuxPoints(langue) << TexteLevees(cartes[i].Cout, langue) << "\n";
    }
    if (aucune) sortie << "  " << Aucune.Texte(langue) << "\n";
    AfficheReclamation(sortie, partie, langue);
}

json JoueursEnJson(const plio::PartieRevue& partie)
{
    json joueurs;
    // ordered_json keeps insertion order, so the players always come out N, E, S, W.
    for (const int s : { plio::Nord, plio::Est, plio::Sud, plio::Ouest })
        joueurs[Lettre(s)] = plio::NomDuJoueur(partie, s);
    return joueurs;
}

json PartieEnJson(const plio::PartieRevue& partie)
{
    // These fields are written for every game, including those left out.
    json j { { "board", partie.source.etui }, { "table", partie.source.table },
        { "players", JoueursEnJson(partie) },
        { "pairs", { { "NS", partie.source.paireNS }, { "EW", partie.source.paireEO } } },
        { "contract", partie.source.jeu.Contract } };
    if (!partie.Revue()) {
        // JSON always gives the English reason, whatever language the text output uses.
        j["left_out"] = RaisonEcart(partie, "anglais");
        return j;
    }
    const int declarant = partie.Declarant();
    // The seat after the declarer, then its partner: defence_cost lists both defenders, gauche
    // first.
    const int gauche = plio::Suivant[declarant];
    const int droite = plio::Partenaire[gauche];
    j["declarer"] = Lettre(declarant);
    j["start"] = partie.jugement.Depart;
    j["result"] = partie.resultat ? json(*partie.resultat) : json(nullptr);
    j["claim"] = partie.reclamation ? json(*partie.reclamation) : json(nullptr);
    // The lead's cost is given apart from the defenders' costs.
    j["lead_cost"] = partie.perteEntame;
    j["declarer_cost"] = plio::PerteDuJoueur(partie, declarant);
    j["defence_cost"] = { { Lettre(gauche), plio::PerteDuJoueur(partie, gauche) },
        { Lettre(droite), plio::PerteDuJoueur(partie, droite) } };
    j["cards"] = CartesEnJson(partie.jugement);
    return j;
}

// One player's totals; for each of their costliest boards (d.partie indexes revue.parties) the
// dearest card of their seat there is added, or left out when CarteLaPlusChere finds none.
json BilanEnJson(const plio::BilanJoueur& b, const plio::RevueSession& revue)
{
    json pires = json::array();
    for (const plio::DonneCouteuse& d : b.pires) {
        const plio::PartieRevue& partie = revue.parties[d.partie];
        json p { { "board", partie.source.etui }, { "table", partie.source.table },
            { "lost", d.perte } };
        if (const auto i = plio::CarteLaPlusChere(partie, d.siege)) {
            const plio::CarteJugee& c = partie.jugement.Cartes[*i];
            p["card"] = { { "seat", Lettre(c.Carte.Siege) },
                { "card", TexteCarte(c.Carte.Couleur, c.Carte.Rang) },
                { "trick", static_cast<int>(*i / 4 + 1) }, { "cost", c.Cout } };
        }
        pires.push_back(p);
    }
    return { { "name", b.nom }, { "pair", b.paire }, { "boards", b.jouees },
        { "declared", b.declarees }, { "declarer_lost", b.perteDeclarant },
        { "defended", b.defendues }, { "defence_lost", b.perteDefense }, { "leads", b.entames },
        { "lead_lost", b.perteEntames }, { "claims_lost", b.perteReclamations },
        { "lost_per_board", b.PerteParDonne() }, { "worst", pires } };
}

} // namespace

int ChoixRevue::Siege(const plio::PartieRevue& partie) const
{
    // A pair is found by its number, a player by their name.
    return paire != 0 ? plio::SiegeDeLaPaire(partie, paire) : plio::SiegeDuJoueur(partie, joueur);
}

int ChoixRevue::Perte(const plio::PartieRevue& partie) const
{
    const int siege = Siege(partie);
    // A game where the choice did not sit counts nothing.
    if (siege == 0) return 0;
    const int perte = plio::PerteDuJoueur(partie, siege);
    // A pair adds its partner's seat: a loss of 1 on one seat and 2 on the other gives 3.
    return paire != 0 ? perte + plio::PerteDuJoueur(partie, plio::Partenaire[siege]) : perte;
}

bool ChoixRevue::Choisit(const plio::PartieRevue& partie, int siegeCarte) const
{
    const int siege = Siege(partie);
    const int choisi = plio::SiegeQuiChoisit(partie, siegeCarte);
    // False when the choice did not sit; for a pair, a card chosen by either seat of the pair
    // counts.
    return siege != 0 && (choisi == siege || (paire != 0 && choisi == plio::Partenaire[siege]));
}

bool ChoixRevue::Concerne(const plio::BilanJoueur& bilan) const
{
    return paire != 0 ? bilan.paire == paire : bilan.nom == joueur;
}

void AfficheBilan(std::ostream& sortie, const plio::RevueSession& revue,
    const std::vector<plio::BilanJoueur>& bilans, const std::string& langue)
{
    int jugees = 0;
    for (const plio::PartieRevue& p : revue.parties)
        jugees += p.Revue() ? 1 : 0;
    const int total = static_cast<int>(revue.parties.size());
    // The three numbers fill Entete's '#' in order: total, judged, left out.
    sortie << Nombres(Entete, langue, { total, jugees, total - jugees }) << "\n\n";
    ImprimeGrille(sortie, GrilleBilan(bilans, langue));
    // The costliest-boards heading appears only when at least one player has such boards.
    const bool pires
        = std::ranges::any_of(bilans, [](const plio::BilanJoueur& b) { return !b.pires.empty(); });
    if (pires) sortie << "\n" << PiresDonnes.Texte(langue) << "\n";
    for (const plio::BilanJoueur& b : bilans) {
        if (b.pires.empty()) continue;
        sortie << "  " << b.nom << DeuxPoints(langue);
        const char* separateur = "";
        for (const plio::DonneCouteuse& d : b.pires) {
            const plio::PartieRevue& partie = revue.parties[d.partie];
            sortie << separateur << NomDonne(partie, langue) << ", "
                   << TexteLevees(d.perte, langue);
            if (const auto i = plio::CarteLaPlusChere(partie, d.siege))
                sortie << " (" << CarteEtLevee(partie, *i, langue) << ")";
            separateur = "; ";
        }
        sortie << "\n";
    }
    // The left-out section is printed only when some game was not judged.
    if (jugees == total) return;
    sortie << "\n" << Ecartees.Texte(langue) << "\n";
    for (const plio::PartieRevue& p : revue.parties)
        if (!p.Revue())
            sortie << "  " << NomDonne(p, langue) << DeuxPoints(langue) << RaisonEcart(p, langue)
                   << "\n";
}

void AfficheDonnes(std::ostream& sortie, const plio::RevueSession& revue, const ChoixRevue& choix,
    const std::string& langue)
{
    bool aucune = true;
    for (const plio::PartieRevue& partie : revue.parties) {
        // Games left out, and games where the choice did not sit, are skipped; each game shown is
        // preceded by a blank line.
        if (!partie.Revue() || choix.Siege(partie) == 0) continue;
        aucune = false;
        sortie << "\n";
        AfficheDonne(sortie, partie, choix, langue);
    }
    // When no game qualifies, one line says so instead of printing nothing.
    if (aucune) sortie << "\n" << SansDonne.Texte(langue) << "\n";
}

json RevueEnJson(const plio::RevueSession& revue, const std::vector<plio::BilanJoueur>& bilans,
    const ChoixRevue& choix)
{
    json parties = json::array();
    for (const plio::PartieRevue& partie : revue.parties) {
        // With no choice every game is listed, left out or not; with a choice only judged games
        // where the choice sat, each with its "lost" added.
        if (choix.Aucun()) {
            parties.push_back(PartieEnJson(partie));
        } else if (partie.Revue() && choix.Siege(partie) != 0) {
            json j = PartieEnJson(partie);
            j["lost"] = choix.Perte(partie);
            parties.push_back(j);
        }
    }
    json joueurs = json::array();
    for (const plio::BilanJoueur& b : bilans)
        if (choix.Aucun() || choix.Concerne(b)) joueurs.push_back(BilanEnJson(b, revue));
    return { { "games", parties }, { "players", joueurs } };
}
