/*
 * The random deals window shows, in a read-only non-wrapping memo with a fixed-pitch font scaled
 * to the screen, the lines passed to MontreEchantillon. That call fills the memo and then shows
 * the window modally through the navigator. It returns once the return button hides the window.
 */
#include "app/ui/dealanalysis/AfficheMainsAlea.h"

#include "app/ui/shell/NLabel.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QToolButton>

namespace plio {

namespace {

constexpr Legende Titre { "Donnes aléatoires", "Random deals" };

} // namespace

TForm12::TForm12(Contexte& c)
    : Fenetre(c, "TForm12")
{
    DimensionneFenetre(LargeurConception, HauteurConception);
    FondDeFenetre(QColor(0xE8, 0xF0, 0xE8));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixe.setFamily(QStringLiteral("DejaVu Sans Mono"));
    // 14 design pixels times the screen's smaller scale factor; with a factor of 1.5 this gives 21
    // pixels.
    fixe.setPixelSize(static_cast<int>(14 * contexte.facteurs.EchelleMin));
    Memo1->setFont(fixe);
    Place(Memo1, 16, 16, 992, 680);
    Button2 = BoutonRetour(868, 708);
    Button2->setObjectName(QStringLiteral("Button2"));
    FaitLangue();
}

void TForm12::FaitLangue()
{
    setWindowTitle(Texte(Titre));
    Button2->setText(Texte(LegendesCommunes::Retour));
}

void TForm12::MontreEchantillon(const std::vector<std::string>& lignes)
{
    Memo1->clear();
    QStringList texte;
    for (const std::string& ligne : lignes)
        texte << VersQt(ligne);
    Memo1->setPlainText(texte.join(QLatin1Char('\n')));
    // Blocks until the window is hidden, so the caller resumes only after the user has closed the
    // list.
    Navigation().AfficheModale(Forme::TForm12);
}

void TForm12::Button2Click()
{
    // Hiding is what ends the navigator's modal loop.
    hide();
}

} // namespace plio
