// The submission servers of common mail providers offered in the configuration window's list,
// with the port each one takes a login on (587 for STARTTLS, 465 for TLS from the start).
#pragma once

#include <array>
#include <string_view>

namespace plio {

inline constexpr std::array<std::string_view, 28> FournisseursSmtp {
    "smtp.gmail.com:587",
    "smtp.office365.com:587",
    "smtp-mail.outlook.com:587",
    "smtp.mail.yahoo.com:465",
    "smtp.mail.me.com:587",
    "smtp.aol.com:465",
    "smtp.orange.fr:465",
    "smtp.free.fr:465",
    "smtp.sfr.fr:465",
    "smtp.bbox.fr:587",
    "smtp.laposte.net:465",
    "ssl0.ovh.net:465",
    "smtp.ionos.fr:587",
    "mail.infomaniak.com:587",
    "smtp.mailo.com:465",
    "smtp.gmx.com:587",
    "mail.gmx.net:587",
    "smtp.web.de:587",
    "securesmtp.t-online.de:465",
    "posteo.de:587",
    "smtp.fastmail.com:465",
    "smtp.zoho.eu:465",
    "smtp.protonmail.ch:587",
    "smtp.libero.it:465",
    "smtpauths.bluewin.ch:465",
    "smtp.comcast.net:587",
    "smtp.yandex.com:465",
    "smtp.mail.ru:465",
};

} // namespace plio
