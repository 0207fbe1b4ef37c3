// Plioscope: the desktop program.
#include "app/Demarrage.h"
#include "app/ui/shell/DialoguesQt.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plioscope"));

    plio::DialoguesQt dialogues;
    plio::Contexte contexte(dialogues);
    // The primary screen's size sets the scale factors that every window is laid out with.
    const QSize ecran = QGuiApplication::primaryScreen()->size();
    const plio::Programme programme
        = plio::Demarre(contexte, ecran, QApplication::applicationDirPath().toStdString());
    // The title window is shown first. programme stays alive until exec returns, so the document
    // and windows live through the event loop.
    programme.navigateur->Affiche(plio::Forme::TForm1);
    return QApplication::exec();
}
