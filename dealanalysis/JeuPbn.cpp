/*
 * Turns PBN text into games, and a game into a play ready to judge. Lecteur reads the lines once:
 * it drops '%' lines and brace and semicolon comments, parses bracketed tags into the current
 * PartiePbn, and passes play-section lines to LitLigneDeJeu. A blank line, a second Board or Deal
 * tag, or the end of input closes the current game. JeuDePartie then decodes deal, contract and
 * declarer, and replays the trick rows through an EtatJeu, so each trick's leader, and with it
 * each card's column, follows from the previous trick's winner.
 */
#include "dealanalysis/JeuPbn.h"

#include "dealanalysis/Jeu.h"
#include "model/VariablesGlobales.h"
#include "solver/ServicesSolveur.h"

#include <cctype>
#include <sstream>

namespace plio {

namespace {

// Suit letters in either case map to 1..4, clubs to spades; anything else gives 0, which callers
// read as no suit.
int CouleurDeLettre(char c)
{
    switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'C':
        return 1;
    case 'D':
        return 2;
    case 'H':
        return 3;
    case 'S':
        return 4;
    default:
        return 0;
    }
}

// A play section's token without its annotations: "SA!" gives "SA", "$12" and "=1=" nothing.
std::string CarteSansNotes(std::string jeton)
{
    // Tokens starting with '$' or '=' hold no card; any number of trailing '!' and '?' are
    // stripped, so "SA!?" gives "SA".
    if (jeton.empty() || jeton[0] == '$' || jeton[0] == '=') return {};
    while (!jeton.empty() && (jeton.back() == '!' || jeton.back() == '?'))
        jeton.pop_back();
    return jeton;
}

class Lecteur {
public:
    std::vector<PartiePbn> Lit(const std::vector<std::string>& lignes)
    {
        // Each line is copied so the CR of CRLF files can be dropped; '%' lines are skipped only
        // outside a brace comment, because inside one they belong to the comment.
        for (std::string ligne : lignes) {
            if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
            if (!dansCommentaire_ && ligne.starts_with("%")) continue;
            LitLigne(ligne);
        }
        // The last game has no blank line after it, so it is closed here.
        Termine();
        return parties_;
    }

private:
    void LitLigne(const std::string& ligne)
    {
        std::string donnees; // the line outside comments and tags
        bool vide = true;
        // A brace comment can span lines through dansCommentaire_, while ';' ends the line only
        // outside one.
        for (std::size_t i = 0; i < ligne.size(); ++i) {
            const char c = ligne[i];
            if (dansCommentaire_) {
                if (c == '}') dansCommentaire_ = false;
                vide = false;
                continue;
            }
            if (c == ';') break;
            if (c == '{') {
                dansCommentaire_ = true;
                vide = false;
                continue;
            }
            if (c == '[') {
                // A tag is replaced by a space so the text on either side stays apart; LitTag
                // returns the index of its ']' and the loop's ++i steps past it.
                i = LitTag(ligne, i + 1);
                vide = false;
                donnees += ' ';
                continue;
            }
            if (!std::isspace(static_cast<unsigned char>(c))) vide = false;
            donnees += c;
        }
        // Only a line of whitespace ends a game; a line holding just a comment or a tag does not.
        if (vide && !dansCommentaire_) {
            Termine();
            return;
        }
        // LitLigneDeJeu turns false at '*', and later lines are not read as play until another
        // Play tag comes.
        if (dansJeu_) dansJeu_ = LitLigneDeJeu(donnees, courante_.Plis);
    }

    std::size_t LitTag(const std::string& ligne, std::size_t i)
    {
        const std::size_t debut = i;
        // The tag name ends at a space, a quote or ']' and is uppercased, so "[deal" and "[Deal"
        // match.
        while (i < ligne.size() && !std::isspace(static_cast<unsigned char>(ligne[i]))
            && ligne[i] != '"' && ligne[i] != ']')
            ++i;
        std::string nom = ligne.substr(debut, i - debut);
        for (char& c : nom)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::size_t guillemet = ligne.find('"', i);
        std::string valeur;
        if (guillemet != std::string::npos) {
            i = guillemet + 1;
            while (i < ligne.size() && ligne[i] != '"') {
                // A backslash takes the next character as it is, so an escaped quote stays inside
                // the value.
                if (ligne[i] == '\\' && i + 1 < ligne.size()) ++i;
                valeur += ligne[i++];
            }
        }
        // Searching for ']' after the value means a ']' inside the quotes does not end the tag;
        // with no ']' at all, the rest of the line is taken.
        const std::size_t fin = ligne.find(']', i);
        // A game without empty lines before the next one starts again at its board or deal.
        if ((nom == "BOARD" && !courante_.Board.empty())
            || (nom == "DEAL" && !courante_.Deal.empty()))
            Termine();
        // Every tag sets dansJeu_, so any tag after Play ends the play section.
        dansJeu_ = nom == "PLAY";
        if (nom == "BOARD") courante_.Board = valeur;
        if (nom == "DEAL") courante_.Deal = valeur;
        if (nom == "CONTRACT") courante_.Contract = valeur;
        if (nom == "DECLARER") courante_.Declarer = valeur;
        if (nom == "RESULT") courante_.Result = valeur;
        // An empty Play value becomes "?" so the game still counts as having a play record.
        if (nom == "PLAY") courante_.Play = valeur.empty() ? "?" : valeur;
        return fin == std::string::npos ? ligne.size() : fin;
    }

    void Termine()
    {
        // Text with neither Board nor Deal, such as a file header, yields no game.
        if (!courante_.Board.empty() || !courante_.Deal.empty())
            parties_.push_back(std::move(courante_));
        courante_ = {};
        dansJeu_ = false;
    }

    std::vector<PartiePbn> parties_;
    PartiePbn courante_;
    bool dansCommentaire_ = false;
    bool dansJeu_ = false;
};

} // namespace

std::vector<PartiePbn> LitPartiesPbn(const std::vector<std::string>& lignes)
{
    return Lecteur().Lit(lignes);
}

std::optional<std::pair<int, int>> LitCarte(std::string_view texte, bool couleurDabord)
{
    // The ten may be written "10".
    std::string carte(texte);
    // "S10" and "10S" become "ST" and "TS"; the "10" must sit where the rank belongs.
    const std::size_t dix = carte.find("10");
    if (carte.size() == 3 && dix == (couleurDabord ? 1u : 0u)) carte.replace(dix, 2, "T");
    if (carte.size() != 2) return std::nullopt;
    const int couleur = CouleurDeLettre(couleurDabord ? carte[0] : carte[1]);
    const int rang = ValeurRang(static_cast<char>(
        std::toupper(static_cast<unsigned char>(couleurDabord ? carte[1] : carte[0]))));
    // A negative ValeurRang marks an unknown rank letter.
    if (couleur == 0 || rang < 0) return std::nullopt;
    return std::pair { couleur, rang };
}

bool LitLigneDeJeu(std::string_view donnees, std::vector<std::vector<std::string>>& plis)
{
    std::istringstream flux { std::string(donnees) };
    std::vector<std::string> pli;
    bool suite = true;
    for (std::string jeton; flux >> jeton;) {
        // '*' ends the section at once: tokens after it on the line are dropped, and the cards
        // before it are kept.
        if (jeton == "*") {
            suite = false;
            break;
        }
        jeton = CarteSansNotes(jeton);
        if (!jeton.empty()) pli.push_back(jeton);
    }
    // Each line with at least one card becomes one trick row; a line of only annotations adds
    // none.
    if (!pli.empty()) plis.push_back(std::move(pli));
    return suite;
}

LectureJeuPbn JeuDePartie(const PartiePbn& partie)
{
    if (partie.Play.empty()) return { std::nullopt, "no play record" };
    const auto mains = LitMains(partie.Deal);
    if (!mains) return { std::nullopt, "no complete deal" };
    JeuPbn jeu;
    jeu.Mains = *mains;
    std::string contrat = partie.Contract;
    // A trailing X or x changes neither level nor strain, so "4SX" is read as "4S".
    while (!contrat.empty() && (contrat.back() == 'X' || contrat.back() == 'x'))
        contrat.pop_back();
    // The level is the first character taken as a digit: "3NT" gives 3 with strain "NT".
    const int niveau = contrat.empty() ? 0 : contrat[0] - '0';
    const std::string strain = contrat.size() > 1 ? contrat.substr(1) : "";
    const int couleur = strain.size() == 1 ? CouleurDeLettre(strain[0]) : 0;
    const bool sansAtout = strain == "NT" || strain == "N";
    if (niveau < 1 || niveau > 7 || (couleur == 0 && !sansAtout))
        return { std::nullopt, "no contract played (\"" + partie.Contract + "\")" };
    jeu.Atout = sansAtout ? 0 : couleur;
    // Each level takes five codes, notrump counting as 5: "4S" gives 5*3+4 = 19 and "3NT" gives
    // 5*2+5 = 15.
    jeu.CodeContrat = 5 * (niveau - 1) + (sansAtout ? 5 : couleur);
    std::string declarant = partie.Declarer;
    // A '^' before the declarer's letter is dropped.
    if (!declarant.empty() && declarant[0] == '^') declarant.erase(0, 1);
    jeu.Declarant = declarant.size() == 1 ? SiegeDeLettre(declarant[0]) : 0;
    if (jeu.Declarant == 0) return { std::nullopt, "no declarer" };
    const int entameur = partie.Play.size() == 1 ? SiegeDeLettre(partie.Play[0]) : 0;
    // Column 0 of every row belongs to this seat, so the column mapping below depends on it.
    if (entameur != Suivant[jeu.Declarant])
        return { std::nullopt,
            "the play section's leader \"" + partie.Play
                + "\" is not the declarer's left-hand opponent" };

    // Columns are in seat order from the opening leader; each trick is led by the last winner.
    EtatJeu etat = NouveauJeu(jeu.Mains, jeu.Declarant, jeu.Atout);
    for (const auto& pli : partie.Plis) {
        // Rows after the thirteenth trick are ignored.
        if (etat.NbCartesJouees == 52) break;
        const int meneur = MainAJouer(etat);
        for (int i = 0; i < 4; ++i) {
            // The i-th card of a trick comes from the leader moved on i seats, and its column is
            // that seat's distance from the opening leader: if the trick's leader sits one seat
            // after the opening leader, its card is in column 1, and the opening leader's card,
            // played fourth, is in column 0.
            int siege = meneur;
            for (int k = 0; k < i; ++k)
                siege = Suivant[siege];
            int colonne = 0;
            for (int s = entameur; s != siege; s = Suivant[s])
                ++colonne;
            // A short row or a "-" ends the play, and the cards read so far come back with no
            // reason given.
            if (colonne >= static_cast<int>(pli.size()) || pli[colonne] == "-") return { jeu, {} };
            const auto carte = LitCarte(pli[colonne], true);
            if (!carte) {
                return { std::nullopt,
                    "card " + std::to_string(etat.NbCartesJouees + 1) + " (\"" + pli[colonne]
                        + "\") is no card" };
            }
            jeu.Cartes.push_back(*carte);
            // Posing the card updates the trick winners, which decide who leads the next row.
            PoseCarte(etat, { siege, carte->first, carte->second, 0 });
        }
    }
    return { jeu, {} };
}

} // namespace plio
