#include "app/ui/mail/EnvoiMail.h"

#include "app/ui/shell/NLabel.h"
#include "mail/EnvoieMail.h"

#include <QCloseEvent>
#include <QDebug>
#include <QEventLoop>
#include <QLabel>
#include <QThread>
#include <QTimer>

namespace plio {

namespace {

constexpr Legende TexteTitre { "envoi du courrier...", "sending of the mail..." };
constexpr Legende TextePatience { " Patience...", " Patience..." };
// After the server's answer the window stays a moment, so that it is seen even when the
// answer is immediate.
constexpr int PauseFinaleMs = 1000;

} // namespace

TForm6::TForm6(Contexte& c)
    : Fenetre(c, "TForm6")
{
    setWindowFlag(Qt::Dialog);
    DimensionneFenetre(420, 240);
    FondDeFenetre(FondVertPale);
    Image1 = new QLabel(this);
    Image1->setAlignment(Qt::AlignCenter);
    Place(Image1, 20, 16, 380, 140);
    Image1->setPixmap(Glyphe("envoi.bmp"));
    Label1 = Cadre(110, 160, 200, 48, JauneTitre, 20);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(Police(18, true));
    FaitLangue();
}

void TForm6::FaitLangue()
{
    setWindowTitle(Texte(TexteTitre));
    Label1->setText(Texte(TextePatience));
}

bool TForm6::EnvoieCourriel(const TCourriel& courriel)
{
    EnvoieMail(courriel);
    // Shown modally; the window hides itself once the sending is over. Whatever ends the modal
    // display first, the answer is waited for here, the events still flowing.
    Navigation().AfficheModale(Forme::TForm6);
    if (enCours) {
        QEventLoop attente;
        finAttente = [&attente] { attente.quit(); };
        attente.exec();
        finAttente = nullptr;
    }
    if (issue->reussi) return true;
    // The user sees message 37 only; the server's words go to the log, for whoever helps them.
    qWarning().noquote() << "Mail sending failed:" << QString::fromStdString(issue->detail);
    contexte.dialogues.AfficheMessage(Message(37, Langue));
    return false;
}

void TForm6::EnvoieMail(const TCourriel& courriel)
{
    enCours = true;
    issue.reset();
    auto resultat = std::make_shared<IssueEnvoi>();
    const std::filesystem::path repertoireMail = contexte.reps.RepertoireMail;
    QThread* travail = QThread::create([resultat, repertoireMail, envoi = courriel]() mutable {
        *resultat = plio::EnvoieMail(repertoireMail, envoi, {});
    });
    connect(travail, &QThread::finished, this, [this, travail, resultat] {
        travail->deleteLater();
        issue = *resultat;
        QTimer::singleShot(PauseFinaleMs, this, [this] { Termine(); });
    });
    travail->start();
}

void TForm6::Termine()
{
    enCours = false;
    hide();
    if (finAttente) finAttente();
}

void TForm6::closeEvent(QCloseEvent* evenement)
{
    if (enCours)
        evenement->ignore();
    else
        Fenetre::closeEvent(evenement);
}

} // namespace plio
