// The judgement of a card against the double-dummy value of every card its player could have
// chosen: what it cost, how hard it was to find, its text, picture and sound.
#pragma once

#include "dealanalysis/Jeu.h"
#include "solver/ParametresSolveur.h"

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace plio {

struct Verdict {
    int Perte = 0; // tricks the card cost its side
    int Ratio = 1; // legal cards per correct card
    int Valeur = 0; // the card's value in the position it was chosen in
    int Prevision = 0; // the declaring side's tricks after this card, with best play
    bool ParOrdinateur = false; // the computer chose it: no judgement shown
    bool operator==(const Verdict&) const = default;
};

// The card of the seat to play in `noeud` (the position it was chosen in), played from `etat`
// before the card is added to it. The card must be one of the node's entries.
Verdict JugeCarte(const TfutursPlis& noeud, const EtatJeu& etat, const CarteJouee& carte);

// "Carte correcte", "Carte incorrecte qui donne une levée", "... qui donne 3 levées".
std::string TexteJugement(const Verdict& verdict, std::string_view langue);
// "GoodMove.bmp", "VeryGoodMove.bmp", "BadMove.bmp", "VeryBadMove.bmp".
std::string ImageJugement(const Verdict& verdict);

// The sound of a judgement, relative to the program folder ("Sons/Posit/posit3.wav"); none for
// a correct card when every legal card was correct.
std::optional<std::string> ChoisitSon(int perte, int ratio, std::mt19937& generateur);
// The sound of a card the computer plays.
std::string SonCarteOrdinateur(std::mt19937& generateur);

struct FichierSon {
    std::filesystem::path Chemin; // empty when neither file exists
    std::string Message; // "... n'existe pas" when neither file exists
};
// The sound file in the program folder, else the same name ending in ".aif".
FichierSon TrouveFichierSon(
    const std::filesystem::path& dossierProgramme, std::string_view son, std::string_view langue);

} // namespace plio
