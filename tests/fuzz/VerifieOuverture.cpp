#include "VerifieOuverture.h"

#include "competition/ChargeFichierPBN.h"
#include "model/Dialogues.h"
#include "pbn/ConvertitNotation.h"
#include "pbn/EcritureDialecte.h"
#include "pbn/FeuilleValide.h"
#include "pbn/FichierTexte.h"
#include "pbn/LectureFichier.h"

#include <fstream>
#include <map>
#include <sstream>

namespace plio::fuzz {

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> Contenu(const fs::path& dossier)
{
    std::map<std::string, std::string> fichiers;
    for (const auto& entree : fs::directory_iterator(dossier))
        fichiers[entree.path().filename().string()] = LitOctets(entree.path()).value_or("<?>");
    return fichiers;
}

void Vide(const fs::path& dossier)
{
    for (const auto& entree : fs::directory_iterator(dossier))
        fs::remove_all(entree.path());
}

// Where two models part, for the report of a broken guarantee.
std::string PremiereDifference(const Competition& a, const Competition& b)
{
    if (!(a.Tournoi == b.Tournoi)) {
        if (a.Tournoi.Paires != b.Tournoi.Paires)
            for (std::size_t p = 0; p < std::min(a.Tournoi.Paires.size(), b.Tournoi.Paires.size());
                 ++p)
                if (!(a.Tournoi.Paires[p] == b.Tournoi.Paires[p]))
                    return "pair " + std::to_string(p) + ": \"" + a.Tournoi.Paires[p].Joueur1
                        + "\" \"" + a.Tournoi.Paires[p].Joueur2 + "\" / \""
                        + b.Tournoi.Paires[p].Joueur1 + "\" \"" + b.Tournoi.Paires[p].Joueur2
                        + "\"";
        return "header (" + a.Tournoi.TypeCompetition + "-" + a.Tournoi.NomCompetition + " / "
            + b.Tournoi.TypeCompetition + "-" + b.Tournoi.NomCompetition + ")";
    }
    if (a.Donnes.size() != b.Donnes.size()) return "number of deals";
    for (std::size_t d = 1; d < a.Donnes.size(); ++d) {
        const board& x = a.Donnes[d];
        const board& y = b.Donnes[d];
        if (x == y) continue;
        std::ostringstream texte;
        texte << "deal " << d << ":";
        if (x.Feuilles != y.Feuilles)
            for (std::size_t i = 0; i < std::min(x.Feuilles.size(), y.Feuilles.size()); ++i)
                if (!(x.Feuilles[i] == y.Feuilles[i])) {
                    const ResultsSheet& f = x.Feuilles[i];
                    const ResultsSheet& g = y.Feuilles[i];
                    texte << " sheet " << i << " [" << f.Contrat << "|" << f.Declarant << "|"
                          << f.Resultat << "|" << f.Entame << "|" << f.PourcentNS << "|"
                          << f.PourcentEO << "] / [" << g.Contrat << "|" << g.Declarant << "|"
                          << g.Resultat << "|" << g.Entame << "|" << g.PourcentNS << "|"
                          << g.PourcentEO << "]";
                    break;
                }
        texte << " dealer \"" << x.Donneur << "\"/\"" << y.Donneur << "\" vulnerability \""
              << x.Vulnerabilite << "\"/\"" << y.Vulnerabilite << "\" line \"" << x.LigneDonne
              << "\"/\"" << y.LigneDonne << "\" valid " << x.DonneValide << "/" << y.DonneValide
              << " sheets valid " << x.FeuillesValides << "/" << y.FeuillesValides << " sheets "
              << x.NombreFeuilles << "/" << y.NombreFeuilles;
        return texte.str();
    }
    return "state " + std::string(TexteEtat(a.EtatFichier)) + " / "
        + std::string(TexteEtat(b.EtatFichier));
}

// The one change the rewrite may make to what is read. A deal whose deal line is whole was read
// as incomplete only because it keeps an empty dealer or vulnerability, given after its deal
// line; the writer puts that line before the deal line, which then decides alone, and the deal
// comes back complete. Nothing else of it changes: its analysis, dropped with the incomplete
// deal, stays dropped; its sheets are valid exactly when the sheet rules accept every one of them
// (a field the reader refused left a value they refuse too); and the file's state is the first
// read's with those deals counted complete. The first read as the second must find it, from the
// first read alone, so that a difference of any other cause still shows.
Competition CommeApresReecriture(Competition lue, DrapeauxFichier drapeaux, std::string_view langue)
{
    Competition anglais = lue;
    ConvertitNotation(anglais, "anglais", langue);
    bool completee = false;
    for (std::size_t d = 1; d < lue.Donnes.size(); ++d) {
        board& donne = lue.Donnes[d];
        board ligneSeule = donne;
        if (donne.DonneValide || !LitDonne(ligneSeule)
            || !(donne.Donneur.empty() || donne.Vulnerabilite.empty()))
            continue;
        donne.DonneValide = true;
        donne.FeuillesValides
            = FeuillesDeLaDonneValides(anglais.Donnes[d], lue.Tournoi.TypeCompetition);
        completee = true;
    }
    if (!completee) return lue;
    drapeaux.donnes = lue.Tournoi.NombreDonnes > 0;
    drapeaux.feuilles = true;
    for (int d = 1; d <= lue.Tournoi.NombreDonnes; ++d) {
        const board& donne = lue.Donnes[static_cast<std::size_t>(d)];
        drapeaux.donnes = drapeaux.donnes && donne.DonneValide;
        drapeaux.feuilles = drapeaux.feuilles && donne.FeuillesValides;
    }
    lue.EtatFichier = EtatDeFichier(drapeaux);
    return lue;
}

} // namespace

std::optional<std::string> VerifieOuverture(
    std::string_view octets, std::string_view langue, const fs::path& dossier)
{
    const fs::path chemin = dossier / "f.pbn";
    std::ofstream(chemin, std::ios::binary).write(octets.data(), std::ssize(octets));
    const LectureFichier premiere = LitFichierPBN(chemin, langue);

    Competition ouverte;
    DialoguesScriptes dialogues;
    const OuvertureFichier ouverture = ChargeFichierPBN(ouverte, chemin, dialogues, langue);
    const auto fichiers = Contenu(dossier);
    Vide(dossier);

    if (!premiere.resultat.reussi()) {
        if (ouverture.resultat.reussi()) return "a refused file was opened";
        if (fichiers != std::map<std::string, std::string> { { "f.pbn", std::string(octets) } })
            return "a refused file did not leave the disk as it was";
        return std::nullopt;
    }
    if (!ouverture.resultat.reussi())
        return "an accepted file was not opened (line " + std::to_string(ouverture.resultat.ligne)
            + ")";
    // The model opened is the second read, of the rewritten file: it must be the first one.
    const Competition lue
        = CommeApresReecriture(premiere.competition, premiere.diagnostic.drapeaux, langue);
    if (!(ouverte == lue))
        return "the rewritten file reads back otherwise: " + PremiereDifference(lue, ouverte);
    // What the rewrite changed beyond line ends is kept, byte for byte.
    const std::string normal = TexteFichierPBN(ouverte, langue);
    const bool change = DecoupeLignes(normal) != DecoupeLignes(octets);
    if (change != fichiers.contains("f_Orig.pbn"))
        return "the original is kept when it should not be, or lost";
    if (change && fichiers.at("f_Orig.pbn") != octets) return "the original kept is not the file";
    if (fichiers.at("f.pbn") != normal) return "the file on disk is not the model's normal form";
    if (fichiers.at("f_Bis.pbn") != normal) return "the backup is not the file";
    return std::nullopt;
}

} // namespace plio::fuzz
