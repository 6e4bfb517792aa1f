#pragma once

#include "game/feuille_damier.h"

#include <cstdint>

// What a taken piece is worth to the side that takes it: a man, and the more a king adds.
struct ValeurPrise {
    int pion;
    int bonusDame;
};
inline constexpr ValeurPrise ValeurPourOrdi{3, 4};
inline constexpr ValeurPrise ValeurPourJoueur{4, 5};

// One jump of a capture sequence, as the men and the kings make it: the piece lands, its
// square shows it has been left, the piece jumped over is counted into Score (and, on the
// computer's real move, onto the player's pile) and its square emptied. False when a
// handler run by the message pump has replaced or closed the game meanwhile. Inline: the
// search makes it millions of times a turn.
inline bool JouerSaut(TFeuilleDamier& jeu, bool ordi, std::uint8_t piece, int depart, int dessus,
                      int arrivee) {
    const std::uint32_t partie = jeu.NumeroPartie;
    jeu.PoserCase(piece, arrivee);
    if (jeu.PartieChangee(partie)) return false;
    jeu.PoserCase(CaseQuittee, depart);
    if (jeu.PartieChangee(partie)) return false;
    const ValeurPrise valeur = ordi ? ValeurPourOrdi : ValeurPourJoueur;
    const bool versLeTas = ordi && !jeu.Simulation;
    if (jeu.Plateau[dessus] == (ordi ? DameJoueur : DameOrdi)) {
        jeu.Score += valeur.bonusDame;
        if (versLeTas) jeu.AjouterTasJoueur();
    }
    jeu.Score += valeur.pion;
    if (versLeTas) jeu.AjouterTasJoueur();
    jeu.PoserCase(Vide, dessus);
    return !jeu.PartieChangee(partie);
}
