/*
 * Judges one card from the solver's node for the position it was chosen in, and turns that
 * judgement into a text, a picture file name and a sound file chosen at random. JugeCarte relies
 * on the node's entries running best score first; the other functions read only Perte and Ratio.
 */
#include "dealanalysis/Jugement.h"

#include <system_error>

namespace plio {

namespace {

int Tirage(std::mt19937& generateur, int bas, int haut)
{
    // Both bounds are included.
    return std::uniform_int_distribution<int>(bas, haut)(generateur);
}

} // namespace

Verdict JugeCarte(const TfutursPlis& noeud, const EtatJeu& etat, const CarteJouee& carte)
{
    Verdict v;
    // Entry 1 holds the best score; a card missing from the node keeps that value and so costs
    // nothing.
    const int meilleure = noeud.Score[1];
    v.Valeur = meilleure;
    for (int i = 1; i <= noeud.Nombre; ++i)
        if (noeud.Couleur[i] == carte.Couleur && noeud.Rang[i] == carte.Rang) {
            v.Valeur = noeud.Score[i];
            break;
        }
    v.Perte = meilleure - v.Valeur;
    int correctes = 0;
    // The leading entries equal to the best score are the correct cards.
    while (correctes < noeud.Nombre && noeud.Score[correctes + 1] == meilleure)
        ++correctes;
    // Integer division: 7 legal cards with 2 correct give a ratio of 3, and an empty node gives 1.
    v.Ratio = correctes > 0 ? noeud.Nombre / correctes : 1;
    const int gagnes = PlisGagnes(etat, etat.Declarant);
    // The tricks left include the one in progress: with 3 tricks won and 17 cards played, 9
    // remain, so a defender's card worth 5 leaves the declaring side 3 + 9 - 5 = 7.
    const int restants = 13 - etat.NbCartesJouees / 4;
    v.Prevision = gagnes + (MemeCamp(carte.Siege, etat.Declarant) ? v.Valeur : restants - v.Valeur);
    return v;
}

std::string TexteJugement(const Verdict& verdict, std::string_view langue)
{
    const bool francais = langue == "french";
    if (verdict.Perte == 0) return francais ? "Carte correcte" : "Correct card";
    std::string texte = francais ? "Carte incorrecte qui donne " : "Incorrect card which gives ";
    if (verdict.Perte == 1) return texte + (francais ? "une levée" : "one trick");
    return texte + std::to_string(verdict.Perte) + (francais ? " levées" : " tricks");
}

std::string ImageJugement(const Verdict& verdict)
{
    // A correct card gets the stronger picture when at most one legal card in six was correct.
    if (verdict.Perte == 0) return verdict.Ratio >= 6 ? "VeryGoodMove.bmp" : "GoodMove.bmp";
    return verdict.Perte == 1 ? "BadMove.bmp" : "VeryBadMove.bmp";
}

std::optional<std::string> ChoisitSon(int perte, int ratio, std::mt19937& generateur)
{
    if (perte == 0) {
        // A ratio of 1 means every card was correct, so no sound is played.
        if (ratio == 1) return std::nullopt;
        if (ratio < 6)
            return "Sons/Posit/posit" + std::to_string(Tirage(generateur, 1, 8)) + ".wav";
        // The draw runs 0..4: 0 plays the only .mp3 file, and 1..4 play posit2 to posit5.
        const int r = Tirage(generateur, 0, 4);
        if (r == 0) return "Sons/PositPlus/posit1.mp3";
        return "Sons/PositPlus/posit" + std::to_string(r + 1) + ".wav";
    }
    if (perte == 1) {
        // A one-trick loss where about half the cards were correct gets the stronger set.
        if (ratio == 2)
            return "Sons/NegatPlus/negat" + std::to_string(Tirage(generateur, 1, 14)) + ".wav";
        return "Sons/Negat/negat" + std::to_string(Tirage(generateur, 1, 11)) + ".wav";
    }
    // Losses of two tricks or more reach this line.
    return "Sons/NegatPlusPlus/negat" + std::to_string(Tirage(generateur, 1, 4)) + ".wav";
}

std::string SonCarteOrdinateur(std::mt19937& generateur)
{
    return "Sons/Jeu/carte" + std::to_string(Tirage(generateur, 1, 4)) + ".wav";
}

FichierSon TrouveFichierSon(
    const std::filesystem::path& dossierProgramme, std::string_view son, std::string_view langue)
{
    std::error_code erreur;
    const std::filesystem::path chemin = dossierProgramme / son;
    // The error_code overloads do not throw; a failed check counts as a missing file.
    if (std::filesystem::exists(chemin, erreur)) return { chemin, {} };
    std::string aif(son);
    // The last four characters become ".aif": "posit1.mp3" and "posit1.wav" both give
    // "posit1.aif", and a name shorter than four is replaced whole.
    aif.replace(aif.size() - std::min<std::size_t>(4, aif.size()), 4, ".aif");
    const std::filesystem::path autre = dossierProgramme / aif;
    if (std::filesystem::exists(autre, erreur)) return { autre, {} };
    // The message names the first path tried.
    return { {}, chemin.string() + (langue == "french" ? " n'existe pas" : " doesn't exist") };
}

} // namespace plio
