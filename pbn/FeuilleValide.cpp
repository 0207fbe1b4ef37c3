/*
 * Checks the result sheets of a deal held in memory and sums them up as file flags. ChampInvalide
 * tests one sheet field by field and gives the number of the first bad field. FeuilleValide and
 * FeuillesDeLaDonneValides build on it, and DrapeauxCompetition folds every deal's checks into one
 * set of flags. Sheets and deals are indexed from 1, and slot 0 is never read.
 */
#include "pbn/FeuilleValide.h"

#include "model/LectureNombres.h"
#include "pbn/ChiffresFeuilles.h"
#include "pbn/Validateurs.h"

#include <string>

namespace plio {

namespace {

bool PourcentValide(std::string_view texte)
{
    // Only values strictly between -1 and 101 pass, so 100.5 passes and 101 fails; text LitReel
    // cannot read fails.
    const auto x = LitReel(texte);
    return x && *x > -1 && *x < 101;
}

} // namespace

std::optional<int> ChampInvalide(const board& donne, int i, std::string_view typeCompetition)
{
    // An index outside the sheets is reported as field 1.
    if (i < 1 || i >= static_cast<int>(donne.Feuilles.size())) return 1;
    const ResultsSheet& f = donne.Feuilles[static_cast<std::size_t>(i)];
    const bool match = typeCompetition == "MPQ";

    if (!EntreBornes(std::to_string(f.PaireNS), 0, 1000)) return 1;
    if (!EntreBornes(std::to_string(f.PaireEO), 0, 1000)) return 2;
    // Only earlier sheets are compared, so when sheets 2 and 4 share NS pair 3, sheet 4 returns 1
    // and sheet 2 passes this loop.
    for (int j = 1; j < i; ++j) {
        const ResultsSheet& autre = donne.Feuilles[static_cast<std::size_t>(j)];
        if (autre.PaireNS == f.PaireNS) return 1;
        if (autre.PaireEO == f.PaireEO) return 2;
    }

    // The lead is the last field, which is 9 in a team match and 10 in a pairs tournament.
    const int champEntame = match ? 9 : 10;
    if (FeuilleSansJeu(f.Contrat, f.Declarant, f.Resultat, f.Entame)) {
        // Nobody played: nobody scored.
        if (f.ScoreNS != 0) return 6;
        if (f.ScoreEO != 0) return 7;
    } else {
        if (!ContratValide(f.Contrat)) return 3;
        if (!DeclarantValide(f.Declarant)) return 4;
        if (!ResultatValide(f.Contrat, f.Resultat)) return 5;
        if (f.ScoreNS <= -7601 || f.ScoreNS >= 7601) return 6;
        if (f.ScoreEO <= -7601 || f.ScoreEO >= 7601) return 7;
        if (!EntameValide(f.Entame) && !EntameInconnue(f.Entame)) return champEntame;
    }

    if (match) {
        // The IMP field is written from ResultatIMP; a text read from a file must be its integer.
        if (!f.PourcentNS.empty() && !ValeurDeMatchValide(f.PourcentNS)) return 8;
    } else {
        if (!PourcentValide(f.PourcentNS)) return 8;
        if (!PourcentValide(f.PourcentEO)) return 9;
    }
    return std::nullopt;
}

bool ValeurDeMatchValide(std::string_view texte)
{
    return EntreBornes(texte, -1000000, 1000000);
}

bool FeuilleValide(const board& donne, int i, std::string_view typeCompetition)
{
    return !ChampInvalide(donne, i, typeCompetition);
}

bool FeuillesDeLaDonneValides(const board& donne, std::string_view typeCompetition)
{
    // A deal with no sheets is never valid.
    if (donne.NombreFeuilles < 1) return false;
    for (int i = 1; i <= donne.NombreFeuilles; ++i)
        if (!FeuilleValide(donne, i, typeCompetition)) return false;
    return true;
}

DrapeauxFichier DrapeauxCompetition(const Competition& competition)
{
    const Ttournoi& t = competition.Tournoi;
    DrapeauxFichier drapeaux;
    drapeaux.donnes = t.NombreDonnes > 0;
    // The bound on Donnes.size() keeps b inside the vector even when NombreDonnes exceeds it.
    for (int b = 1; b <= t.NombreDonnes && b < static_cast<int>(competition.Donnes.size()); ++b) {
        const board& donne = competition.Donnes[static_cast<std::size_t>(b)];
        // Each flag can only go from true to false here, so one failing deal clears it for the
        // whole competition.
        drapeaux.donnes = drapeaux.donnes && donne.LigneDonne.size() == LongueurLigneDonneComplete;
        drapeaux.feuilles = drapeaux.feuilles && donne.FeuillesValides
            && FeuillesDeLaDonneValides(donne, t.TypeCompetition)
            && !PremierChiffreFaux(donne, t.TypeCompetition);
        drapeaux.analyse = drapeaux.analyse && DonneAnalysee(donne);
    }
    return drapeaux;
}

} // namespace plio
