/*
 * Lets the user pick a file from a folder tree and a filtered file list, and returns the pick as a
 * string. Montre prepares the tree on a root folder, clears the choice and shows the window
 * modally. ChoisitDossier sets the current folder and filter, then refills the list. Selectionne
 * turns the selected name into the choice according to the folder and the extension, copies an
 * outside .pbn into the competition folder, and hides the window. A close by the window manager
 * leaves the choice empty.
 */
#include "app/ui/mail/AfficheRepertoire.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QTreeView>

namespace plio {

namespace {

constexpr Legende TexteTitre { "Choisir un fichier", "Choose a file" };
constexpr Legende TexteConsigne { "Double-cliquez sur le fichier choisi.",
    "Double-click the file of your choice." };
constexpr Legende TexteRemplacer {
    "Un fichier de ce nom existe déjà dans le dossier des compétitions.\rLe remplacer par "
    "celui que vous avez choisi ?",
    "A file of this name already exists in the competition folder.\rReplace it with the "
    "one you chose?"
};
constexpr Legende TexteCopieImpossible {
    "Le fichier n'a pas pu être copié dans le dossier des compétitions.",
    "The file could not be copied into the competition folder."
};

} // namespace

TForm5::TForm5(Contexte& c)
    : Fenetre(c, "TForm5")
{
    DimensionneFenetre(800, 560);
    FondDeFenetre(FondVertPale);

    dossiers = new QFileSystemModel(this);
    // The tree lists folders only; RemplitListe lists the files separately, through the filter.
    dossiers->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);

    ShellTreeView1 = new QTreeView(this);
    ShellTreeView1->setModel(dossiers);
    // Column 0 is the name, so only names stay visible in the tree.
    for (int colonne = 1; colonne < dossiers->columnCount(); ++colonne)
        ShellTreeView1->hideColumn(colonne);
    ShellTreeView1->header()->hide();
    ShellTreeView1->setFont(Police(13));
    Place(ShellTreeView1, 12, 12, 256, 476);
    connect(ShellTreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& index) { ChoisitDossier(dossiers->filePath(index)); });

    ShellListView1 = new QListWidget(this);
    ShellListView1->setFont(Police(14));
    Place(ShellListView1, 280, 12, 508, 476);
    connect(ShellListView1, &QListWidget::itemDoubleClicked, this, [this] { Selectionne(); });

    consigne = new QLabel(this);
    consigne->setFont(Police(13));
    Place(consigne, 280, 500, 340, 44);

    Button1 = BoutonImage("Home.bmp", 648, 500, 140, 44);
    connect(Button1, &QToolButton::clicked, this, [this] { Selectionne(); });
    FaitLangue();
}

void TForm5::FaitLangue()
{
    setWindowTitle(Texte(TexteTitre));
    consigne->setText(Texte(TexteConsigne));
    Button1->setText(Texte(LegendesCommunes::Retour));
}

void TForm5::Prepare(const std::string& racine)
{
    // cleanPath drops a trailing separator so that absolutePath gives the real parent. For
    // example, "/data/Files/" becomes "/data/Files", whose parent is "/data".
    const QString chemin = QDir::cleanPath(VersQt(racine));
    // The tree shows the root folder beside its siblings, and the folders below it.
    const QString parent = QFileInfo(chemin).absolutePath();
    dossiers->setRootPath(parent);
    ShellTreeView1->setRootIndex(dossiers->index(parent));
    const QModelIndex index = dossiers->index(chemin);
    // When the model has no entry for the folder, the tree is left without a current item, but the
    // list is still filled from the path.
    if (index.isValid()) {
        ShellTreeView1->setCurrentIndex(index);
        ShellTreeView1->expand(index);
        ShellTreeView1->scrollTo(index);
    }
    ChoisitDossier(chemin);
}

std::string TForm5::Montre(const std::string& racine)
{
    Prepare(racine);
    // Clearing the choice first means a previous choice never comes back when the user picks
    // nothing this time.
    choix.clear();
    Navigation().AfficheModale(Forme::TForm5);
    return choix;
}

std::string TForm5::ChoisitCompetition()
{
    // Selectionne may return a .zip path or another name, and the test below keeps only a ".pbn"
    // name, whatever its case. For example, "Club.PBN" passes, while "club.zip" gives an empty
    // string.
    const std::string choisi = Montre(contexte.reps.RepertoireFichiers);
    // An archive is only ever sent, never opened.
    return QString::fromStdString(choisi).endsWith(QLatin1String(".pbn"), Qt::CaseInsensitive)
        ? choisi
        : std::string();
}

std::string TForm5::ChoisitFichierMail(int mode)
{
    // Any mode other than 1 opens the chooser on the Config/Destinataires folder under the mail
    // folder.
    if (mode == 1) return Montre(contexte.reps.RepertoireFichiers);
    const QString destinataires = QDir(VersQt(contexte.reps.RepertoireMail))
                                      .filePath(QStringLiteral("Config/Destinataires"));
    return Montre(DepuisQt(destinataires));
}

void TForm5::ChoisitDossier(const QString& chemin)
{
    // The path is cleaned so that the suffix tests below see no trailing separator. Those tests
    // are case-sensitive and apply to the end of the whole path.
    dossierCourant = QDir::cleanPath(chemin);
    // The competition folder lists competition files, the recipient-list folder lists lists;
    // elsewhere the filter of the last such folder stays.
    if (dossierCourant.endsWith(QLatin1String("Files")))
        filtre = QStringLiteral("*.pbn");
    else if (dossierCourant.endsWith(QLatin1String("Destinataires")))
        filtre = QStringLiteral("*.txt");
    RemplitListe();
}

void TForm5::RemplitListe()
{
    ShellListView1->clear();
    const QDir dossier(dossierCourant);
    // Only files are listed, sorted by name. A folder that does not exist gives an empty list.
    ShellListView1->addItems(
        dossier.entryList({ filtre }, QDir::Files | QDir::NoDotAndDotDot, QDir::Name));
}

QStringList TForm5::FichiersAffiches() const
{
    QStringList noms;
    for (int i = 0; i < ShellListView1->count(); ++i)
        noms << ShellListView1->item(i)->text();
    return noms;
}

void TForm5::SelectionneFichier(const QString& nom)
{
    const auto trouves = ShellListView1->findItems(nom, Qt::MatchExactly);
    // With no exact match the current item is cleared, so a following Selectionne chooses nothing.
    ShellListView1->setCurrentItem(trouves.isEmpty() ? nullptr : trouves.first());
}

void TForm5::Selectionne()
{
    const QListWidgetItem* selection = ShellListView1->currentItem();
    choix.clear();
    if (selection) {
        const QString nom = selection->text();
        const QString chemin = QDir(dossierCourant).filePath(nom);
        // The tests run in order. The recipient folder gives the bare list name, which the sending
        // window later joins to its recipient folder. The competition folder gives the full path.
        // Elsewhere a .pbn is copied, a .zip keeps its path, and any other file gives an empty
        // choice.
        if (dossierCourant.endsWith(QLatin1String("Destinataires")))
            choix = DepuisQt(nom);
        else if (dossierCourant.endsWith(QLatin1String("Files")))
            choix = DepuisQt(chemin);
        else if (nom.endsWith(QLatin1String(".pbn"), Qt::CaseInsensitive))
            choix = CopieDansFichiers(chemin);
        else if (nom.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
            choix = DepuisQt(chemin); // to be sent, never read
    }
    // Hiding the window ends the modal display, so Montre returns the choice.
    hide();
}

void TForm5::closeEvent(QCloseEvent* evenement)
{
    choix.clear();
    QWidget::closeEvent(evenement);
}

std::string TForm5::CopieDansFichiers(const QString& source)
{
    // The target keeps the source's file name inside the competition folder. For example,
    // "/home/u/Downloads/club.pbn" becomes "<competition folder>/club.pbn".
    const QString cible
        = QDir(VersQt(contexte.reps.RepertoireFichiers)).filePath(QFileInfo(source).fileName());
    if (QFileInfo::exists(cible)) {
        // Canonical paths resolve links and ".." segments, so a file picked through another route
        // into the competition folder is taken as it is, without any copy.
        if (QFileInfo(cible).canonicalFilePath() == QFileInfo(source).canonicalFilePath())
            return DepuisQt(cible);
        // Refusing the replacement gives an empty choice and leaves the existing file untouched.
        if (!contexte.dialogues.Question(TexteRemplacer.Texte(Langue))) return {};
        // QFile::copy does not overwrite an existing file, so the old one is removed first.
        QFile::remove(cible);
    }
    if (!QFile::copy(source, cible)) {
        contexte.dialogues.AfficheMessage(TexteCopieImpossible.Texte(Langue));
        return {};
    }
    return DepuisQt(cible);
}

} // namespace plio
