#include "exchange/PartiesPbn.h"

#include "model/Blancs.h"
#include "pbn/Encodage.h"

#include <cctype>
#include <map>

namespace plio {

namespace {

// In a quoted text only \" and \\ are escapes: a backslash before anything else is itself (the
// column widths of a table's header, "Table\1R").
bool Echappe(std::string_view ligne, std::size_t i)
{
    return ligne[i] == '\\' && i + 1 < ligne.size()
        && (ligne[i + 1] == '"' || ligne[i + 1] == '\\');
}

// The text of a quoted text that starts at `i`, and where it ends: just past its closing quote,
// or the line's end.
std::size_t LitCitation(std::string_view ligne, std::size_t i, std::string& texte)
{
    for (++i; i < ligne.size(); ++i) {
        if (Echappe(ligne, i))
            ++i;
        else if (ligne[i] == '"')
            return i + 1;
        texte += ligne[i];
    }
    return ligne.size();
}

class Decoupeur {
public:
    std::vector<PartieLue> Decoupe(const std::vector<std::string>& lignes)
    {
        for (std::size_t n = 0; n < lignes.size(); ++n) {
            const std::string ligne = RepareDoubleEncodage(lignes[n]);
            numero_ = static_cast<int>(n) + 1;
            if (!dansCommentaire_ && ligne.starts_with("%")) continue;
            if (!dansCommentaire_ && SansBlancsAutour(ligne).empty()) {
                Termine();
                continue;
            }
            LitLigne(ligne);
        }
        Termine();
        return std::move(parties_);
    }

private:
    void LitLigne(std::string_view ligne)
    {
        std::string donnees;
        std::size_t i = 0;
        while (i < ligne.size()) {
            const char c = ligne[i];
            if (dansCommentaire_) {
                const std::size_t fin = ligne.find('}', i);
                if (fin == std::string_view::npos) break;
                dansCommentaire_ = false;
                i = fin + 1;
            } else if (c == ';') {
                break;
            } else if (c == '{') {
                dansCommentaire_ = true;
                ++i;
            } else if (c == '[') {
                AjouteDonnees(donnees);
                i = LitTag(ligne, i + 1);
            } else if (c == '"') {
                std::string texte;
                const std::size_t fin = LitCitation(ligne, i, texte);
                donnees += ligne.substr(i, fin - i);
                i = fin;
            } else {
                donnees += c;
                ++i;
            }
        }
        AjouteDonnees(donnees);
    }

    // Data that is not a tag belongs to the section of the tag before it; a note, which has no
    // section, may come in the middle of an auction or a play that goes on after it.
    void AjouteDonnees(std::string& donnees)
    {
        const std::string utile(SansBlancsAutour(donnees));
        donnees.clear();
        if (utile.empty()) return;
        auto& tags = courante_.tags;
        auto tag = tags.rbegin();
        while (tag != tags.rend() && tag->nom == "NOTE")
            ++tag;
        if (tag == tags.rend()) return;
        tag->section.emplace_back(utile);
        tag->lignesSection.push_back(numero_);
    }

    // A tag from after its "[": name, blanks, quoted value, "]".
    std::size_t LitTag(std::string_view ligne, std::size_t i)
    {
        const std::size_t debutNom = i;
        while (i < ligne.size() && !EstBlanc(ligne[i]) && ligne[i] != '"' && ligne[i] != ']')
            ++i;
        TagLu tag;
        tag.nom = Majuscules(ligne.substr(debutNom, i - debutNom));
        tag.ligne = numero_;
        while (i < ligne.size() && EstBlanc(ligne[i]))
            ++i;
        if (i < ligne.size() && ligne[i] == '"') i = LitCitation(ligne, i, tag.valeur);
        const std::size_t fin = ligne.find(']', std::min(i, ligne.size()));
        i = fin == std::string_view::npos ? ligne.size() : fin + 1;
        if (tag.nom.empty()) return i;

        // A tag a game holds once that comes again starts the next game (files without empty
        // lines between games); notes may come many times.
        if (tag.nom != "NOTE" && courante_.Tag(tag.nom)) Termine();
        if (tag.valeur == "#") tag.valeur = precedentes_[tag.nom];
        precedentes_[tag.nom] = tag.valeur;
        if (courante_.tags.empty()) courante_.ligne = numero_;
        courante_.tags.push_back(std::move(tag));
        return i;
    }

    void Termine()
    {
        if (!courante_.tags.empty()) parties_.push_back(std::move(courante_));
        courante_ = {};
    }

    std::vector<PartieLue> parties_;
    PartieLue courante_;
    std::map<std::string, std::string> precedentes_;
    bool dansCommentaire_ = false;
    int numero_ = 0;
};

} // namespace

const TagLu* PartieLue::Tag(std::string_view nom) const
{
    for (const TagLu& tag : tags)
        if (tag.nom == nom) return &tag;
    return nullptr;
}

std::string PartieLue::Valeur(std::string_view nom) const
{
    const TagLu* tag = Tag(nom);
    if (!tag) return {};
    const std::string_view valeur = SansBlancsAutour(tag->valeur);
    return valeur == "?" ? std::string {} : std::string(valeur);
}

std::string Majuscules(std::string_view texte)
{
    std::string m(texte);
    for (char& c : m)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return m;
}

std::vector<PartieLue> LitPartiesDuFichier(const std::vector<std::string>& lignes)
{
    return Decoupeur().Decoupe(lignes);
}

std::vector<std::string> ChampsDeLigne(std::string_view ligne)
{
    std::vector<std::string> champs;
    std::size_t i = 0;
    while (i < ligne.size()) {
        if (EstBlanc(ligne[i])) {
            ++i;
            continue;
        }
        if (ligne[i] == '"') {
            champs.emplace_back();
            i = LitCitation(ligne, i, champs.back());
            continue;
        }
        const std::size_t debut = i;
        while (i < ligne.size() && !EstBlanc(ligne[i]) && ligne[i] != '"')
            ++i;
        champs.emplace_back(ligne.substr(debut, i - debut));
    }
    return champs;
}

} // namespace plio
