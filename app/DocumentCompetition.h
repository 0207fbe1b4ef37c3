// The competition being worked on in the desktop program: it owns the competition in memory
// (the model's globals Tournoi, Donnes, EtatFichier are views into it), runs the competition's
// use cases on it and signals every change, so that each open window can refresh. Windows read
// the competition through Lue() and change it only through the operations below.
#pragma once

#include "competition/AnalyseFichier.h"
#include "competition/CreationCompetition.h"
#include "entry/AnalyseSaisie.h"
#include "model/Dialogues.h"
#include "model/VariablesGlobales.h"
#include "solver/AnalyseCompetition.h"

#include <QObject>
#include <functional>
#include <optional>
#include <string>

namespace plio {

class DocumentCompetition final : public QObject {
    Q_OBJECT

public:
    // langue is the interface language, read at each operation.
    DocumentCompetition(Competition& competition, Dialogues& dialogues, const std::string& langue);

    const Competition& Lue() const { return competition; }
    const std::string& Chemin() const { return competition.Tournoi.NomFichier; }
    TEtatFichier Etat() const { return competition.EtatFichier; }

    // Opens a competition file (read, normal-form rewrite, second read, backup); true when it
    // was read. On failure the user has been told and the competition is unchanged.
    bool Ouvre(const std::string& chemin);
    // The same for "Analyser un fichier", except that the results file of another scoring
    // program is not opened itself: what it holds is said and, when the user agrees, imported
    // into a competition file beside it, which is opened.
    bool OuvrePourAnalyse(const std::string& chemin);
    // Empties the competition (the general reset).
    void Reinitialise();
    // A new competition from the creation window's fields, or why they are refused.
    std::optional<RefusCreation> Cree(
        const ParametresCreation& parametres, const std::string& repertoireFichiers);
    // Asks how many tables play each deal of the new competition.
    void DemandeNombresDeTables();
    // The analyse command: by the file state, tells the user, solves the deals that hold no
    // analysis off the interface thread behind a progress dialog, and writes the file.
    IssueAnalyseFichier Analyse();
    // Deals every board of the new competition at random from a seed taken from the clock,
    // writes the file and reads it back; true when written.
    bool GenereDonnes();
    // The deal window's analyse command, once the deals are chosen: solves them off the
    // interface thread behind the progress dialog, then writes the file.
    IssueAnalyseFichier AnalyseSaisie(PorteeAnalyse portee);
    // Writes the competition into its file; true when written.
    bool Enregistre();
    // A change made by a window: applied to the competition, then signalled.
    void Modifie(const std::function<void(Competition&)>& changement);

    // The board at that position (1..NombreDonnes) becomes the current one, its number the
    // current board number; every entry window shows it.
    void ChangeDonneCourante(int indice);
    // Asks the windows to store what is typed and not stored yet (a cell not yet left), before
    // the competition is saved, left or analysed.
    void TermineSaisies();
    // The competition in memory holds what its file does not (or has no file yet).
    bool NonEnregistree() const;

    // Solves every deal of a competition; runs off the interface thread. The program's solver
    // on every core by default; the tests put theirs.
    std::function<IssueAnalyse(Competition&, const OptionsAnalyse&)> resolveur;
    // Solves one deal (the deal window's current deal), off the interface thread likewise.
    std::function<void(board&)> resolveurDonne;

signals:
    // Another competition (or none) is now in memory: opened, created or emptied.
    void CompetitionRemplacee();
    // The general reset: windows go back to their empty state.
    void Reinitialisee();
    // The competition in memory changed in place (an entry, an analysis, a save).
    void CompetitionModifiee();
    // Another board is current, or the current one is to be shown again.
    void DonneCouranteChangee();
    // Store what is being typed (see TermineSaisies).
    void SaisiesATerminer();

private:
    // What the file holds now, as the writer would write it, once it was read or written.
    void MemoriseFichier();

    Competition& competition;
    Dialogues& dialogues;
    const std::string& langue;
    std::string texteFichier;
};

} // namespace plio
