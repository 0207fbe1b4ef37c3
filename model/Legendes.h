// Captions, column titles, hints and prompts of the windows, each in French and English. A window
// keeps its own texts as named Legende constants (or arrays of them) in a namespace of its own,
// next to the shared ones below, and reads them in its FaitLangue.
#pragma once

#include "model/VariablesGlobales.h"

#include <array>
#include <string>
#include <string_view>

namespace plio {

struct Legende {
    std::string_view francais;
    std::string_view anglais;

    // French when the language is "french", English for any other value, like the messages.
    std::string Texte(std::string_view langue) const
    {
        return std::string(langue == "french" ? francais : anglais);
    }
};

// Texts used by several windows.
namespace LegendesCommunes {
inline constexpr Legende Retour { "RETOUR", "RETURN" };
inline constexpr Legende Valider { "Valider", "Validate" };
inline constexpr Legende ValiderMajuscules { "VALIDER", "VALIDATE" };
inline constexpr Legende Initialiser { "Initialiser", "Initialise" };
inline constexpr Legende Donneur { "Donneur", "Dealer" };
inline constexpr Legende NombreDeTables { "Nombre de tables", "Number of tables" };
inline constexpr Legende DonneCourante { "Donne courante", "Current deal" };
// The board caption of the entry windows, which asks for the board's number.
inline constexpr Legende BulleNumeroEtui { "Cliquez pour changer le numéro d'étui de la donne",
    "Click to change the board number of the deal" };
inline constexpr Legende SansAtout { "SA", "NT" };
// The stop button of a long work's progress dialog.
inline constexpr Legende Arreter { "Arrêter", "Stop" };
// The card pictures' subfolder of the language, ending with the folder separator.
inline constexpr Legende DossierCartes { "francais/", "anglais/" };
// Seat names by seat number (1 South, 2 West, 3 North, 4 East; entry 0 empty).
inline constexpr std::array<Legende, 5> NomsSieges { {
    { "", "" },
    { "Sud", "South" },
    { "Ouest", "West" },
    { "Nord", "North" },
    { "Est", "East" },
} };
} // namespace LegendesCommunes

// What a competition is, as the deal entry window's facts panel names it.
namespace LegendesCompetition {
inline constexpr Legende Type { "Type de compétition", "Kind of event" };
inline constexpr Legende Lieu { "Lieu", "Place" };
inline constexpr Legende Date { "Date", "Date" };
inline constexpr Legende NombreDeDonnes { "Nombre de donnes", "Number of deals" };
// The kinds, named as the creation window lists them ("TPP", then "MPQ").
inline constexpr Legende TournoiParPaires { "Tournoi par paires", "Pairs tournament" };
inline constexpr Legende MatchParQuatre { "Match par quatre", "Match" };
// Vulnerability words: nobody, North-South, East-West, both.
inline constexpr std::array<Legende, 4> Vulnerabilites { {
    { "Personne", "None" },
    { "NS", "NS" },
    { "EO", "EW" },
    { "Tous", "All" },
} };
} // namespace LegendesCompetition

} // namespace plio
