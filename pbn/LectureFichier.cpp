/*
 * Loads a PBN file from disk into a fresh competition model. The bytes are read and split into
 * lines, then checked to look like PBN at all. They then go either to the dialect reader, which
 * can fail, or to the tolerant ordinary-PBN reader, which cannot. Every path returns one
 * LectureFichier, so a refused file still carries its bytes whenever they could be read. The path,
 * file state and notation are set on the model only after a read that did not fail.
 */
#include "pbn/LectureFichier.h"

#include "model/Legendes.h"
#include "model/Textes.h"
#include "pbn/ConvertitNotation.h"
#include "pbn/Encodage.h"
#include "pbn/FichierTexte.h"
#include "pbn/LectureDialecte.h"
#include "pbn/LecturePbnOrdinaire.h"

#include <algorithm>
#include <cctype>

namespace plio {

namespace {

constexpr Legende PasUnFichierPbn {
    "Ce fichier n'est pas un fichier PBN : il ne contient aucune étiquette [Nom \"valeur\"]. Il "
    "n'est pas ouvert.",
    "This file is not a PBN file: it holds no [Name \"value\"] tag. It is not opened."
};

// A tag opens a line: "[", a name of letters, then a blank, a quote or the closing bracket.
bool LigneDeTag(std::string_view ligne)
{
    // Leading blanks are skipped, so an indented tag still counts. The scan starts at 1 to step
    // over the "[", which is checked only at the end. For example, "[Event \"x\"]" stops on the
    // blank at 6 and is a tag; "[1]" stops at 1 and is not.
    while (!ligne.empty() && (ligne.front() == ' ' || ligne.front() == '\t'))
        ligne.remove_prefix(1);
    std::size_t i = 1;
    while (i < ligne.size() && std::isalpha(static_cast<unsigned char>(ligne[i])))
        ++i;
    return ligne.starts_with('[') && i > 1 && i < ligne.size()
        && (ligne[i] == ' ' || ligne[i] == '"' || ligne[i] == ']');
}

// A file made mostly of control characters is no text at all, whatever its name says.
bool FichierPbn(std::string_view octets, const std::vector<std::string>& lignes)
{
    const auto autres = std::count_if(octets.begin(), octets.end(),
        [](char c) { return !OctetDeTexte(static_cast<unsigned char>(c)); });
    // The file is refused when more than one byte in ten is not text: 11 such bytes in 100 gives
    // 110 > 100. An empty file gives 0 > 0, which is false, so its lines decide.
    if (autres * 10 > static_cast<std::ptrdiff_t>(octets.size())) return false;
    return std::any_of(lignes.begin(), lignes.end(), LigneDeTag);
}

} // namespace

LectureFichier LitFichierPBN(const std::filesystem::path& chemin, std::string_view langue)
{
    LectureFichier lecture;
    auto octets = LitOctets(chemin);
    if (!octets) {
        // No line was reached, so the line stays 0.
        lecture.resultat = { IssueFichier::Illisible, 0, Message(28, langue) };
        return lecture;
    }
    lecture.octets = std::move(*octets);
    const std::vector<std::string> lignes = DecoupeLignes(TexteDuFichier(lecture.octets));
    if (!FichierPbn(lecture.octets, lignes)) {
        lecture.resultat = { IssueFichier::Corrompue, 1, PasUnFichierPbn.Texte(langue) };
        return lecture;
    }

    Competition& competition = lecture.competition;
    if (EstDuDialecte(lignes)) {
        lecture.resultat = LitDialecte(lignes, competition, lecture.diagnostic);
        // On failure the dialect reader's issue and stopping line are kept, and only the text is
        // replaced by message 28.
        if (!lecture.resultat.reussi()) {
            lecture.resultat.message = Message(28, langue);
            return lecture;
        }
    } else {
        LitPbnOrdinaire(lignes, chemin.stem().string(), competition, lecture.diagnostic);
    }

    competition.Tournoi.NomFichier = chemin.string();
    // The file state comes from the flags the reader left in the diagnostic, so it must follow the
    // read.
    competition.EtatFichier = EtatDeFichier(lecture.diagnostic.drapeaux);
    competition.FichierCharge = true;
    // The notation is converted last, once the whole model is filled in.
    ConvertitNotation(competition, langue, langue);
    return lecture;
}

} // namespace plio
