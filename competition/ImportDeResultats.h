// "Analyser un fichier" on the results file of another scoring program: say what it holds, offer
// to import it, and write the competition beside it as NAME_plioscope.pbn (never over the file
// itself, and over an earlier import only when the user agrees).
#pragma once

#include "model/Dialogues.h"
#include "model/Legendes.h"

#include <filesystem>
#include <string_view>

namespace plio {

inline constexpr Legende TexteResultatsTrouves {
    "Ce fichier contient les résultats d'un autre programme de marque : ",
    "This file holds the results of another scoring program: "
};
inline constexpr Legende TexteDonnes { " donnes, ", " boards, " };
inline constexpr Legende TexteTables { " tables, ", " tables, " };
inline constexpr Legende TextePaires { " paires", " pairs" };
inline constexpr Legende TexteEquipes { " équipes", " teams" };
inline constexpr Legende TexteLignesEcartees {
    " lignes ne donnent pas de résultat (absences, lignes illisibles).",
    " rows give no result (sit-outs, unreadable rows)."
};
inline constexpr Legende TexteUneTable {
    "Chaque donne n'y a le résultat que d'une table : toutes les lignes auront 50 %.",
    "Every board holds one table's result only: every line scores 50 %."
};
inline constexpr Legende TexteSansLesMains {
    "Les mains n'y sont pas toutes : la compétition ne pourra pas être analysée.",
    "Some boards lack their hands: the competition cannot be analysed."
};
inline constexpr Legende TexteProposeImport {
    "L'importer pour l'analyser ? La compétition sera écrite dans ",
    "Import it to analyse it? The competition will be written into "
};
inline constexpr Legende TexteRemplaceImport { "Ce fichier a déjà été importé. Remplacer ",
    "This file was imported before. Replace " };
inline constexpr Legende TexteFinDeQuestion { " ?", "?" };
inline constexpr Legende TexteImportNonEcrit { "La compétition n'a pas pu être écrite dans ",
    "The competition could not be written into " };

enum class IssueImportDeResultats {
    PasDeResultats, // not another program's results: the file is opened as any other
    Refuse, // the user declined, or kept the earlier import
    NonEcrit, // the competition could not be written (the user was told)
    Importe,
};

struct ImportDeResultats {
    IssueImportDeResultats issue = IssueImportDeResultats::PasDeResultats;
    std::filesystem::path fichier; // the competition written, when imported
};

ImportDeResultats ProposeImport(
    const std::filesystem::path& source, Dialogues& dialogues, std::string_view langue);

} // namespace plio
