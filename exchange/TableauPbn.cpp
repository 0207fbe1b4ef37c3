/*
 * Reads a PBN table tag into column names and rows. The tag's value gives the columns, and each
 * section line becomes one row of fields, with its file line kept at the same index in lignes.
 */
#include "exchange/TableauPbn.h"

#include "model/Blancs.h"

namespace plio {

int TableauPbn::Colonne(std::string_view nom) const
{
    // Scans in order, so the first column of that name wins; names are compared as stored, in
    // upper case.
    for (std::size_t c = 0; c < colonnes.size(); ++c)
        if (colonnes[c] == nom) return static_cast<int>(c);
    return -1;
}

TableauPbn LitTableau(const TagLu& tag)
{
    TableauPbn tableau;
    std::string_view entete = tag.valeur;
    while (!entete.empty()) {
        const std::size_t fin = std::min(entete.find(';'), entete.size());
        std::string_view colonne = entete.substr(0, fin);
        colonne = SansBlancsAutour(colonne.substr(0, std::min(colonne.find('\\'), colonne.size())));
        tableau.colonnes.push_back(Majuscules(colonne));
        entete.remove_prefix(std::min(fin + 1, entete.size()));
    }
    for (std::size_t i = 0; i < tag.section.size(); ++i) {
        tableau.rangees.push_back(ChampsDeLigne(tag.section[i]));
        tableau.lignes.push_back(tag.lignesSection[i]);
    }
    return tableau;
}

} // namespace plio
