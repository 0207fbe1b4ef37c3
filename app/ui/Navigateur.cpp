/*
 * Creates and keeps every window, in the order of a registration table. Each entry's position
 * equals its Forme value, so a window is found by indexing a vector with its form. Windows are
 * shown, hidden and shown modally through here. A modal show runs a nested event loop that an
 * event filter quits on the window's Hide event, and tests can replace that loop through
 * boucleModale. Services are found by trying dynamic_cast on each window in creation order; when
 * none offers the service the program aborts.
 */
#include "app/ui/Navigateur.h"

#include "app/ui/dealanalysis/AfficheMainsAlea.h"
#include "app/ui/dealanalysis/AnalyseDonne.h"
#include "app/ui/entry/FeuilleDeResultats.h"
#include "app/ui/entry/FormulaireTournoi.h"
#include "app/ui/entry/Formulaire_Noms_Equipes.h"
#include "app/ui/entry/NavigationFeuilleDeResultats.h"
#include "app/ui/entry/SaisieDonnees.h"
#include "app/ui/mail/AfficheRepertoire.h"
#include "app/ui/mail/ConfigurationMail.h"
#include "app/ui/mail/EnvoiMail.h"
#include "app/ui/mail/FeedbackMail.h"
#include "app/ui/mail/GestionMail.h"
#include "app/ui/mail/ListeDestinataires.h"
#include "app/ui/shell/AfficheAide.h"
#include "app/ui/shell/PageDeGarde.h"
#include "app/ui/tournament/AnalyseTournoi.h"
#include "app/ui/tournament/Classement.h"
#include "app/ui/tournament/FeuilleDeRoute.h"
#include "app/ui/tournament/QualiteDuJeu.h"

#include <QEvent>
#include <QEventLoop>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace plio {

namespace {

// One factory per window class; its address fills the table, which can then stay constexpr.
template <class T> std::unique_ptr<Fenetre> Cree(Contexte& contexte)
{
    return std::make_unique<T>(contexte);
}

struct Inscription {
    Forme forme;
    std::unique_ptr<Fenetre> (*cree)(Contexte&);
};

// Every window of the program, in creation order.
constexpr Inscription Inscriptions[] = {
    { Forme::TForm1, Cree<TForm1> },
    { Forme::TForm2, Cree<TForm2> },
    { Forme::TForm3, Cree<TForm3> },
    { Forme::TForm4, Cree<TForm4> },
    { Forme::TForm5, Cree<TForm5> },
    { Forme::TForm6, Cree<TForm6> },
    { Forme::TForm7, Cree<TForm7> },
    { Forme::TForm9, Cree<TForm9> },
    { Forme::TForm10, Cree<TForm10> },
    { Forme::TForm11, Cree<TForm11> },
    { Forme::TForm12, Cree<TForm12> },
    { Forme::TForm13, Cree<TForm13> },
    { Forme::TForm14, Cree<TForm14> },
    { Forme::TForm15, Cree<TForm15> },
    { Forme::Tform16, Cree<Tform16> },
    { Forme::TForm17, Cree<TForm17> },
    { Forme::TForm18, Cree<TForm18> },
    { Forme::TForm19, Cree<TForm19> },
    { Forme::TForm20, Cree<TForm20> },
};

// Checked at compile time: entry i must hold the form with value i. With no eighth form, TForm9
// has value 7 and sits at index 7, so an inserted, missing or swapped entry breaks the build.
constexpr bool DansLOrdreDesFormes()
{
    for (std::size_t i = 0; i < std::size(Inscriptions); ++i)
        if (static_cast<std::size_t>(Inscriptions[i].forme) != i) return false;
    return true;
}
// The windows are found by their place in the table.
static_assert(DansLOrdreDesFormes());

// Ends a local event loop when the watched window is hidden or closed.
class FinQuandCachee : public QObject {
public:
    explicit FinQuandCachee(QEventLoop& boucle)
        : boucle(boucle)
    {
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        // Closing a window also hides it, so both end the loop. The filter never swallows the
        // event.
        if (evenement->type() == QEvent::Hide) boucle.quit();
        return QObject::eventFilter(objet, evenement);
    }

private:
    QEventLoop& boucle;
};

} // namespace

Navigateur::Navigateur(Contexte& c)
    : contexte(c)
{
}

Navigateur::~Navigateur() = default;

void Navigateur::CreeFenetres()
{
    // Clearing first makes a second call replace the windows rather than append to them.
    fenetres.clear();
    for (const Inscription& inscription : Inscriptions)
        fenetres.push_back(inscription.cree(contexte));
}

Fenetre& Navigateur::Obtient(Forme forme) const
{
    // at() throws for a form beyond the table instead of reading past the vector.
    return *fenetres.at(static_cast<std::size_t>(forme));
}

std::vector<Fenetre*> Navigateur::Toutes() const
{
    std::vector<Fenetre*> toutes;
    for (const auto& fenetre : fenetres)
        toutes.push_back(fenetre.get());
    return toutes;
}

void Navigateur::Affiche(Forme forme)
{
    Fenetre& fenetre = Obtient(forme);
    fenetre.show();
    fenetre.raise();
}

void Navigateur::Cache(Forme forme)
{
    Obtient(forme).hide();
}

bool Navigateur::Visible(Forme forme) const
{
    return Obtient(forme).isVisible();
}

void Navigateur::AfficheModale(Forme forme)
{
    // With the test hook set, the window is neither shown nor made modal; the hook plays the whole
    // exchange.
    if (boucleModale) {
        boucleModale(forme);
        return;
    }
    Fenetre& fenetre = Obtient(forme);
    QEventLoop boucle;
    FinQuandCachee fin(boucle);
    // The filter is installed before show, so a Hide during the modal exchange is never missed.
    fenetre.installEventFilter(&fin);
    fenetre.setWindowModality(Qt::ApplicationModal);
    fenetre.show();
    fenetre.raise();
    // A window that hid itself while being shown has already sent its Hide event, and a quit
    // before exec does not stop a later exec. Without this check the loop would never end.
    if (fenetre.isVisible()) boucle.exec();
    // Undone in both cases so that a later plain Affiche shows the window modeless.
    fenetre.removeEventFilter(&fin);
    fenetre.setWindowModality(Qt::NonModal);
}

void Navigateur::RetourTitre(Fenetre& depuis)
{
    depuis.hide();
    Affiche(Forme::TForm1);
}

void Navigateur::FaitLangue()
{
    for (const auto& fenetre : fenetres)
        fenetre->FaitLangue();
}

void Navigateur::ServiceAbsent()
{
    std::fputs("plioscope: a window asked for a service no window offers\n", stderr);
    // Offre must return a reference and has none to give, so the program stops with a message on
    // standard error.
    std::abort();
}

} // namespace plio
