// Publishing a competition: the files written, the refusals, progress and cancellation, and
// that each page shows the figures of the windows it stands for.
#include "publication/PublieSite.h"
#include "CompetitionEssai.h"
#include "Fabrique.h"
#include "Fixtures.h"
#include "pbn/FichierTexte.h"
#include "publication/Html.h"
#include "publication/LegendesSite.h"
#include "tournament/FeuilleDeRoute.h"
#include "tournament/GrilleClassement.h"
#include "tournament/GrillesQualite.h"
#include "tournament/ResultatsDonne.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>

namespace plio {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

// An unreadable file gives an empty page, so a missing page fails its checks instead of throwing.
std::string Lit(const fs::path& chemin)
{
    return LitOctets(chemin).value_or("");
}

bool Contient(const std::string& texte, const std::string& morceau)
{
    return texte.find(morceau) != std::string::npos;
}

std::vector<std::string> Fichiers(const fs::path& dossier)
{
    // Only the top level of the folder is listed, sorted so that comparisons do not depend on the
    // order of the directory.
    std::vector<std::string> noms;
    for (const auto& entree : fs::directory_iterator(dossier))
        noms.push_back(entree.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// A cell's text as the page writes it: its markup dropped, its character references kept.
std::string TexteCellule(std::string_view html)
{
    // Any '<' starts a tag and any '>' ends one, so only text outside tags is kept. Escaped text
    // such as &lt; stays as written, which is why grids are compared after EchappeHtml.
    std::string texte;
    bool balise = false;
    for (const char c : html) {
        if (c == '<' || c == '>')
            balise = c == '<';
        else if (!balise)
            texte += c;
    }
    return texte;
}

// The tables of one class in a page, in order: their rows, each the texts of its header and data
// cells.
std::vector<Grille> Tables(const std::string& page, const std::string& classe)
{
    // Every table whose opening tag matches the class exactly is found; a tag with other
    // attributes or classes is not. Within each table, each '<' up to "</table>" is read as a tag
    // name. A tr opens a row, and a td or th is captured up to its own closing tag. The scan then
    // jumps past that cell, so links and abbr inside it do not add cells. A cell met before any
    // tr, a caption, thead and tbody are ignored.
    std::vector<Grille> tables;
    const std::string ouverture = "<table class=\"" + classe + "\">";
    for (std::size_t t = page.find(ouverture); t != std::string::npos;
         t = page.find(ouverture, t + 1)) {
        const std::size_t fin = page.find("</table>", t);
        Grille& grille = tables.emplace_back();
        for (std::size_t b = page.find('<', t + 1); b < fin; b = page.find('<', b + 1)) {
            const std::size_t finNom = page.find_first_of(" >", b);
            const std::string nom = page.substr(b + 1, finNom - b - 1);
            if (nom == "tr") grille.emplace_back();
            if ((nom != "td" && nom != "th") || grille.empty()) continue;
            const std::size_t contenu = page.find('>', b) + 1;
            const std::size_t fermeture = page.find("</" + nom + ">", contenu);
            grille.back().push_back(TexteCellule(page.substr(contenu, fermeture - contenu)));
            b = fermeture;
        }
    }
    return tables;
}

// The page's table is the grid, row for row and cell for cell, each text escaped as a page
// writes it.
void EstLaGrille(const Grille& table, const Grille& grille)
{
    // The page must hold the same number of rows as the grid, and each cell must equal the grid's
    // text after escaping.
    ASSERT_EQ(table.size(), grille.size());
    for (std::size_t r = 0; r < grille.size(); ++r) {
        std::vector<std::string> attendue;
        for (const std::string& cellule : grille[r])
            attendue.push_back(EchappeHtml(cellule));
        EXPECT_EQ(table[r], attendue) << "row " << r;
    }
}

// The one table of that class in the page is the grid.
void AUneTable(const std::string& page, const std::string& classe, const Grille& grille)
{
    const std::vector<Grille> tables = Tables(page, classe);
    // Asserting exactly one table stops a duplicated or missing table from passing on its first
    // match.
    ASSERT_EQ(tables.size(), 1u) << classe;
    EstLaGrille(tables[0], grille);
}

TEST(PublieSite, EveryPageOfTheCompetitionWithProgress)
{
    const Competition c = test::CompetitionEssai();
    DossierTemporaire dossier;
    const fs::path site = dossier / "site" / "club";
    std::vector<std::pair<int, int>> progression;
    OptionsPublication options;
    options.Progression = [&](int faits, int total) { progression.emplace_back(faits, total); };
    const ResultatPublication r = PublieSite(c, site, "french", options);
    EXPECT_EQ(r.issue, IssuePublication::Publiee);
    // 31 files: index, quality page and stylesheet, plus 12 deal pages and 16 pair pages.
    EXPECT_EQ(r.fichiers, 31);
    std::vector<std::string> attendus { "index.html", "qualite.html", "style.css" };
    for (int k = 1; k <= 12; ++k)
        attendus.push_back("donne-" + std::to_string(k) + ".html");
    for (int p = 1; p <= 16; ++p)
        attendus.push_back("paire-" + std::to_string(p) + ".html");
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(Fichiers(site), attendus);
    // Progress is reported once per file, in order, as files done out of the total: (1, 31) up to
    // (31, 31).
    ASSERT_EQ(progression.size(), 31u);
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(progression[static_cast<std::size_t>(i)], std::make_pair(i + 1, 31));
}

TEST(PublieSite, OnlyACompleteValidAnalysedCompetition)
{
    // Each of these states is refused, and no site folder may be created.
    for (TEtatFichier etat : { TEtatFichier::Aucun, TEtatFichier::Incomplet, TEtatFichier::Donnes,
             TEtatFichier::DonnesAnalysees, TEtatFichier::DonnesFeuilles }) {
        Competition c = test::CompetitionEssai();
        c.EtatFichier = etat;
        DossierTemporaire dossier;
        EXPECT_EQ(PublieSite(c, dossier / "site", "french").issue, IssuePublication::NonPubliable)
            << TexteEtat(etat);
        EXPECT_FALSE(fs::exists(dossier / "site"));
    }
}

TEST(PublieSite, AFolderThatCannotBeWritten)
{
    DossierTemporaire dossier;
    // A plain file stands where a folder should be, so the site folder cannot be made under it.
    // The result must name that folder, count no files and report no progress.
    std::ofstream(dossier / "fichier") << "not a folder";
    int appels = 0;
    OptionsPublication options;
    options.Progression = [&](int, int) { ++appels; };
    const ResultatPublication r
        = PublieSite(test::CompetitionEssai(), dossier / "fichier" / "site", "french", options);
    EXPECT_EQ(r.issue, IssuePublication::DossierNonEcrit);
    EXPECT_EQ(r.fichier, dossier / "fichier" / "site");
    EXPECT_EQ(r.fichiers, 0);
    EXPECT_EQ(appels, 0);
}

TEST(PublieSite, CancelledBetweenTwoFilesWithoutAnIndex)
{
    DossierTemporaire dossier;
    std::atomic<bool> annulation = false;
    OptionsPublication options;
    options.Annulation = &annulation;
    // The flag is raised once three files are done, so publishing must stop before the fourth. The
    // three files written cannot include the index.
    options.Progression = [&](int faits, int) { annulation = faits == 3; };
    const ResultatPublication r
        = PublieSite(test::CompetitionEssai(), dossier / "site", "anglais", options);
    EXPECT_EQ(r.issue, IssuePublication::Annulee);
    EXPECT_EQ(r.fichiers, 3);
    EXPECT_EQ(Fichiers(dossier / "site").size(), 3u);
    EXPECT_FALSE(fs::exists(dossier / "site" / "index.html"));
}

// Publishes the test competition once for each language before every test. The members are set in
// the order declared, so the competition, language and folder are ready when SetUp runs. A failed
// publication aborts the test.
class PagesDuSite : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(
            PublieSite(competition, dossier / "site", langue).issue, IssuePublication::Publiee);
    }
    std::string Page(const std::string& nom) const { return Lit(dossier / "site" / nom); }

    const Competition competition = test::CompetitionEssai();
    const std::string langue = GetParam();
    DossierTemporaire dossier;
};

TEST_P(PagesDuSite, EveryPageIsInTheLanguageAndItsLinksNameWrittenFiles)
{
    // The html lang attribute is fr for french and en for anglais.
    const std::string lang = langue == "french" ? "fr" : "en";
    for (const std::string& nom : Fichiers(dossier / "site")) {
        if (!nom.ends_with(".html")) continue;
        SCOPED_TRACE(nom);
        const std::string page = Page(nom);
        EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"" + lang + "\">"));
        EXPECT_TRUE(Contient(page, "<meta charset=\"utf-8\">"));
        EXPECT_TRUE(Contient(page, "<link rel=\"stylesheet\" href=\"style.css\">"));
        // Each href must name a file that exists in the site folder, so only relative names of
        // written files pass; a query or anchor would fail the check.
        for (std::size_t debut = page.find("href=\""); debut != std::string::npos;
             debut = page.find("href=\"", debut + 1)) {
            const std::size_t fin = page.find('"', debut + 6);
            const std::string cible = page.substr(debut + 6, fin - debut - 6);
            EXPECT_TRUE(fs::is_regular_file(dossier / "site" / cible)) << cible;
        }
    }
}

TEST_P(PagesDuSite, IndexHasTheRankingOfTheWindowAndLinksToEveryPairAndDeal)
{
    const std::string index = Page("index.html");
    // The ranking is built and sorted as the window builds it, then its grid is compared with the
    // page.
    std::vector<Tclassemt> lignes;
    ASSERT_TRUE(FaitClassement(competition, lignes));
    TrieClassement(lignes, competition.Tournoi);
    AUneTable(index, "classement",
        GrilleClassement(
            competition.Tournoi, lignes, FaitQualiteDuJeu(competition, langue), langue));
    for (int p = 1; p <= 16; ++p)
        EXPECT_TRUE(Contient(index, "<a href=\"paire-" + std::to_string(p) + ".html\">"));
    for (int k = 1; k <= 12; ++k)
        EXPECT_TRUE(Contient(index,
            "<a href=\"donne-" + std::to_string(k) + ".html\">" + std::to_string(k) + "</a>"));
    EXPECT_TRUE(Contient(index, "<h1>Essai</h1>"));
}

TEST_P(PagesDuSite, DealPagesHaveTheHandsAnalysisResultsAndTheirNeighbours)
{
    const std::string premiere = Page("donne-1.html");
    const std::string derniere = Page("donne-12.html");
    // North's spades, AKQJ2, in the rank letters of the language.
    EXPECT_TRUE(Contient(premiere, langue == "french" ? ">ARDV2<" : ">AKQJ2<"));
    // The par text follows the language, both in strain letters and in the order of the sides.
    EXPECT_TRUE(Contient(premiere, langue == "french" ? "Par : 4P par NS" : "Par : 4S by SN"));
    AUneTable(premiere, "resultats", FaitResultatsDonne(competition, 1, langue).Cellules);
    EXPECT_FALSE(Contient(premiere, "rel=\"prev\""));
    EXPECT_TRUE(Contient(premiere, "<a href=\"donne-2.html\" rel=\"next\""));
    EXPECT_TRUE(Contient(derniere, "<a href=\"donne-11.html\" rel=\"prev\""));
    EXPECT_FALSE(Contient(derniere, "rel=\"next\""));
    // Board 12 was never given a par.
    EXPECT_TRUE(Contient(derniere, "<p class=\"par\""));
    EXPECT_FALSE(Contient(derniere, "4P par NS"));
}

TEST_P(PagesDuSite, PairPagesHaveTheRouteSheetOfTheWindow)
{
    std::vector<Tclassemt> lignes;
    ASSERT_TRUE(FaitClassement(competition, lignes));
    const auto qualites = FaitQualiteDuJeu(competition, langue);
    for (int p : { 1, 9, 16 }) {
        SCOPED_TRACE(p);
        const FeuilleDeRoute feuille = FaitFeuilleDeRoute(competition, p, lignes, qualites, langue);
        const std::string page = Page("paire-" + std::to_string(p) + ".html");
        EXPECT_TRUE(Contient(page, "<h1>" + EchappeHtml(feuille.Titre) + "</h1>"));
        // The deal is a link, then its vulnerability in words where the window has a picture.
        Grille donnes = feuille.Donnes;
        // Row 0 is the header and is kept. In each deal row the first cell becomes the deal
        // number, then words for the two sides, taken from the tens and units digits of
        // CodeVulnerabilite. A code of 10 gives the vulnerable word, a dash, then the
        // non-vulnerable word.
        for (std::size_t r = 1; r < donnes.size(); ++r) {
            const route& ligne = feuille.Lignes[r];
            const auto cote = [&](bool vulnerable) {
                return (vulnerable ? LegendesSite::Vulnerable : LegendesSite::NonVulnerable)
                    .Texte(langue);
            };
            donnes[r][0] = std::to_string(ligne.Donne) + " "
                + cote(ligne.CodeVulnerabilite / 10 != 0) + "-"
                + cote(ligne.CodeVulnerabilite % 10 != 0);
        }
        AUneTable(page, "route", donnes);
        // The summary reads down the page: one row per figure.
        const Grille& resume = feuille.Resume;
        ASSERT_FALSE(resume.empty());
        // The summary is transposed: the page has one row per column of the grid. Every row of the
        // grid is taken to be as wide as its first.
        Grille parFigure(resume[0].size(), std::vector<std::string>(resume.size()));
        for (std::size_t r = 0; r < resume.size(); ++r)
            for (std::size_t c = 0; c < resume[r].size(); ++c)
                parFigure[c][r] = resume[r][c];
        AUneTable(page, "resume", parFigure);
    }
}

TEST_P(PagesDuSite, QualityPageHasTheSixGridsOfTheWindow)
{
    const std::string page = Page("qualite.html");
    const auto grilles
        = GrillesQualite(competition.Tournoi, FaitQualiteDuJeu(competition, langue), langue);
    // Six grids are expected, in page order, each under an h2 of its escaped title.
    ASSERT_EQ(grilles.size(), 6u);
    const std::vector<Grille> tables = Tables(page, "qualite");
    ASSERT_EQ(tables.size(), grilles.size());
    for (std::size_t g = 0; g < grilles.size(); ++g) {
        SCOPED_TRACE(grilles[g].Titre);
        EXPECT_TRUE(Contient(page, "<h2>" + EchappeHtml(grilles[g].Titre) + "</h2>"));
        EstLaGrille(tables[g], grilles[g].Cellules);
    }
}

INSTANTIATE_TEST_SUITE_P(DeuxLangues, PagesDuSite, testing::Values("french", "anglais"));

TEST(PublieSite, NamesOfTheCompetitionAreEscaped)
{
    Competition c = test::CompetitionEssai();
    // Markup in the names and a pair name with the H$ prefix must appear escaped. The prefix must
    // show as Mr on the index.
    c.Tournoi.NomCompetition = "Club <b>\"A\"</b>";
    c.Tournoi.Lieu = "Salle & jardin";
    c.Tournoi.Paires[1].Joueur1 = "H$<i>Dupont</i>";
    DossierTemporaire dossier;
    ASSERT_EQ(PublieSite(c, dossier / "site", "french").issue, IssuePublication::Publiee);
    // The check covers every file, the stylesheet included, so no page may contain a raw b or i
    // tag.
    for (const std::string& nom : Fichiers(dossier / "site")) {
        SCOPED_TRACE(nom);
        const std::string page = Lit(dossier / "site" / nom);
        EXPECT_FALSE(Contient(page, "<b>"));
        EXPECT_FALSE(Contient(page, "<i>"));
    }
    const std::string index = Lit(dossier / "site" / "index.html");
    EXPECT_TRUE(Contient(index, "<h1>Club &lt;b&gt;&quot;A&quot;&lt;/b&gt;</h1>"));
    EXPECT_TRUE(Contient(index, "Salle &amp; jardin"));
    EXPECT_TRUE(Contient(index, "Mr &lt;i&gt;Dupont&lt;/"));
}

TEST(PublieSite, TeamMatchPagesOfItsTwoTeams)
{
    // Two boards, each with two lines. A made 4S scores 420 and 3S+1 scores 170; their difference
    // of 250 is 6 IMPs on the usual scale, the value set for each board.
    Competition c = test::Tournoi(1, 2, "MPQ");
    for (int k = 1; k <= 2; ++k) {
        test::AjouteLigne(c, k, { 1, 2, "4P", "N", "=", "2C", 420, 0, "6", "" });
        test::AjouteLigne(c, k, { 2, 1, "3P", "N", "+1", "2C", 170, 0, "6", "" });
        c.Donnes[static_cast<std::size_t>(k)].ResultatIMP = 6;
    }
    DossierTemporaire dossier;
    ASSERT_EQ(PublieSite(c, dossier / "site", "anglais").issue, IssuePublication::Publiee);
    // A match gives one page per team, and the pages are named after pairs all the same.
    EXPECT_EQ(Fichiers(dossier / "site"),
        (std::vector<std::string> { "donne-1.html", "donne-2.html", "index.html", "paire-1.html",
            "paire-2.html", "qualite.html", "style.css" }));
    const std::string donne = Lit(dossier / "site" / "donne-2.html");
    EXPECT_TRUE(Contient(donne, ">IMP n°2<"));
    EXPECT_TRUE(Contient(donne, "<td>6</td>"));
    EXPECT_FALSE(Contient(donne, ">%<"));
    const std::string index = Lit(dossier / "site" / "index.html");
    EXPECT_TRUE(Contient(index, "<dd>Match</dd>"));
    // The total is 12, the 6 IMPs of each of the two boards.
    EXPECT_TRUE(Contient(index, "<td class=\"total\">12</td>"));
}

} // namespace
} // namespace plio
