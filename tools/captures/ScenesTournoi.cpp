#include "Scenes.h"

#include "app/ui/tournament/AnalyseTournoi.h"
#include "app/ui/tournament/FeuilleDeRoute.h"
#include "app/ui/tournament/QualiteDuJeu.h"
#include "app/ui/tournament/Tableaux.h"
#include "pbn/EcritureDialecte.h"
#include "pbn/LectureFichier.h"
#include "solver/AnalyseCompetition.h"
#include "tournament/BoitesEntame.h"
#include "tournament/Classement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

namespace plio::captures {

namespace {

// The competitions shown when no file is given: the example files, built into the tool.
constexpr const char* ExempleTournoi = ":/exemples/Club_Exemple_TPP.pbn";
constexpr const char* ExempleMatch = ":/exemples/Match_Exemple_MPQ.pbn";

QTemporaryDir& DossierDeTravail()
{
    static QTemporaryDir dossier;
    return dossier;
}

// The competition as an analysed file, solved once per run of the tool (the solver takes tens
// of seconds): every size and language then opens that file as the program does.
std::string FichierAnalyse(const std::string& source)
{
    static std::map<std::string, std::string> faits;
    if (const auto fait = faits.find(source); fait != faits.end()) return fait->second;
    const QString nom = QFileInfo(QString::fromStdString(source)).fileName();
    const QString copie = DossierDeTravail().filePath(QStringLiteral("source_") + nom);
    QFile::remove(copie);
    QFile::copy(QString::fromStdString(source), copie);
    QFile::setPermissions(copie, QFile::ReadOwner | QFile::WriteOwner);

    LectureFichier lecture = LitFichierPBN(copie.toStdString(), "french");
    std::string analyse = copie.toStdString();
    if (lecture.resultat.reussi() && DonnesCompletes(lecture.competition.EtatFichier)
        && !AnalyseFaite(lecture.competition.EtatFichier)) {
        std::fprintf(stderr, "analysing %s...\n", qPrintable(nom));
        OptionsAnalyse options;
        options.Taches = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        AnalyseCompetition(lecture.competition, options);
        DialoguesScriptes silence;
        analyse = DossierDeTravail().filePath(nom).toStdString();
        EcritFichierPBN(lecture.competition, analyse, silence, "french");
    }
    return faits[source] = analyse;
}

// Opens the competition for analysis as the title window does, in the run's competition folder.
bool OuvrePourAnalyse(Prise& p, const std::string& source)
{
    const std::string analyse = FichierAnalyse(source);
    const std::string cible = p.contexte.reps.RepertoireFichiers + "/"
        + std::filesystem::path(analyse).filename().string();
    std::error_code erreur;
    std::filesystem::copy_file(
        analyse, cible, std::filesystem::copy_options::overwrite_existing, erreur);
    DocumentCompetition& document = *p.programme.document;
    if (erreur || !document.Ouvre(cible)) return false;
    return document.Analyse() != IssueAnalyseFichier::Refusee;
}

// The first lead box of the deal that shows correct leads, for the lead analysis scene.
int BoiteAvecEntames(const Competition& competition, int donne)
{
    for (int entameur = 1; entameur <= 4; ++entameur)
        for (int strain = 5; strain >= 1; --strain) {
            const int tag = BoiteEntame { entameur, strain }.Tag();
            const auto entames = FaitEntames(competition, donne, tag);
            if (entames && !entames->Cartes.empty()) return tag;
        }
    return BoiteEntame { 1, 5 }.Tag();
}

// The analysis window on the first and last deals and with correct leads shown, then the
// ranking, the route sheet of the first pair and the quality window with that pair's rows
// highlighted. `etat` names the pictures.
void MontreLeTournoi(Prise& p, const std::string& source, const std::string& etat)
{
    if (!OuvrePourAnalyse(p, source)) return;
    Navigateur& navigation = *p.programme.navigateur;
    auto& analyse = static_cast<TForm10&>(navigation.Obtient(Forme::TForm10));
    const Competition& competition = p.programme.document->Lue();
    navigation.Affiche(Forme::TForm10);
    analyse.SpeedButton10Click();
    p.enregistre(analyse, "_" + etat + "_premiere");
    analyse.FaitEntames(BoiteAvecEntames(competition, analyse.DonneCourante()));
    p.enregistre(analyse, "_" + etat + "_entames");
    analyse.SpeedButton14Click();
    p.enregistre(analyse, "_" + etat + "_derniere");

    if (competition.EtatFichier == TEtatFichier::DonnesFeuillesAnalysees) {
        Fenetre& classement = navigation.Obtient(Forme::TForm17);
        navigation.Affiche(Forme::TForm17);
        p.enregistre(classement, "_" + etat);
        classement.Retour();

        int premiere = 0;
        for (std::size_t i = 1; i < competition.Tournoi.Paires.size() && premiere == 0; ++i)
            premiere = competition.Tournoi.Paires[i].Numero;
        auto& feuille = static_cast<TForm18&>(navigation.Obtient(Forme::TForm18));
        feuille.AfficheFeuilleDeRoute(premiere);
        p.enregistre(feuille, "_" + etat);
        feuille.SpeedButton1Click();
        auto& qualite = static_cast<TForm19&>(navigation.Obtient(Forme::TForm19));
        p.enregistre(qualite, "_" + etat);
        // The deals scrolled to the last: the pair, rank and total columns stay.
        for (int i = 0; i < 6; ++i)
            qualite.Grille(i)->horizontalScrollBar()->setValue(
                qualite.Grille(i)->horizontalScrollBar()->maximum());
        p.enregistre(qualite, "_" + etat + "_defilee");
        qualite.Retour();
        feuille.Retour();
    }
    analyse.Retour();
}

} // namespace

// The tournament windows on the file given, else on the example tournament and team match.
std::vector<Scene> ScenesTournoi()
{
    return {
        [](Prise& p) {
            if (!p.fichier.empty()) {
                MontreLeTournoi(p, p.fichier, "fichier");
                return;
            }
            MontreLeTournoi(p, ExempleTournoi, "tournoi");
            MontreLeTournoi(p, ExempleMatch, "match");
        },
    };
}

} // namespace plio::captures
