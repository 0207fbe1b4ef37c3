#!/usr/bin/python3
"""An SMTP server on the loopback address for the mail tests.

It listens on a free port, prints "PORT <n>" on its standard output, and stops when its standard
input closes. Every message it accepts is parsed with Python's own MIME parser and described in
<folder>/message_<n>.json: envelope, headers, and each part's type, disposition, file name and
bytes (base64), so that the tests check what a mail program would see.

Options: --tls offers STARTTLS (and requires it before anything else) with a throw-away
certificate for 127.0.0.1 made with openssl, signed by a throw-away authority whose certificate
is <folder>/autorite.pem, for the client to trust; --auth USER PASSWORD requires that login;
--refuse ADDRESS answers 550 to that recipient; --lent reads what the client sends a piece
every 0.2 s, as a slow line would take it, so that a large message takes seconds to go up
while bytes keep moving.
"""
import argparse
import asyncio
import email
import email.policy
import json
import logging
import os
import socket
import ssl
import subprocess
import sys
import threading

from aiosmtpd.smtp import SMTP, AuthResult


class Enregistreur:
    def __init__(self, dossier, refusees):
        self.dossier = dossier
        self.refusees = set(refusees)
        self.compte = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in self.refusees:
            return "550 5.1.1 No such user here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        parties = []
        for partie in message.iter_parts() if message.is_multipart() else []:
            octets = partie.get_payload(decode=True) or b""
            parties.append({
                "content_type": partie.get_content_type(),
                "disposition": partie.get_content_disposition(),
                "filename": partie.get_filename(),
                "hex": octets.hex(),
                "lines": partie.get_content().splitlines()
                if partie.get_content_maintype() == "text" else None,
            })
        self.compte += 1
        description = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "tls": session.ssl is not None,
            "login": session.auth_data.login.decode() if session.authenticated else None,
            "content_type": message.get_content_type(),
            "subject": str(message["Subject"]),
            "from": str(message["From"]),
            "to": [str(a) for a in message["To"].addresses] if message["To"] else [],
            "defects": len(message.defects),
            "parts": parties,
        }
        chemin = os.path.join(self.dossier, "message_%d.json" % self.compte)
        with open(chemin + ".tmp", "w", encoding="utf-8") as sortie:
            json.dump(description, sortie, ensure_ascii=False)
        os.replace(chemin + ".tmp", chemin)
        return "250 Message accepted for delivery"


class SMTPLent(SMTP):
    def data_received(self, data):
        super().data_received(data)
        self.transport.pause_reading()
        asyncio.get_running_loop().call_later(0.2, self.transport.resume_reading)


def certificat_jetable(dossier):
    """Makes <dossier>/autorite.pem and a server certificate it signed; returns (cert, key)."""
    def openssl(*arguments):
        subprocess.run(["openssl", *arguments], cwd=dossier, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
            "/CN=Autorite de test", "-keyout", "autorite_cle.pem", "-out", "autorite.pem")
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost",
            "-keyout", "serveur_cle.pem", "-out", "serveur.csr")
    with open(os.path.join(dossier, "extensions.cnf"), "w") as extensions:
        extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n")
    openssl("x509", "-req", "-in", "serveur.csr", "-CA", "autorite.pem", "-CAkey",
            "autorite_cle.pem", "-CAcreateserial", "-days", "2", "-extfile", "extensions.cnf",
            "-out", "serveur.pem")
    return os.path.join(dossier, "serveur.pem"), os.path.join(dossier, "serveur_cle.pem")


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("dossier")
    arguments.add_argument("--tls", action="store_true")
    arguments.add_argument("--auth", nargs=2, metavar=("USER", "PASSWORD"))
    arguments.add_argument("--refuse", action="append", default=[])
    arguments.add_argument("--lent", action="store_true")
    options = arguments.parse_args()
    os.makedirs(options.dossier, exist_ok=True)
    # Refusals are what the tests want; the server's own account of them is noise.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)

    contexte = None
    if options.tls:
        contexte = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        contexte.load_cert_chain(*certificat_jetable(options.dossier))

    def authentifie(server, session, envelope, mechanism, auth_data):
        bon = (auth_data.login.decode(), auth_data.password.decode()) == tuple(options.auth)
        return AuthResult(success=bon, handled=False, auth_data=auth_data)

    enregistreur = Enregistreur(options.dossier, options.refuse)
    reglages = {"tls_context": contexte, "require_starttls": contexte is not None}
    if options.auth:
        reglages.update(authenticator=authentifie, auth_required=True,
                        auth_require_tls=contexte is not None)

    ecoute = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    ecoute.bind(("127.0.0.1", 0))
    boucle = asyncio.new_event_loop()
    asyncio.set_event_loop(boucle)
    serveur = boucle.run_until_complete(
        boucle.create_server(lambda: (SMTPLent if options.lent else SMTP)(enregistreur, **reglages),
                             sock=ecoute))
    print("PORT %d" % ecoute.getsockname()[1], flush=True)

    # The test closes our standard input when it is done, even when it fails.
    threading.Thread(target=lambda: (sys.stdin.read(), boucle.call_soon_threadsafe(boucle.stop)),
                     daemon=True).start()
    boucle.run_forever()
    serveur.close()
    sessions = asyncio.all_tasks(boucle)
    for session in sessions:
        session.cancel()
    boucle.run_until_complete(asyncio.gather(*sessions, return_exceptions=True))


if __name__ == "__main__":
    main()
