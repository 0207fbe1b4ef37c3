/*
 * Runs a piece of work on a thread of its own while a modal progress dialog stays responsive. The
 * interface thread polls shared atomics every 50 ms: the steps done, the end flag and the stop
 * flag. It then joins the thread. The solver entry point wraps this with the solver's options for
 * progress and cancellation.
 */
#include "app/ui/shell/TravailAvecProgression.h"

#include "app/ui/shell/Fenetre.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <thread>

namespace plio {

namespace {

constexpr Legende TexteAnalyse { "Analyse des donnes en cours...", "Analysing the deals..." };

} // namespace

bool TravailAvecProgression(QWidget* parent, const std::string& texte, const std::string& arreter,
    int total, const Travail& travail)
{
    // The maximum is at least 1, so a total of zero still gives the dialog a real range.
    QProgressDialog progression(VersQt(texte), VersQt(arreter), 0, std::max(total, 1), parent);
    progression.setWindowModality(Qt::ApplicationModal);
    progression.setMinimumDuration(0);
    progression.setValue(0);

    std::atomic<int> faits { 0 };
    std::atomic<bool> fini { false };
    std::atomic<bool> arret { false };
    std::thread fil([&] {
        // Only the steps-done count is kept; the total passed by the work is ignored, since the
        // dialog's maximum was fixed above.
        travail([&](int n, int) { faits = n; }, arret);
        fini = true;
    });

    QEventLoop attente;
    QTimer releve;
    QObject::connect(&releve, &QTimer::timeout, &attente, [&] {
        if (progression.wasCanceled())
            arret = true;
        else
            progression.setValue(std::min(faits.load(), progression.maximum()));
        // After a stop request the loop keeps waiting until the work itself notices the flag and
        // returns. The thread is therefore always finished before join.
        if (fini) attente.quit();
    });
    releve.start(50);
    attente.exec();
    fil.join();
    progression.reset();
    // True whenever stop was pressed, even if the work completed its last step anyway.
    return arret;
}

IssueAnalyse AnalyseAvecProgression(QWidget* parent,
    const std::function<IssueAnalyse(Competition&, const OptionsAnalyse&)>& resolveur,
    Competition& competition, std::string_view langue)
{
    // Written by the worker thread and read only after the join inside TravailAvecProgression. The
    // result comes from the resolver, not from the returned stop flag.
    IssueAnalyse issue = IssueAnalyse::Terminee;
    // A large competition takes minutes: the user may stop it between two deals.
    TravailAvecProgression(parent, TexteAnalyse.Texte(langue),
        LegendesCommunes::Arreter.Texte(langue), competition.Tournoi.NombreDonnes,
        [&](const std::function<void(int, int)>& avance, const std::atomic<bool>& arret) {
            OptionsAnalyse options;
            options.Progression = avance;
            options.Annulation = &arret;
            issue = resolveur(competition, options);
        });
    return issue;
}

} // namespace plio
