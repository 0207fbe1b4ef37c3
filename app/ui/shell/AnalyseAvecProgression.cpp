#include "app/ui/shell/AnalyseAvecProgression.h"

#include "app/ui/shell/Fenetre.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <thread>

namespace plio {

namespace {

constexpr Legende TexteAnalyse { "Analyse des donnes en cours...", "Analysing the deals..." };
constexpr Legende TexteArreter { "Arrêter", "Stop" };

} // namespace

IssueAnalyse AnalyseAvecProgression(QWidget* parent,
    const std::function<IssueAnalyse(Competition&, const OptionsAnalyse&)>& resolveur,
    Competition& competition, std::string_view langue)
{
    const int total = competition.Tournoi.NombreDonnes;
    // A large competition takes minutes: the user may stop it between two deals.
    QProgressDialog progression(
        VersQt(TexteAnalyse.Texte(langue)), VersQt(TexteArreter.Texte(langue)), 0, total, parent);
    progression.setWindowModality(Qt::ApplicationModal);
    progression.setMinimumDuration(0);
    progression.setValue(0);

    // The interface only reads the counts; the solver may work on fewer deals than the
    // competition holds (the deal window's current deal alone).
    std::atomic<int> faites { 0 };
    std::atomic<int> aFaire { total };
    std::atomic<bool> fini { false };
    std::atomic<bool> annulation { false };
    IssueAnalyse issue = IssueAnalyse::Terminee;
    std::thread travail([&] {
        OptionsAnalyse options;
        options.Progression = [&](int donnes, int enTout) {
            faites = donnes;
            aFaire = enTout;
        };
        options.Annulation = &annulation;
        issue = resolveur(competition, options);
        fini = true;
    });

    QEventLoop attente;
    QTimer releve;
    QObject::connect(&releve, &QTimer::timeout, &attente, [&] {
        if (progression.wasCanceled())
            annulation = true;
        else {
            progression.setMaximum(aFaire.load());
            progression.setValue(faites.load());
        }
        if (fini) attente.quit();
    });
    releve.start(50);
    attente.exec();
    travail.join();
    progression.reset();
    return issue;
}

} // namespace plio
