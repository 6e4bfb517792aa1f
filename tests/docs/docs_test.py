"""The documentation holds together: its links lead somewhere, the paths it names exist, the
layout names every room, and the manual page renders without a warning.
    python3 -m unittest discover -s tests/docs -p "*_test.py"   (from the source folder)"""

import glob
import os
import re
import shutil
import subprocess
import unittest

RACINE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PIECES = ["README.md"] + sorted(
    os.path.relpath(p, RACINE) for p in glob.glob(os.path.join(RACINE, "docs", "*.md")))
SALLES = ["src", "tests", "tools", "bench", "resources", "scripts", "fuzz", "packaging"]
# Their sub-folders are data, named as a whole.
DONNEES = ["tests/fixtures/", "fuzz/graines/"]
RACINES_CHEMINS = SALLES + ["cmake", "translations", "docs"]
MAN = os.path.join(RACINE, "packaging", "quadrelle.6")


def lire(chemin):
    with open(os.path.join(RACINE, chemin), encoding="utf-8") as fichier:
        return fichier.read()


def sans_code(texte):
    """The text without its code blocks and spans, where a bracket is no link."""
    texte = re.sub(r"^(    |\t).*$", "", texte, flags=re.M)
    return re.sub(r"`[^`\n]*`", "", texte)


def ancres(texte):
    """The anchors a Markdown renderer gives to the headings of a page."""
    resultat = set()
    for titre in re.findall(r"^#+ +(.+?) *$", texte, flags=re.M):
        titre = titre.strip().lower().replace("`", "")
        resultat.add(re.sub(r"[^\w\- ]", "", titre).replace(" ", "-"))
    return resultat


def liens(page):
    return re.findall(r"\]\(([^)\s]+)\)", sans_code(lire(page)))


class Documentation(unittest.TestCase):
    def test_chaque_lien_mene_a_une_page_et_a_son_titre(self):
        for page in PIECES:
            for lien in liens(page):
                if re.match(r"[a-z]+:", lien):
                    continue
                chemin, _, ancre = lien.partition("#")
                cible = os.path.normpath(os.path.join(os.path.dirname(page), chemin or page))
                with self.subTest(page=page, lien=lien):
                    self.assertTrue(os.path.exists(os.path.join(RACINE, cible)), cible + " n'existe pas")
                    if ancre:
                        self.assertIn(ancre, ancres(lire(cible)))

    def test_chaque_chemin_nomme_existe(self):
        racine = re.compile(r"^(?:%s)/" % "|".join(RACINES_CHEMINS))
        for page in PIECES:
            texte = lire(page)
            code = re.findall(r"`([^`]+)`", texte) + re.findall(r"^    (.+)$", texte, flags=re.M)
            for mot in " ".join(code).split():
                chemin = mot.strip("()[],;.'\"").rstrip("/")
                # NOM, DOSSIER ...: a placeholder, not a file.
                if not racine.match(chemin) or re.search(r"[A-Z]{3,}", chemin):
                    continue
                with self.subTest(page=page, chemin=chemin):
                    self.assertTrue(glob.glob(os.path.join(RACINE, chemin)), chemin + " n'existe pas")

    def test_la_disposition_nomme_chaque_salle(self):
        disposition = lire("docs/layout.md")
        for salle in SALLES:
            for dossier, _, _ in os.walk(os.path.join(RACINE, salle)):
                nom = os.path.relpath(dossier, RACINE)
                if any(nom.startswith(d) for d in DONNEES):
                    continue
                with self.subTest(dossier=nom):
                    self.assertTrue(re.search(r"`%s/?`" % re.escape(nom), disposition),
                                    "docs/layout.md ne nomme pas " + nom)

    @unittest.skipUnless(shutil.which("groff"), "groff est absent")
    def test_la_page_de_manuel_se_lit_sans_avertissement(self):
        # -k: the page's coding line, as man reads it; -ww: every warning.
        sortie = subprocess.run(["groff", "-k", "-man", "-ww", "-z", MAN],
                                capture_output=True, text=True, check=True)
        self.assertEqual(sortie.stderr, "")

    @unittest.skipUnless(shutil.which("man"), "man est absent")
    def test_man_la_montre_sans_avertissement(self):
        environnement = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", MANWIDTH="80")
        sortie = subprocess.run(["man", "-l", MAN], capture_output=True, text=True,
                                env=environnement, check=True)
        self.assertEqual(sortie.stderr, "")
        self.assertIn("quadrelle analyse", sortie.stdout)


if __name__ == "__main__":
    unittest.main()
