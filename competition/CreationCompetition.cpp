#include "competition/CreationCompetition.h"

#include <algorithm>

namespace plio {

namespace {

constexpr std::size_t LongueurMaxNomFichier = 255;

std::string OuDefaut(const std::string& texte, const char* defaut)
{
    return texte.empty() ? defaut : texte;
}

// The name, place and date are free texts; in the file name, a character that some file system
// refuses becomes "_" rather than making the file impossible to write.
std::string PourNomDeFichier(std::string_view texte)
{
    std::string nom(texte);
    for (char& c : nom) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) c = '_';
    }
    return nom;
}

// The whole path is kept to 255 bytes, as file systems and older programs expect, but the cut
// falls on the stem: losing ".pbn" would give a file no chooser lists. A UTF-8 character is
// never cut in two.
std::string CheminLimite(const std::string& repertoire, const std::string& tronc)
{
    const std::string debut = repertoire + "/";
    const std::string extension = ".pbn";
    std::string coupe = tronc;
    const std::size_t place
        = LongueurMaxNomFichier - std::min(LongueurMaxNomFichier, debut.size() + extension.size());
    if (coupe.size() > place) {
        std::size_t fin = place;
        while (fin > 0 && (static_cast<unsigned char>(coupe[fin]) & 0xC0) == 0x80)
            --fin;
        coupe.resize(fin);
    }
    return debut + coupe + extension;
}

} // namespace

bool EstUnNombre(std::string_view texte, int maximum)
{
    if (texte.empty() || texte.size() > 4 || texte.front() == '0') return false;
    int n = 0;
    for (const char c : texte) {
        if (c < '0' || c > '9') return false;
        n = 10 * n + (c - '0');
    }
    return n >= 1 && n <= maximum;
}

std::optional<RefusCreation> CreeCompetition(Competition& competition,
    const ParametresCreation& parametres, const std::string& repertoireFichiers)
{
    if (!EstUnNombre(parametres.donnes, PlusDeDonnes)) return RefusCreation::NombreDonnes;
    if (!EstUnNombre(parametres.paires, PlusDeTables)) return RefusCreation::NombrePaires;

    Ttournoi& t = competition.Tournoi;
    t.NombreDonnes = std::atoi(parametres.donnes.c_str());
    t.NombreTables = std::atoi(parametres.paires.c_str());
    t.NomCompetition = OuDefaut(parametres.nom, "XX");
    t.Lieu = OuDefaut(parametres.lieu, "LL");
    t.DateCompetition = OuDefaut(parametres.date, "99");
    t.NomFichier = CheminLimite(repertoireFichiers,
        PourNomDeFichier(t.NomCompetition + "_" + t.Lieu + "_" + t.DateCompetition));
    t.TypeCompetition = parametres.matchParEquipes ? "MPQ" : "TPP";
    t.DonnesAleatoires = parametres.donnesAleatoires ? 1 : 0;

    competition.Donnes.assign(static_cast<std::size_t>(t.NombreDonnes) + 1, board {});
    for (int k = 1; k <= t.NombreDonnes; ++k) {
        board& donne = competition.Donnes[static_cast<std::size_t>(k)];
        donne.Indice = k;
        // The boards are proposed numbered 1..N; the director can change any.
        donne.NumeroEtui = k;
        donne.NombreFeuilles = t.NombreTables;
        donne.Feuilles.assign(static_cast<std::size_t>(t.NombreTables) + 1, ResultsSheet {});
    }
    DimensionnePaires(t, t.NombreTables);
    return std::nullopt;
}

} // namespace plio
