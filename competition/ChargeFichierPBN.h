// Opening a competition file: read it, rewrite it in the program's normal form, read it again
// and keep a backup copy, without ever losing what the file held.
#pragma once

#include "model/Dialogues.h"
#include "model/Legendes.h"
#include "model/VariablesGlobales.h"
#include "pbn/ResultatFichier.h"

#include <filesystem>
#include <string_view>

namespace plio {

// Told once when a file is opened without being rewritten.
inline constexpr Legende TexteNonReecrit {
    "Le fichier n'a pas pu être réécrit (dossier en lecture seule ?). Il est ouvert tel qu'il a "
    "été lu, sans rien changer sur le disque : les modifications ne pourront pas y être "
    "enregistrées.",
    "The file could not be rewritten (read-only folder?). It is opened as it was read and nothing "
    "was changed on disk: changes cannot be saved into it."
};

struct OuvertureFichier {
    ResultatFichier resultat;
    // Opened from the model read, the file could not be rewritten (TexteNonReecrit was shown):
    // nothing on disk changed, no backup was written.
    bool nonReecrit = false;
    DiagnosticLecture diagnostic; // of the first read: line numbers of the file as it was
    std::filesystem::path copieDeSecours; // NAME_Bis.pbn
    std::filesystem::path copieDeLOriginal; // NAME_Orig.pbn, when this opening wrote it
};

// Reads the file into a fresh model; on success rewrites the file from it (after keeping the
// file's exact bytes as NAME_Orig.pbn when the rewrite changes more than line ends and no such
// copy exists yet), reads it again, writes NAME_Bis.pbn, and only then replaces the caller's
// competition. When the file cannot be rewritten, the caller's competition becomes the model
// read, the user is told so once and nothing on disk changes. On failure message 28 is shown,
// the caller's competition is untouched and the file is as it was.
OuvertureFichier ChargeFichierPBN(Competition& competition, const std::filesystem::path& chemin,
    Dialogues& dialogues, std::string_view langue);

} // namespace plio
