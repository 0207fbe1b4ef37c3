// Publishing an analysed competition as a static web site: a folder of pages that works opened
// from disk, with no server and nothing fetched from elsewhere, and that can be put on any web
// server as it is.
#pragma once

#include "model/VariablesGlobales.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <string_view>

namespace plio {

enum class IssuePublication {
    Publiee,
    Annulee, // the pages written before the cancellation stay; the index is written last
    NonPubliable, // deals incomplete, sheets not valid, or no analysis
    DossierNonEcrit, // the folder or one of its files could not be written
};

struct RevueSession;

struct OptionsPublication {
    // Called after each file written, from the calling thread: files written, files in all.
    std::function<void(int, int)> Progression;
    const std::atomic<bool>* Annulation = nullptr; // set to stop between two files
    // The card play of the competition's source file, reviewed: each board's page shows every
    // table's play, each pair's page its players' card-play summary.
    const RevueSession* Revue = nullptr;
};

struct ResultatPublication {
    IssuePublication issue = IssuePublication::Publiee;
    std::filesystem::path fichier; // what could not be written
    int fichiers = 0; // files written
};

// Writes into `dossier` (created when missing) the style sheet, the index with the ranking, one
// page per deal, one per pair and the quality-of-play page, in the language given; files of the
// same names are replaced, other files of the folder are left alone. Only a competition whose
// deals are complete, sheets valid and deals analysed (file state "DFA") is published.
ResultatPublication PublieSite(const Competition& competition, const std::filesystem::path& dossier,
    std::string_view langue, const OptionsPublication& options = {});

} // namespace plio
