// Sending a competition file: what the sending window and `plioscope-cli send` do.
#pragma once

#include "mail/ClientSmtp.h"
#include "mail/Courriel.h"

#include <filesystem>

namespace plio {

// Reads the four sender settings of the mail folder into the courriel, then sends its
// FichierJoint to its Destinataires. A settings file or an attachment that cannot be read, no
// recipient, or a server that refuses anything: a failure, with its detail.
IssueEnvoi EnvoieMail(
    const std::filesystem::path& repertoireMail, TCourriel& courriel, const OptionsEnvoi& options);

} // namespace plio
