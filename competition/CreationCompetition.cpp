#include "competition/CreationCompetition.h"

#include <cstdlib>

namespace plio {

namespace {

constexpr int PlusGrandNombre = 5000;
constexpr std::size_t LongueurMaxNomFichier = 255;

std::string OuDefaut(const std::string& texte, const char* defaut)
{
    return texte.empty() ? defaut : texte;
}

} // namespace

bool EstUnNombre(std::string_view texte)
{
    if (texte.empty() || texte.size() > 4 || texte.front() == '0') return false;
    int n = 0;
    for (const char c : texte) {
        if (c < '0' || c > '9') return false;
        n = 10 * n + (c - '0');
    }
    return n >= 1 && n <= PlusGrandNombre;
}

std::string DonneurDeLaDonne(int numero)
{
    static constexpr const char* Donneurs[] = { "W", "N", "E", "S" };
    return Donneurs[std::abs(numero) % 4];
}

std::string VulnerabiliteDeLaDonne(int numero)
{
    static constexpr const char* Cycle[] = { "EW", "None", "NS", "EW", "Both", "NS", "EW", "Both",
        "None", "EW", "Both", "None", "NS", "Both", "None", "NS" };
    return Cycle[std::abs(numero) % 16];
}

std::optional<RefusCreation> CreeCompetition(Competition& competition,
    const ParametresCreation& parametres, const std::string& repertoireFichiers)
{
    if (!EstUnNombre(parametres.donnes)) return RefusCreation::NombreDonnes;
    if (!EstUnNombre(parametres.paires)) return RefusCreation::NombrePaires;

    Ttournoi& t = competition.Tournoi;
    t.NombreDonnes = std::atoi(parametres.donnes.c_str());
    t.NombreTables = std::atoi(parametres.paires.c_str());
    t.NomCompetition = OuDefaut(parametres.nom, "XX");
    t.Lieu = OuDefaut(parametres.lieu, "LL");
    t.DateCompetition = OuDefaut(parametres.date, "99");
    t.NomFichier = (repertoireFichiers + "/" + t.NomCompetition + "_" + t.Lieu + "_"
        + t.DateCompetition + ".pbn")
                       .substr(0, LongueurMaxNomFichier);
    t.TypeCompetition = parametres.matchParEquipes ? "MPQ" : "TPP";

    competition.Donnes.assign(static_cast<std::size_t>(t.NombreDonnes) + 1, board {});
    for (int k = 1; k <= t.NombreDonnes; ++k) {
        board& donne = competition.Donnes[static_cast<std::size_t>(k)];
        donne.Indice = k;
        donne.NombreFeuilles = t.NombreTables;
        donne.Feuilles.assign(static_cast<std::size_t>(t.NombreTables) + 1, ResultsSheet {});
    }
    DimensionnePaires(t, t.NombreTables);
    return std::nullopt;
}

} // namespace plio
