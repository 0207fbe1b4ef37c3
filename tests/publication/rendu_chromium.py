#!/usr/bin/python3
"""Renders pages of a published site with headless Chromium and saves each as a PNG picture.

Usage: rendu_chromium.py PICTURES_FOLDER PAGE.html... [--widths 1024,1920,390] [--one-printed-page]

Each page is loaded from disk at each width (390 is a phone: its viewport is the page's own
mobile one) and saved whole as PICTURES_FOLDER/<page>-<width>.png. Fails, listing them, on any
error the page causes: a console error, an uncaught exception, or a resource it could not load.
With --one-printed-page, each page is also printed (its print style sheet, A4) and fails when it
takes more than one sheet.
Chromium is driven through its DevTools protocol over a pipe, with a fresh profile and nothing
that reaches the network.
"""
import base64
import fcntl
import json
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

HAUTEURS = {390: 844, 1024: 768, 1920: 1080}
HAUTEUR_MAX = 8000


class Navigateur:
    def __init__(self, profil, journal):
        vers_chromium, self._ecriture = os.pipe()
        self._lecture, depuis_chromium = os.pipe()

        def tuyaux():
            # The protocol pipe is the child's descriptors 3 (commands) and 4 (answers).
            os.dup2(fcntl.fcntl(vers_chromium, fcntl.F_DUPFD, 100), 3)
            os.dup2(fcntl.fcntl(depuis_chromium, fcntl.F_DUPFD, 100), 4)

        self._processus = subprocess.Popen(
            ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--hide-scrollbars", "--user-data-dir=" + profil,
             "--remote-debugging-pipe", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=journal, stderr=journal,
            preexec_fn=tuyaux, close_fds=False)
        os.close(vers_chromium)
        os.close(depuis_chromium)
        self._numero = 0
        self._tampon = b""
        self.evenements = []

    def commande(self, methode, parametres=None, session=None):
        self._numero += 1
        message = {"id": self._numero, "method": methode, "params": parametres or {}}
        if session:
            message["sessionId"] = session
        os.write(self._ecriture, json.dumps(message).encode() + b"\0")
        numero = self._numero
        reponse = self.attend(lambda m: m.get("id") == numero)
        if "error" in reponse:
            raise RuntimeError(f"{methode}: {reponse['error']}")
        return reponse.get("result", {})

    def attend(self, condition, delai=120):
        limite = time.monotonic() + delai
        while True:
            while b"\0" in self._tampon:
                brut, self._tampon = self._tampon.split(b"\0", 1)
                message = json.loads(brut)
                if condition(message):
                    return message
                self.evenements.append(message)
            reste = limite - time.monotonic()
            if reste <= 0:
                raise TimeoutError("Chromium did not answer")
            prets, _, _ = select.select([self._lecture], [], [], reste)
            if prets:
                morceau = os.read(self._lecture, 1 << 20)
                if not morceau:
                    raise RuntimeError("Chromium stopped")
                self._tampon += morceau

    def ferme(self):
        try:
            self.commande("Browser.close")
        except (RuntimeError, TimeoutError, OSError):
            pass
        try:
            self._processus.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self._processus.kill()
            self._processus.wait()
        os.close(self._ecriture)
        os.close(self._lecture)


def erreurs(evenements, session):
    """The errors a page reported: console errors, exceptions, resources not loaded."""
    trouvees = []
    for e in evenements:
        if e.get("sessionId") != session:
            continue
        methode, p = e.get("method"), e.get("params", {})
        if methode == "Runtime.exceptionThrown":
            trouvees.append(p["exceptionDetails"].get("text", "exception"))
        elif methode == "Runtime.consoleAPICalled" and p.get("type") in ("error", "assert"):
            trouvees.append(" ".join(str(a.get("value", "")) for a in p.get("args", [])))
        elif methode == "Log.entryAdded" and p["entry"].get("level") == "error":
            trouvees.append(p["entry"].get("text", "") + " " + p["entry"].get("url", ""))
    return trouvees


def pages_imprimees(navigateur, session):
    """The number of sheets the page prints on, by its own print style sheet."""
    pdf = navigateur.commande("Page.printToPDF", {"preferCSSPageSize": True,
                                                  "printBackground": True}, session=session)
    return len(re.findall(rb"/Type\s*/Page(?![a-zA-Z])", base64.b64decode(pdf["data"])))


def rend(navigateur, page, largeur, image, une_feuille):
    cible = navigateur.commande("Target.createTarget", {"url": "about:blank"})["targetId"]
    session = navigateur.commande(
        "Target.attachToTarget", {"targetId": cible, "flatten": True})["sessionId"]
    for domaine in ("Page", "Runtime", "Log"):
        navigateur.commande(domaine + ".enable", session=session)
    navigateur.commande("Emulation.setDeviceMetricsOverride", {
        "width": largeur, "height": HAUTEURS.get(largeur, 900), "deviceScaleFactor": 1,
        "mobile": largeur < 600}, session=session)
    navigateur.evenements.clear()
    navigateur.commande("Page.navigate", {"url": "file://" + os.path.abspath(page)},
                        session=session)
    navigateur.attend(lambda m: m.get("method") == "Page.loadEventFired"
                      and m.get("sessionId") == session)
    mesures = navigateur.commande("Page.getLayoutMetrics", session=session)
    contenu = mesures.get("cssContentSize", mesures.get("contentSize"))
    hauteur = min(HAUTEUR_MAX, max(HAUTEURS.get(largeur, 900), int(contenu["height"])))
    photo = navigateur.commande("Page.captureScreenshot", {
        "format": "png", "captureBeyondViewport": True,
        "clip": {"x": 0, "y": 0, "width": largeur, "height": hauteur, "scale": 1}},
        session=session)
    with open(image, "wb") as f:
        f.write(base64.b64decode(photo["data"]))
    trouvees = erreurs(navigateur.evenements, session)
    if une_feuille:
        feuilles = pages_imprimees(navigateur, session)
        if feuilles != 1:
            trouvees.append(f"prints on {feuilles} sheets")
    navigateur.commande("Target.closeTarget", {"targetId": cible})
    return trouvees


def main(arguments):
    largeurs = [1024, 1920, 390]
    if "--widths" in arguments:
        i = arguments.index("--widths")
        largeurs = [int(x) for x in arguments[i + 1].split(",")]
        del arguments[i:i + 2]
    une_feuille = "--one-printed-page" in arguments
    if une_feuille:
        arguments.remove("--one-printed-page")
    if len(arguments) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    dossier, pages = arguments[0], arguments[1:]
    os.makedirs(dossier, exist_ok=True)
    profil = tempfile.mkdtemp(prefix="plio_chromium_")
    echecs = 0
    with open(os.path.join(dossier, "chromium.log"), "w") as journal:
        navigateur = Navigateur(profil, journal)
        try:
            for page in pages:
                for largeur in largeurs:
                    nom = os.path.splitext(os.path.basename(page))[0]
                    image = os.path.join(dossier, f"{nom}-{largeur}.png")
                    # Printing does not depend on the screen: once per page is enough.
                    trouvees = rend(navigateur, page, largeur, image,
                                    une_feuille and largeur == largeurs[0])
                    if trouvees or os.path.getsize(image) == 0:
                        echecs += 1
                        print(f"FAILED: {page} at {largeur}: " + "; ".join(trouvees or ["no picture"]))
                    else:
                        print(f"rendered {image}")
        finally:
            navigateur.ferme()
            shutil.rmtree(profil, ignore_errors=True)
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
