// What the import of another program's results file found, as text or JSON.
#pragma once

#include "exchange/ImportResultats.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>

// Why a file gives nothing to import (unreadable, the program's own, a hand record, rows that
// cannot be read); nothing when it was imported.
std::optional<std::string> RaisonDuRefus(
    const plio::ImportFichier& fichier, const std::string& source);

// Every remark of the report, one a line.
void AfficheRemarques(std::ostream& sortie, const plio::BilanImport& bilan);

void AfficheResume(std::ostream& sortie, const plio::ImportResultats& import,
    const std::string& source, const std::string& fichier);

nlohmann::ordered_json ResumeEnJson(
    const plio::ImportResultats& import, const std::string& source, const std::string& fichier);
