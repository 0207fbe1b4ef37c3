#include "competition/ChargeFichierPBN.h"

#include "model/Textes.h"
#include "pbn/EcritureDialecte.h"
#include "pbn/FichierTexte.h"
#include "pbn/LectureFichier.h"

namespace plio {

namespace {

OuvertureFichier Echec(OuvertureFichier ouverture, ResultatFichier resultat, Dialogues& dialogues)
{
    ouverture.resultat = std::move(resultat);
    dialogues.AfficheMessage(ouverture.resultat.message);
    return ouverture;
}

// What the file does not hold is the session's, not the file's: it stays.
void Remplace(Competition& competition, Competition&& lue)
{
    Ttournoi& nouveau = lue.Tournoi;
    nouveau.Mode = competition.Tournoi.Mode;
    nouveau.ListeChoisie = competition.Tournoi.ListeChoisie;
    nouveau.DonnesAleatoires = competition.Tournoi.DonnesAleatoires;
    competition = std::move(lue);
}

} // namespace

OuvertureFichier ChargeFichierPBN(Competition& competition, const std::filesystem::path& chemin,
    Dialogues& dialogues, std::string_view langue)
{
    OuvertureFichier ouverture;
    LectureFichier premiere = LitFichierPBN(chemin, langue);
    ouverture.diagnostic = premiere.diagnostic;
    if (!premiere.resultat.reussi())
        return Echec(std::move(ouverture), premiere.resultat, dialogues);

    // A file that cannot be rewritten (a read-only folder, a full disk) is opened as it was
    // read, and the disk is left as it was.
    const auto ouvreSansReecrire = [&] {
        ouverture.nonReecrit = true;
        dialogues.AfficheMessage(TexteNonReecrit.Texte(langue));
        Remplace(competition, std::move(premiere.competition));
        return ouverture;
    };

    // Whatever the rewrite would drop (tags and comments of other programs, another encoding)
    // stays on disk beside the file.
    const std::string normalise = TexteFichierPBN(premiere.competition, langue);
    const std::filesystem::path original = FichierCompagnon(chemin, "_Orig");
    std::error_code erreur;
    if (DecoupeLignes(normalise) != DecoupeLignes(premiere.octets)
        && !std::filesystem::exists(original, erreur)) {
        if (!EcritAtomiquement(original, premiere.octets)) return ouvreSansReecrire();
        ouverture.copieDeLOriginal = original;
    }

    if (!EcritAtomiquement(chemin, normalise)) {
        if (!ouverture.copieDeLOriginal.empty()) std::filesystem::remove(original, erreur);
        ouverture.copieDeLOriginal.clear();
        return ouvreSansReecrire();
    }

    LectureFichier seconde = LitFichierPBN(chemin, langue);
    if (!seconde.resultat.reussi()) return Echec(std::move(ouverture), seconde.resultat, dialogues);

    ouverture.copieDeSecours = FichierCompagnon(chemin, "_Bis");
    ouverture.resultat
        = EcritFichierPBN(seconde.competition, ouverture.copieDeSecours, dialogues, langue);
    if (!ouverture.resultat.reussi()) return ouverture;

    Remplace(competition, std::move(seconde.competition));
    return ouverture;
}

} // namespace plio
