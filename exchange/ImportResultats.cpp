/*
 * Turns the lines of an ordinary PBN file into a competition. The file is split into games, and a
 * Lecteur reads each game for its scoring and team tags, its published totals, and its result
 * rows, taken from a ScoreTable or from the game's own tags. DonneDeLaPartie ties each row to a
 * deal, finding the deal or adding it, so copies of a board from several tables merge into one.
 * After the last game, the rows, deals and totals are moved into a SessionLue for
 * ConstruitCompetition. ImporteFichier handles decoding, the program's own files and notation
 * around this.
 */
#include "exchange/ImportResultats.h"

#include "exchange/PartiesPbn.h"
#include "exchange/Rangees.h"
#include "exchange/Session.h"
#include "exchange/TableauPbn.h"
#include "model/CycleDonnes.h"
#include "model/LectureNombres.h"
#include "pbn/ConvertitNotation.h"
#include "pbn/Encodage.h"
#include "pbn/FichierTexte.h"
#include "pbn/LectureDialecte.h"
#include "pbn/LecturePbnOrdinaire.h"
#include "pbn/LigneDonne.h"

#include <algorithm>
#include <cmath>

namespace plio {

namespace {

using namespace importation;

// Club.pbn imported is written as Club_plioscope.pbn.
constexpr std::string_view SuffixeImporte = "_plioscope";

// "IMP;Butler-2;Mean", "MatchPoints", "MP": what a scoring tag says.
Bareme BaremeDuTexte(std::string_view scoring)
{
    // IMP is tested before MP because "IMP" contains "MP"; otherwise "IMP;Butler-2" would read as
    // matchpoints.
    const std::string texte = Majuscules(scoring);
    if (texte.find("IMP") != std::string::npos || texte.find("BUTLER") != std::string::npos)
        return Bareme::IMP;
    if (texte.find("MP") != std::string::npos || texte.find("MATCHPOINT") != std::string::npos
        || texte.find("PERCENT") != std::string::npos)
        return Bareme::PointsDeMatch;
    return Bareme::NonDit;
}

// Accumulates state over all games, and Importe moves that state out, so one Lecteur serves one
// import.
class Lecteur {
public:
    explicit Lecteur(std::string_view nomParDefaut)
        : nomParDefaut_(nomParDefaut)
    {
    }

    ImportResultats Importe(const std::vector<std::string>& lignes)
    {
        const std::vector<PartieLue> parties = LitPartiesDuFichier(lignes);
        for (const PartieLue& partie : parties)
            LitPartie(partie);
        SessionLue session;
        session.rangees = std::move(rangees_);
        session.donnes = std::move(donnes_);
        session.totaux = std::move(totaux_);
        // The scoring tag wins over what the table columns suggest.
        session.bareme = baremeTag_ != Bareme::NonDit ? baremeTag_ : baremeColonnes_;
        session.equipes = equipes_;
        session.nom = Premiere(parties, { "EVENT" });
        if (session.nom.empty()) session.nom = nomParDefaut_;
        session.lieu = Premiere(parties, { "SITE" });
        // Each name is tried over every game before the next name, so any DATE beats an EVENTDATE.
        session.date = Premiere(parties, { "DATE", "EVENTDATE" });
        return ConstruitCompetition(std::move(session));
    }

private:
    void LitPartie(const PartieLue& partie)
    {
        if (const TagLu* totaux = partie.Tag("TOTALSCORETABLE")) LitTotaux(*totaux);
        // Only a recognised scoring text is kept, and a later game replaces an earlier one; Teams
        // in any game marks the whole file as teams.
        if (const std::string scoring = partie.Valeur("SCORING"); !scoring.empty())
            if (const Bareme b = BaremeDuTexte(scoring); b != Bareme::NonDit) baremeTag_ = b;
        if (partie.Valeur("COMPETITION") == "Teams") equipes_ = true;

        std::vector<Rangee> rangees;
        const TagLu* tableau = partie.Tag("SCORETABLE");
        if (tableau && !tableau->section.empty()) {
            rangees = RangeesDuTableau(partie, *tableau);
            NoteColonnes(LitTableau(*tableau));
        } else if (auto rangee = RangeeDeLaPartie(partie)) {
            rangees.push_back(std::move(*rangee));
        }
        // A game with no result adds no deal and does not advance the board numbering.
        if (rangees.empty()) return;
        const std::size_t d = DonneDeLaPartie(partie);
        for (Rangee& r : rangees) {
            r.donne = d;
            rangees_.push_back(std::move(r));
        }
    }

    void NoteColonnes(const TableauPbn& tableau)
    {
        if (tableau.Colonne("IMP_NS") >= 0)
            baremeColonnes_ = Bareme::IMP;
        else if (tableau.Colonne("MP_NS") >= 0 || tableau.Colonne("PERCENTAGE_NS") >= 0)
            baremeColonnes_ = Bareme::PointsDeMatch;
    }

    void LitTotaux(const TagLu& tag)
    {
        const TableauPbn tableau = LitTableau(tag);
        const int numero = tableau.Colonne("PAIRID");
        // Without a PAIRID column the table is ignored; rows whose field count differs from the
        // column count are skipped.
        if (numero < 0) return;
        for (const auto& rangee : tableau.rangees) {
            if (rangee.size() != tableau.colonnes.size()) continue;
            const auto champ = [&](std::string_view nom) {
                const int c = tableau.Colonne(nom);
                return c < 0 ? std::string {} : rangee[static_cast<std::size_t>(c)];
            };
            // Keyed by section and pair, so a repeated pair updates one entry: its names only when
            // given and not "-", its percentage every time.
            TotalLu& total = totaux_[CleDeNumero(champ("SECTION"), champ("PAIRID"))];
            if (const std::string noms = champ("NAMES"); !noms.empty() && noms != "-")
                total.noms = SepareNoms(noms);
            total.pourcent = LitNombre(champ("TOTALPERCENTAGE"));
        }
    }

    // The same board once per table is one deal, its first complete copy kept; a board number
    // used again for other cards (another session in the file) is another deal.
    std::size_t DonneDeLaPartie(const PartieLue& partie)
    {
        const auto numero = LitEntier(partie.Valeur("BOARD"));
        // A missing or non-positive BOARD gives the previous number plus one: after board 7, an
        // untagged game becomes board 8.
        numeroPrecedent_ = numero && *numero > 0 ? *numero : numeroPrecedent_ + 1;
        board donne;
        donne.NumeroEtui = numeroPrecedent_;
        const auto donneur = DonneurDeValeur(partie.Valeur("DEALER"));
        const auto vulnerabilite = partie.Tag("VULNERABLE")
            ? VulnerabiliteDeValeur(partie.Valeur("VULNERABLE"))
            : std::nullopt;
        donne.Donneur = donneur ? *donneur : DonneurDeLaDonne(donne.NumeroEtui);
        donne.Vulnerabilite
            = vulnerabilite ? *vulnerabilite : VulnerabiliteDeLaDonne(donne.NumeroEtui);
        donne.Vulnerable = DrapeauxVulnerabilite(donne.Vulnerabilite);
        donne.LigneDonne = LigneDonneDePbn(partie.Valeur("DEAL"));
        donne.DonneValide = LitDonne(donne);

        // The same number, together with the same deal line or one unreadable copy, means the same
        // deal. A readable copy replaces an unreadable stored one at the same index.
        for (std::size_t d = 0; d < donnes_.size(); ++d) {
            board& autre = donnes_[d];
            if (autre.NumeroEtui != donne.NumeroEtui
                || (autre.LigneDonne != donne.LigneDonne && autre.DonneValide && donne.DonneValide))
                continue;
            if (!autre.DonneValide && donne.DonneValide) autre = std::move(donne);
            return d;
        }
        donnes_.push_back(std::move(donne));
        return donnes_.size() - 1;
    }

    static std::string Premiere(
        const std::vector<PartieLue>& parties, std::initializer_list<std::string_view> noms)
    {
        for (const std::string_view nom : noms)
            for (const PartieLue& partie : parties)
                if (std::string valeur = partie.Valeur(nom); !valeur.empty()) return valeur;
        return {};
    }

    std::string nomParDefaut_;
    std::vector<Rangee> rangees_;
    std::vector<board> donnes_;
    std::map<std::string, TotalLu> totaux_;
    Bareme baremeTag_ = Bareme::NonDit;
    Bareme baremeColonnes_ = Bareme::NonDit;
    bool equipes_ = false;
    int numeroPrecedent_ = 0;
};

} // namespace

ImportResultats ImporteResultats(
    const std::vector<std::string>& lignes, std::string_view nomParDefaut)
{
    return Lecteur(nomParDefaut).Importe(lignes);
}

ImportFichier ImporteFichier(const std::filesystem::path& chemin, std::string_view langue)
{
    ImportFichier fichier;
    const auto octets = LitOctets(chemin);
    if (!octets) return fichier;
    const std::vector<std::string> lignes = DecoupeLignes(TexteDuFichier(*octets));
    // A file in the program's own dialect is not imported, and its import stays empty.
    if (EstDuDialecte(lignes)) {
        fichier.issue = IssueImport::DuProgramme;
        return fichier;
    }
    fichier.import = ImporteResultats(lignes, chemin.stem().string());
    // The import is returned even without results, so its report can say why.
    if (!fichier.import.resultats) {
        fichier.issue = IssueImport::SansResultats;
        return fichier;
    }
    fichier.issue = IssueImport::Importe;
    Competition& competition = fichier.import.competition;
    competition.FichierCharge = true;
    ConvertitNotation(competition, langue, langue);
    return fichier;
}

std::filesystem::path FichierImporte(const std::filesystem::path& source)
{
    return FichierCompagnon(source, SuffixeImporte);
}

std::optional<std::filesystem::path> SourceImportee(const std::filesystem::path& competition)
{
    const std::string nom = competition.stem().string();
    // A name without the suffix gives nothing, and so does a source that is not a regular file;
    // the error_code form turns a failed check into false instead of throwing.
    if (!nom.ends_with(SuffixeImporte)) return std::nullopt;
    std::filesystem::path source = competition;
    source.replace_filename(nom.substr(0, nom.size() - SuffixeImporte.size()) + ".pbn");
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(source, erreur)) return std::nullopt;
    return source;
}

std::optional<double> EcartMaximal(const BilanImport& bilan)
{
    std::optional<double> ecart;
    // Pairs with no computed total are skipped: 55.20 published against 54.90 computed counts
    // 0.30.
    for (const TotalPublie& total : bilan.totaux)
        if (total.calcule)
            ecart = std::max(ecart.value_or(0), std::abs(*total.calcule - total.publie));
    return ecart;
}

} // namespace plio
