// The row of a game that records one table's result: the players of its seat tags make the
// pairs, its contract, declarer and result tags the line, its lead tag or first card played the
// lead.
#include "exchange/Rangees.h"

#include "model/Blancs.h"
#include "model/LectureNombres.h"
#include "model/VariablesGlobales.h"

namespace plio::importation {

namespace {

// "NS 140", "EW 50": the side a tag's value is given for, and the value.
struct ValeurDeCamp {
    bool eo = false;
    double valeur = 0;
};

// Reads the side prefix only in all upper or all lower case ("NS", "ns", "EW", "ew"), then the
// number after those two letters; nothing when either part is missing. So "EW 50" gives East-West
// and 50.
std::optional<ValeurDeCamp> LitValeurDeCamp(std::string_view texte)
{
    texte = SansBlancsAutour(texte);
    const bool eo = texte.starts_with("EW") || texte.starts_with("ew");
    if (!eo && !texte.starts_with("NS") && !texte.starts_with("ns")) return std::nullopt;
    const auto valeur = LitReel(texte.substr(2));
    if (!valeur) return std::nullopt;
    return ValeurDeCamp { eo, *valeur };
}

// The play record, and the card of the opening leader (the declarer's left-hand opponent) in its
// first trick: the columns of the section follow the seats from the seat of its tag.
std::string EntameDuJeu(const PartieLue& partie, PartiePbn& jeu, int declarant)
{
    // Returns an empty lead when the game has no play tag, and then also leaves the play record
    // untouched.
    const TagLu* tag = partie.Tag("PLAY");
    if (!tag) return {};
    // An empty play tag is recorded as "?"; a non-empty value is kept as written, blanks included.
    jeu.Play = SansBlancsAutour(tag->valeur).empty() ? "?" : std::string(tag->valeur);
    // Reading stops at the first line LitLigneDeJeu refuses, so the tricks before it are kept.
    for (const std::string& ligne : tag->section)
        if (!LitLigneDeJeu(ligne, jeu.Plis)) break;
    // The seat of the play tag counts only when its value is a single letter; otherwise no lead is
    // taken from the play.
    const int premier = jeu.Play.size() == 1 ? SiegeDeLettre(jeu.Play[0]) : 0;
    if (premier == 0 || declarant == 0 || jeu.Plis.empty()) return {};
    std::size_t colonne = 0;
    // Counts the seats from the tag's seat up to the one after the declarer, which is the opening
    // leader; that count is the leader's column. When the tag names the leader, the column is 0.
    for (int s = premier; s != Suivant[static_cast<std::size_t>(declarant)];
         s = Suivant[static_cast<std::size_t>(s)])
        ++colonne;
    // A first trick with too few cards for that column gives no lead.
    return colonne < jeu.Plis[0].size() ? LitEntame(jeu.Plis[0][colonne]) : std::string {};
}

} // namespace

// Gives nothing only when the game has no contract at all. Any other game gives a row, with
// `raison` set when it cannot make a line.
std::optional<Rangee> RangeeDeLaPartie(const PartieLue& partie)
{
    const std::string texteContrat = partie.Valeur("CONTRACT");
    const ContratLu contrat = LitContrat(texteContrat);
    if (contrat.genre == ContratLu::Genre::Aucun) return std::nullopt;

    Rangee rangee;
    PartieImportee& p = rangee.partie;
    p.ligne = partie.ligne;
    p.etui = partie.Valeur("BOARD");
    p.section = partie.Valeur("SECTION");
    p.table = partie.Valeur("TABLE");
    p.tour = partie.Valeur("ROUND");
    p.salle = partie.Valeur("ROOM");
    p.jeu.Board = p.etui;
    p.jeu.Deal = partie.Valeur("DEAL");
    p.jeu.Contract = texteContrat;
    p.jeu.Declarer = partie.Valeur("DECLARER");
    p.jeu.Result = partie.Valeur("RESULT");
    p.joueurs[Nord] = partie.Valeur("NORTH");
    p.joueurs[Sud] = partie.Valeur("SOUTH");
    p.joueurs[Est] = partie.Valeur("EAST");
    p.joueurs[Ouest] = partie.Valeur("WEST");
    rangee.domicile = partie.Valeur("HOMETEAM");
    rangee.visiteurs = partie.Valeur("VISITTEAM");
    if (const auto score = LitValeurDeCamp(partie.Valeur("SCORE")))
        p.scoreFichierNS = static_cast<int>(score->eo ? -score->valeur : score->valeur);
    if (const auto pourcent = LitValeurDeCamp(partie.Valeur("SCOREPERCENTAGE"))) {
        // "EW 40" gives North-South 60 and East-West 40.
        p.pourcentFichierNS = pourcent->eo ? 100 - pourcent->valeur : pourcent->valeur;
        p.pourcentFichierEO = 100 - *p.pourcentFichierNS;
    }

    rangee.nomsNS = { p.joueurs[Nord], p.joueurs[Sud] };
    rangee.nomsEO = { p.joueurs[Est], p.joueurs[Ouest] };
    // A side gets a key as soon as one of its two seats is named. CleDeNoms orders the names, so
    // the same players make the same key whatever their seats.
    if (!p.joueurs[Nord].empty() || !p.joueurs[Sud].empty())
        rangee.cleNS = CleDeNoms(rangee.nomsNS);
    if (!p.joueurs[Est].empty() || !p.joueurs[Ouest].empty())
        rangee.cleEO = CleDeNoms(rangee.nomsEO);

    p.declarant = LitDeclarant(p.jeu.Declarer);
    const int declarant = p.declarant.empty() ? 0 : SiegeDeLettre(p.declarant[0]);
    // The play is read before the lead tag because it also fills the play record. A lead tag that
    // can be read wins over the first card played.
    const std::string entameJouee = EntameDuJeu(partie, p.jeu, declarant);
    p.entame = LitEntame(partie.Valeur("LEAD"));
    if (p.entame.empty()) p.entame = entameJouee;

    // An unnamed side is checked first, so such a row stays Illisible even when it was passed out.
    if (rangee.cleNS.empty() || rangee.cleEO.empty()) {
        rangee.raison = "no players named for a side";
    } else if (contrat.genre == ContratLu::Genre::Passe) {
        rangee.genre = GenreRangee::Passee;
        p.contrat = "PA";
        p.declarant.clear();
        p.entame.clear();
    } else if (contrat.genre == ContratLu::Genre::Illisible) {
        rangee.raison = "unreadable contract \"" + texteContrat + "\"";
    } else if (p.declarant.empty()) {
        p.contrat = contrat.texte;
        rangee.raison = "no declarer (\"" + p.jeu.Declarer + "\")";
    } else {
        p.contrat = contrat.texte;
        // The contract text's first character gives the level: "4S" gives 4.
        p.plis = LitPlis(p.jeu.Result, contrat.texte[0] - '0');
        if (p.plis)
            rangee.genre = GenreRangee::Jouee;
        else
            rangee.raison = "no result (\"" + p.jeu.Result + "\")";
    }
    return rangee;
}

} // namespace plio::importation
