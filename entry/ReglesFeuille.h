// The rules a result-sheet cell must pass, while it is typed and when the sheet is validated.
// Texts are compared as the grid holds them: upper case, in the interface language's letters.
#pragma once

#include "model/VariablesGlobales.h"

#include <string>
#include <string_view>

namespace plio {

enum class VerdictNumero { Accepte, Refuse, DejaUtilise };

// A whole number 1..999 that none of the lines above (1 .. ligne - 1) holds in the same field.
VerdictNumero RegleNumeroPaire(std::string_view texte, const board& donne, int ligne, bool nordSud);

// "A", "PA", or a level 1..7, a strain letter of the language ("T K C P S" / "C D H S N"), then
// "A" of SA, "T" of NT or a double "X", and at most two "X" in all: 4P, 3SA, 6TXX / 4S, 3NT, 6CXX.
bool RegleContrat(std::string_view texte, std::string_view langue);

// One seat letter of the language ("S O N E" / "S W N E"); anything after a passed-out deal.
bool RegleDeclarant(std::string_view texte, std::string_view contrat, std::string_view langue);

// "=", or a number of tricks over or under that the contract can have: at most 7 - level over,
// at most 6 + level under, the level being the contract's first digit; anything after a
// passed-out deal.
bool RegleResultat(std::string_view texte, std::string_view contrat);

// A rank then a suit letter of the language; refused when one of the three seats other than the
// player on lead (the one after the declarer) holds that card. Without a declarer letter only
// the form is checked; anything after a passed-out deal.
bool RegleEntame(std::string_view texte, std::string_view contrat, std::string_view declarant,
    const board& donne, std::string_view langue);

// Why each rule refuses a text, in the interface language: what the cell's hint and the sheet's
// state line say, the message itself staying "Erreur de saisie".
std::string RaisonNumeroPaire(std::string_view langue);
std::string RaisonContrat(std::string_view langue);
std::string RaisonDeclarant(std::string_view langue);
// No contract yet; not a result at all; more than 13 tricks; more down than tricks to lose.
std::string RaisonResultat(
    std::string_view texte, std::string_view contrat, std::string_view langue);
// Not a card; or a card another player holds.
std::string RaisonEntame(std::string_view texte, std::string_view langue);

// The whole-sheet test of a contract: the interface's names are the file's names translated, so
// the test is made on the file's English form; a passed-out or adjusted deal passes.
bool ContratValideDansLaLangue(std::string_view contrat, std::string_view langue);

} // namespace plio
