/*
 * Implements the program's dialogue interface with Qt's standard message, input and folder boxes,
 * each parented to the active window and titled with the program name. Texts are converted from
 * std::string, with "\r" turned into line breaks. A cancelled box becomes an empty optional or the
 * Annuler answer.
 */
#include "app/ui/shell/DialoguesQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <algorithm>

namespace plio {

namespace {

// The message texts mark their line breaks with "\r".
QString TexteAffiche(const std::string& texte)
{
    QString t = QString::fromStdString(texte);
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QWidget* Parent()
{
    // May be null when no window of the program is active; the box then has no parent.
    return QApplication::activeWindow();
}

} // namespace

void DialoguesQt::AfficheMessage(const std::string& texte)
{
    QMessageBox::information(Parent(), QStringLiteral("Plioscope"), TexteAffiche(texte));
}

std::optional<std::string> DialoguesQt::Saisie(
    const std::string& titre, const std::string& invite, const std::string& defaut)
{
    bool confirme = false;
    const QString reponse = QInputDialog::getText(Parent(), QString::fromStdString(titre),
        TexteAffiche(invite), QLineEdit::Normal, QString::fromStdString(defaut), &confirme);
    // Cancel gives no value, which callers can tell apart from an accepted empty text.
    if (!confirme) return std::nullopt;
    return reponse.toStdString();
}

std::optional<int> DialoguesQt::SaisieEntier(
    const std::string& titre, const std::string& invite, int defaut, int minimum, int maximum)
{
    // The spin box accepts digits within its range only, so nothing else can even be typed.
    bool confirme = false;
    // The default is clamped into range first: a default of 0 with a range of 1 to 20 shows 1.
    const int reponse = QInputDialog::getInt(Parent(), QString::fromStdString(titre),
        TexteAffiche(invite), std::clamp(defaut, minimum, maximum), minimum, maximum, 1, &confirme);
    if (!confirme) return std::nullopt;
    return reponse;
}

std::optional<std::string> DialoguesQt::ChoisitDossier(
    const std::string& titre, const std::string& depart)
{
    const QString dossier = QFileDialog::getExistingDirectory(
        Parent(), QString::fromStdString(titre), QString::fromStdString(depart));
    // The folder box returns an empty string on cancel, which becomes no value here.
    if (dossier.isEmpty()) return std::nullopt;
    return dossier.toStdString();
}

bool DialoguesQt::Question(const std::string& texte)
{
    return QMessageBox::question(Parent(), QStringLiteral("Plioscope"), TexteAffiche(texte),
               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

Dialogues::Reponse DialoguesQt::QuestionOuiNonAnnuler(const std::string& texte)
{
    switch (QMessageBox::question(Parent(), QStringLiteral("Plioscope"), TexteAffiche(texte),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Reponse::Oui;
    case QMessageBox::No:
        return Reponse::Non;
    // Cancel, Escape and any other result count as Annuler.
    default:
        return Reponse::Annuler;
    }
}

} // namespace plio
