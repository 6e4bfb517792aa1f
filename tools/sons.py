#!/usr/bin/env python3
"""Writes the game's four sound effects and its music, all made here from numbers:

    Ping.wav    a soft wooden knock: a piece put down, heard at every step of a move
    Dame.wav    a bright two-note chime: a man crowned
    Coucou.wav  a friendly two-note call: a warning
    Note.wav    a short rising phrase on a wooden mallet: the end of a game
    Musique.mid a calm tune of about a minute and three quarters, flute over harp and bass,
                that ends on its home chord so that it can start again without a jolt

The effects are 44.1 kHz, 16-bit mono, each brought to its own loudness; a rerun writes the
same bytes. Prints the length, peak and loudness of each effect.

    python3 tools/sons.py [resources/sons]
"""
import math
import pathlib
import struct
import sys
import wave

TAUX = 44100


def db(niveau):
    return 20 * math.log10(niveau) if niveau > 0 else -math.inf


class Bruit:
    """A xorshift generator: the same numbers on every machine and every run."""

    def __init__(self, depart):
        self.etat = depart

    def __call__(self):
        x = self.etat
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.etat = x
        return x / 0x7FFFFFFF - 1.0


def silence(secondes):
    return [0.0] * round(secondes * TAUX)


def mixer(piste, son, debut):
    """Adds son into piste from this time on, lengthening piste when needed."""
    d = round(debut * TAUX)
    if len(piste) < d + len(son):
        piste.extend([0.0] * (d + len(son) - len(piste)))
    for i, v in enumerate(son):
        piste[d + i] += v


def fondu_final(son, secondes):
    """Brings the last samples to zero: a sound cut short clicks."""
    n = min(len(son), round(secondes * TAUX))
    for k in range(n):
        son[len(son) - n + k] *= 0.5 + 0.5 * math.cos(math.pi * (k + 1) / n)
    return son


def partiels(duree, attaque, modes, relache=0.04):
    """Damped sine partials (frequency, amplitude, decay time in seconds), with a short
    raised-cosine attack and release so that a note neither starts nor stops with a click."""
    n = round(duree * TAUX)
    na = max(1, round(attaque * TAUX))
    sortie = []
    for i in range(n):
        t = i / TAUX
        v = 0.0
        for f, a, tau in modes:
            v += a * math.exp(-t / tau) * math.sin(2 * math.pi * f * t)
        if i < na:
            v *= 0.5 - 0.5 * math.cos(math.pi * i / na)
        sortie.append(v)
    return fondu_final(sortie, relache)


def intensite(son):
    """The loudest tenth of a second, as the ear judges a short sound: RMS over 100 ms."""
    fenetre = TAUX // 10
    carres = [v * v for v in son] + [0.0] * fenetre
    somme = sum(carres[:fenetre])
    plus_forte = somme
    for i in range(fenetre, len(carres)):
        somme += carres[i] - carres[i - fenetre]
        plus_forte = max(plus_forte, somme)
    return math.sqrt(max(plus_forte, 0.0) / fenetre)


def normaliser(son, intensite_db):
    """Brings the sound to this loudness, so that the effects sit well with one another
    whatever their peaks."""
    gain = 10 ** (intensite_db / 20) / intensite(son)
    return [v * gain for v in son]


def passe_bas(son, coupure):
    """One-pole low-pass: takes the hiss off the knock's noise."""
    a = math.exp(-2 * math.pi * coupure / TAUX)
    y = 0.0
    sortie = []
    for v in son:
        y = (1 - a) * v + a * y
        sortie.append(y)
    return sortie


def ping():
    # A hardwood piece on a wooden board: a few inharmonic body modes that die within tens
    # of milliseconds, over a two-millisecond breath of dulled noise for the contact.
    corps = partiels(0.085, 0.0008, [
        (410, 1.00, 0.018), (1030, 0.55, 0.011), (1720, 0.30, 0.007), (2650, 0.12, 0.004)], relache=0.02)
    bruit = Bruit(0x2545F491)
    contact = passe_bas([bruit() * math.exp(-i / (0.0015 * TAUX)) for i in range(len(corps))],
                        3000)
    son = [c + 0.6 * b for c, b in zip(corps, contact)]
    return fondu_final(normaliser(son, -30), 0.01)


def cloche(frequence, duree, eclat):
    """A small struck bell: its partials in the ratios of a tuned chime, the high ones dying
    first; eclat sets how much of the upper partials is heard."""
    return partiels(duree, 0.002, [
        (frequence, 1.0, 0.45), (frequence * 2.0, 0.35 * eclat, 0.25),
        (frequence * 3.0, 0.20 * eclat, 0.12), (frequence * 4.2, 0.12 * eclat, 0.06)])


def dame():
    # G5 then the C6 above: a rising fourth, the second note the brighter.
    son = []
    mixer(son, cloche(783.99, 0.75, 0.8), 0.0)
    mixer(son, cloche(1046.50, 0.75, 1.0), 0.14)
    return fondu_final(normaliser(son, -19), 0.05)


def appel(frequence, duree):
    """A soft whistled note, like a wooden cuckoo: nearly pure, a gentle swell and fall."""
    n = round(duree * TAUX)
    attaque, relache = round(0.025 * TAUX), round(0.08 * TAUX)
    sortie = []
    phase = 0.0
    for i in range(n):
        t = i / TAUX
        # A slight downward glide at the start makes it a voice rather than a beep.
        f = frequence * (1 + 0.02 * math.exp(-t / 0.03))
        phase += 2 * math.pi * f / TAUX
        v = math.sin(phase) + 0.18 * math.sin(2 * phase) + 0.05 * math.sin(3 * phase)
        if i < attaque:
            v *= math.sin(0.5 * math.pi * i / attaque)
        elif i > n - relache:
            v *= math.sin(0.5 * math.pi * (n - i) / relache)
        sortie.append(v)
    return sortie


def coucou():
    # E5 down to C#5, a falling minor third: the call that means "look here", not "wrong".
    son = []
    mixer(son, appel(659.26, 0.17), 0.0)
    mixer(son, appel(554.37, 0.26), 0.22)
    return fondu_final(normaliser(son, -20), 0.02)


def maillet(frequence, duree):
    """A soft marimba-like bar: its fundamental with the bar's fourth and tenth partials."""
    return partiels(duree, 0.003, [
        (frequence, 1.0, 0.30), (frequence * 3.93, 0.22, 0.05), (frequence * 9.2, 0.05, 0.015)])


def note():
    # C5 E5 G5 then C6 held: a short rising phrase that closes a game, won or lost.
    son = []
    for k, (f, debut, duree) in enumerate([(523.25, 0.00, 0.6), (659.26, 0.13, 0.6),
                                           (783.99, 0.26, 0.6), (1046.50, 0.42, 0.80)]):
        mixer(son, [v * (0.8 if k < 3 else 1.0) for v in maillet(f, duree)], debut)
    return fondu_final(normaliser(son, -19), 0.08)


def ecrire_wav(chemin, son):
    with wave.open(str(chemin), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(TAUX)
        f.writeframes(b"".join(struct.pack("<h", round(v * 32767)) for v in son))


def decrire(nom, son):
    crete = max(abs(v) for v in son)
    print(f"{nom:12} {len(son) / TAUX * 1000:6.0f} ms  crête {db(crete):6.1f} dBFS  "
          f"intensité {db(intensite(son)):6.1f} dBFS")


# The tune. Pitches are MIDI numbers, times and lengths in beats of a 4/4 bar.
NOMS = {"C": 0, "C#": 1, "Db": 1, "D": 2, "Eb": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "Ab": 8,
        "A": 9, "Bb": 10, "B": 11}
TEMPO = 76
TEMPS_PAR_MESURE = 4
DIVISION = 480  # ticks per beat


def hauteur(nom):
    """"A4" gives 69, "Bb3" gives 58."""
    return 12 * (int(nom[-1]) + 1) + NOMS[nom[:-1]]


# Melody: each bar is a list of (note, beats); "-" is a rest. Two phrases of eight bars (A
# and its answer), a quieter middle, then A again closing on the home note.
A = [
    [("A4", 1), ("C5", 1), ("F5", 1.5), ("E5", 0.5)],
    [("D5", 2), ("C5", 1), ("A4", 1)],
    [("Bb4", 1), ("D5", 1), ("F5", 1), ("D5", 1)],
    [("E5", 1.5), ("D5", 0.5), ("C5", 2)],
    [("A4", 1), ("C5", 1), ("F5", 1), ("A5", 1)],
    [("G5", 1.5), ("F5", 0.5), ("E5", 2)],
    [("D5", 1), ("F5", 1), ("E5", 1), ("G5", 1)],
    [("F5", 3), ("-", 1)],
]
A_REPONSE = [
    [("C5", 1), ("F5", 1), ("A5", 1.5), ("G5", 0.5)],
    [("F5", 1), ("E5", 1), ("D5", 2)],
    [("D5", 1), ("F5", 1), ("Bb5", 1), ("A5", 1)],
    [("G5", 2), ("E5", 1), ("C5", 1)],
    [("A4", 1), ("C5", 1), ("F5", 1), ("E5", 1)],
    [("E5", 1.5), ("D5", 0.5), ("C5", 2)],
    [("Bb4", 1), ("D5", 1), ("C5", 1), ("E5", 1)],
    [("F5", 3), ("-", 1)],
]
MILIEU = [
    [("A5", 2), ("F5", 1), ("D5", 1)],
    [("E5", 2), ("C5", 1), ("A4", 1)],
    [("D5", 1.5), ("C5", 0.5), ("Bb4", 1), ("D5", 1)],
    [("C5", 3), ("-", 1)],
    [("Bb4", 1), ("D5", 1), ("G5", 1.5), ("F5", 0.5)],
    [("F5", 1), ("E5", 1), ("D5", 2)],
    [("D5", 1), ("F5", 1), ("Bb5", 1), ("A5", 1)],
    [("G5", 2), ("E5", 1), ("C5", 1)],
]
FIN = A[:7] + [[("F5", 4)]]
# An opening bar of harp alone, then the four phrases, then a bar where the home chord rings
# out: the end fades on the chord the beginning starts from.
MELODIE = [[("-", 4)]] + A + A_REPONSE + MILIEU + FIN + [[("-", 4)]]

# Harmony, one entry a bar: a chord root and its kind, or two of them for half a bar each.
MAJ, MIN, SEPT = (0, 4, 7), (0, 3, 7), (0, 4, 10)
GRILLE_A = [[("F3", MAJ)], [("D3", MIN)], [("Bb2", MAJ)], [("C3", MAJ)],
            [("F3", MAJ)], [("A2", MIN)], [("Bb2", MAJ), ("C3", MAJ)], [("F3", MAJ)]]
GRILLE_REPONSE = GRILLE_A[:6] + [[("G2", MIN), ("C3", MAJ)], [("F3", MAJ)]]
GRILLE_MILIEU = [[("D3", MIN)], [("A2", MIN)], [("Bb2", MAJ)], [("F3", MAJ)],
                 [("G2", MIN)], [("D3", MIN)], [("Bb2", MAJ)], [("C3", SEPT)]]
GRILLE = [[("F3", MAJ)]] + GRILLE_A + GRILLE_REPONSE + GRILLE_MILIEU + GRILLE_A + [[("F3", MAJ)]]

# General MIDI programs (numbered from 0) and the channel of each part.
FLUTE, HARPE, CONTREBASSE = 73, 46, 32
CANAL_MELODIE, CANAL_HARPE, CANAL_BASSE = 0, 1, 2


def melodie():
    notes, debut = [], 0.0
    for mesure, contenu in enumerate(MELODIE):
        for nom, duree in contenu:
            if nom != "-":
                # Phrases breathe: the first beat of a bar a little stronger, the last
                # phrase softer as it closes.
                force = 78 if debut % TEMPS_PAR_MESURE == 0 else 70
                if mesure > len(MELODIE) - 10:
                    force -= 8
                # Legato, but the flute takes a breath before the next note.
                notes.append((debut, duree * 0.92, hauteur(nom), force))
            debut += duree
    return notes


def accompagnement():
    """The harp rolls each chord in eighths, up and back; the bass holds its root, then its
    fifth. The final bar only holds the chord, which dies away."""
    harpe, basse = [], []
    derniere = len(GRILLE) - 1
    for mesure, accords in enumerate(GRILLE):
        debut_mesure = mesure * TEMPS_PAR_MESURE
        longueur = TEMPS_PAR_MESURE / len(accords)
        for k, (nom, accord) in enumerate(accords):
            racine = hauteur(nom)
            t = debut_mesure + k * longueur
            if mesure == derniere:
                for n in (racine, racine + accord[1], racine + accord[2], racine + 12):
                    harpe.append((t, longueur, n, 44))
                basse.append((t, longueur, racine - 12, 50))
                continue
            arpege = [0, accord[2], 12, 12 + accord[1], 12 + accord[2], 12 + accord[1], 12,
                      accord[2]]
            pas = int(longueur * 2)
            for i in range(pas):
                note = racine + arpege[i if pas == 8 else i * 2]
                harpe.append((t + i * 0.5, 0.9, note, 52 if i == 0 else 44))
            if pas == 8:
                basse.append((t, 2, racine - 12, 62))
                basse.append((t + 2, 2, racine - 12 + 7, 56))
            else:
                basse.append((t, longueur, racine - 12, 62))
    return harpe, basse


def vlq(n):
    octets = [n & 0x7F]
    n >>= 7
    while n:
        octets.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(octets))


def piste(evenements):
    """A track from (tick, order, bytes) events; at the same tick a note off comes first so
    that a repeated note is struck again."""
    donnees, precedent = b"", 0
    for tick, _, octets in sorted(evenements):
        donnees += vlq(tick - precedent) + octets
        precedent = tick
    donnees += vlq(0) + b"\xFF\x2F\x00"
    return b"MTrk" + struct.pack(">I", len(donnees)) + donnees


def piste_instrument(canal, programme, volume, panoramique, notes, fin):
    ev = [(0, 0, bytes([0xC0 | canal, programme])),
          (0, 0, bytes([0xB0 | canal, 7, volume])),
          (0, 0, bytes([0xB0 | canal, 10, panoramique])),
          (0, 0, bytes([0xB0 | canal, 91, 40]))]
    for debut, duree, n, force in notes:
        t0 = round(debut * DIVISION)
        ev.append((t0, 2, bytes([0x90 | canal, n, force])))
        ev.append((t0 + round(duree * DIVISION), 1, bytes([0x80 | canal, n, 0])))
    # A last event at the end of the piece, so that every track ends together.
    ev.append((fin, 3, b"\xFF\x01\x00"))
    return piste(ev)


def musique():
    harpe, basse = accompagnement()
    # The piece ends a beat after the last chord is released, to let the harp ring.
    fin = (len(GRILLE) * TEMPS_PAR_MESURE + 1) * DIVISION
    conducteur = piste([
        (0, 0, b"\xFF\x03" + vlq(len(b"Quadrelle")) + b"Quadrelle"),
        (0, 0, b"\xFF\x58\x04\x04\x02\x18\x08"),
        (0, 0, b"\xFF\x51\x03" + round(60_000_000 / TEMPO).to_bytes(3, "big")),
        (fin, 3, b"\xFF\x01\x00")])
    # Channel volumes that keep the tune some 8 dB under the effects: heard, never in the way.
    pistes = [conducteur,
              piste_instrument(CANAL_MELODIE, FLUTE, 80, 64, melodie(), fin),
              piste_instrument(CANAL_HARPE, HARPE, 72, 44, harpe, fin),
              piste_instrument(CANAL_BASSE, CONTREBASSE, 76, 84, basse, fin)]
    entete = b"MThd" + struct.pack(">IHHH", 6, 1, len(pistes), DIVISION)
    return entete + b"".join(pistes), fin / DIVISION * 60 / TEMPO


def main():
    dossier = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "resources/sons")
    dossier.mkdir(parents=True, exist_ok=True)
    for nom, fabrique in [("Ping", ping), ("Dame", dame), ("Coucou", coucou), ("Note", note)]:
        son = fabrique()
        assert max(abs(v) for v in son) < 1.0, nom
        ecrire_wav(dossier / f"{nom}.wav", son)
        decrire(f"{nom}.wav", son)
    midi, secondes = musique()
    (dossier / "Musique.mid").write_bytes(midi)
    print(f"Musique.mid  {secondes:6.1f} s")


if __name__ == "__main__":
    main()
