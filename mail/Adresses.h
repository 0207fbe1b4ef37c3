// Checks of what the user types for mail: an address, a recipient list's file name, and the
// addresses of a recipients text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plio {

// One address: a final "," or ";" is ignored; then exactly one at sign with something before
// it, a domain holding a "." between two of its characters, and no blank or control character.
bool AdresseValide(std::string_view texte);

// A recipient list's file name: none of < > " : / \ | ? ! * and ending in ".txt" in any case.
bool NomListeValide(std::string_view texte);

// The addresses of a recipients text: split on ",", spaces and line ends around each address
// removed, empty entries dropped.
std::vector<std::string> DecoupeAdresses(std::string_view destinataires);

// A mailbox as the user may write it, "jean@club.fr" or "Jean Dupré <jean@club.fr>".
struct BoiteMail {
    std::string nom; // display name, empty when there is none
    std::string adresse;
};
BoiteMail LitBoiteMail(std::string_view texte);

} // namespace plio
