// Every window of the program, created as at start-up, over a fresh data folder and the
// installation tree of the build, with scripted dialogs and modal windows.
#pragma once

#include "app/Demarrage.h"
#include "app/ui/mail/AfficheRepertoire.h"
#include "app/ui/mail/FeedbackMail.h"
#include "app/ui/shell/PageDeGarde.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace plio::test {

class FenetresFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the windows, the language file first holding the given language when not empty.
    void Demarre(const std::string& langue = "french", QSize ecran = QSize(1024, 768));
    std::string LitFichier(const std::string& chemin) const;
    void EcritFichier(const std::string& chemin, const std::string& contenu) const;

    Navigateur& Navigation() const { return *programme.navigateur; }
    DocumentCompetition& Document() const { return *programme.document; }
    Fenetre& Obtient(Forme forme) const { return Navigation().Obtient(forme); }
    bool Visible(Forme forme) const { return Navigation().Visible(forme); }
    TForm1& Titre() const { return static_cast<TForm1&>(Obtient(Forme::TForm1)); }
    TForm5& Choix() const { return static_cast<TForm5&>(Obtient(Forme::TForm5)); }
    TForm7& Retour() const { return static_cast<TForm7&>(Obtient(Forme::TForm7)); }

    // The user picks a file of the chooser's folder whenever the chooser is shown.
    void ChoisitALaDemande(const std::string& nom);

    QTemporaryDir donnees;
    std::vector<std::pair<const char*, QByteArray>> avant; // the variables the test changed
    DialoguesScriptes dialogues;
    Contexte contexte { dialogues };
    Programme programme;
    std::vector<Forme> modales; // every window shown modally, in order
    std::function<void(Forme)> pendantModale; // plays the user's part in it
};

} // namespace plio::test
