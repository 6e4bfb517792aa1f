#include "board/saut.h"

bool JouerSaut(TFeuilleDamier& jeu, bool ordi, std::uint8_t piece, int depart, int dessus,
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
