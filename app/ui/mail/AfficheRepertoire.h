// The file chooser: a folder tree and a file list, for a competition file or a recipient list.
// It gives back the choice; what is done with it is the asking window's business.
#pragma once

#include "app/ui/Services.h"
#include "app/ui/shell/Fenetre.h"

#include <QStringList>
#include <string>

class QFileSystemModel;
class QLabel;
class QListWidget;
class QToolButton;
class QTreeView;

namespace plio {

class TForm5 final : public Fenetre, public ChoixDeFichier {
public:
    explicit TForm5(Contexte& contexte);

    void FaitLangue() override;

    // Opening mode (the title window's open and analyse commands): the chooser on the
    // competition folder.
    std::string ChoisitCompetition() override;
    // Mail mode: 1 a file to send, from the competition folder; 2 a recipient list.
    std::string ChoisitFichierMail(int mode) override;

    // Prepares the chooser on a folder without showing it.
    void Prepare(const std::string& racine);

    // The folder tree's selection: lists that folder's files through the current filter.
    void ChoisitDossier(const QString& chemin);
    void SelectionneFichier(const QString& nom);
    // The selection handler (double click in the list, or the button): takes the selected
    // file, or nothing, and closes the chooser.
    void Selectionne();
    // The last choice: a path, a recipient list's name, or empty.
    const std::string& Choix() const { return choix; }

    QString DossierCourant() const { return dossierCourant; }
    QString Filtre() const { return filtre; }
    QStringList FichiersAffiches() const;

    QTreeView* ShellTreeView1;
    QListWidget* ShellListView1;
    QToolButton* Button1;

protected:
    // Closed by the window manager: nothing is chosen.
    void closeEvent(QCloseEvent* evenement) override;

private:
    std::string Montre(const std::string& racine);
    void RemplitListe();
    // A ".pbn" chosen outside the competition folder is copied into it first, so that later
    // saves go to the copy; an existing file there is replaced only when the user agrees.
    std::string CopieDansFichiers(const QString& source);

    QFileSystemModel* dossiers;
    QLabel* consigne;
    std::string choix;
    QString dossierCourant;
    QString filtre = QStringLiteral("*");
};

} // namespace plio
