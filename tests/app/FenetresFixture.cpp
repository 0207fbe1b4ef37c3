/*
 * Sets up each window test. SetUp points both spellings of the data-folder variable at a temporary
 * folder and resets the global competition and language, and TearDown releases the program and
 * restores the variables. Demarre may write a language file, starts the program, and replaces the
 * modal loop with a hook. The hook records each window and lets the test play the user.
 * ChoisitALaDemande is one such script, and the file helpers read and write whole files.
 */
#include "FenetresFixture.h"

#include <QDir>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace plio::test {

// The data folder of the test, under both names the program and its command-line tool read;
// the one of the test program again afterwards.
void FenetresFixture::SetUp()
{
    // Nothing below can work without the temporary folder, so the test stops here.
    ASSERT_TRUE(donnees.isValid());
    for (const char* nom : { "APPDATA", "appdata" }) {
        // The old value is saved before it is overwritten, so TearDown can restore it.
        avant.emplace_back(nom, qgetenv(nom));
        qputenv(nom, donnees.path().toLocal8Bit());
    }
    CompetitionCourante = Competition {};
    Langue = "french";
}

void FenetresFixture::TearDown()
{
    // The navigator is released before the document, then the environment variables are restored.
    programme.navigateur.reset();
    programme.document.reset();
    for (const auto& [nom, valeur] : avant)
        qputenv(nom, valeur);
}

void FenetresFixture::Demarre(const std::string& langue, QSize ecran)
{
    if (!langue.empty()) {
        const std::string texte = donnees.filePath(QStringLiteral("Plioscope/Texte")).toStdString();
        std::filesystem::create_directories(texte);
        // This is the same path and "name plus newline" form that start-up itself writes.
        EcritFichier(texte + "/langue.txt", langue + "\n");
    }
    programme = plio::Demarre(contexte, ecran, PLIO_INSTALLATION_DIR);
    // Modal windows call this hook instead of blocking, so a test runs on while pendantModale
    // stands in for the user.
    programme.navigateur->boucleModale = [this](Forme forme) {
        modales.push_back(forme);
        if (pendantModale) pendantModale(forme);
    };
}

void FenetresFixture::ChoisitALaDemande(const std::string& nom)
{
    pendantModale = [this, nom](Forme forme) {
        // Only the file chooser is scripted, and any other modal window is left untouched.
        if (forme != Forme::TForm5) return;
        Choix().SelectionneFichier(QString::fromStdString(nom));
        Choix().Selectionne();
    };
}

std::string FenetresFixture::LitFichier(const std::string& chemin) const
{
    // A missing file leaves the stream empty, so the result is an empty string.
    std::ifstream fichier(chemin);
    std::stringstream contenu;
    contenu << fichier.rdbuf();
    return contenu.str();
}

void FenetresFixture::EcritFichier(const std::string& chemin, const std::string& contenu) const
{
    // The temporary stream is flushed and closed at the end of the statement, before the file is
    // read back.
    std::ofstream(chemin) << contenu;
}

} // namespace plio::test
