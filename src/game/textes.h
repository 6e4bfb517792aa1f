#pragma once

// The game's own words, each written once.
namespace Texte {
inline constexpr const char* Titre = "Quadrelle";
inline constexpr const char* TitreApplication = "Quadrelle version 2";
inline constexpr const char* Chargement = "Chargement en cours...";
inline constexpr const char* AVousDeJouer = "C'est à vous de jouer...";
inline constexpr const char* Patienter = "Veuillez patienter...";
inline constexpr const char* SauterDeNouveau = "Vous pouvez sauter de nouveau !";
inline constexpr const char* ObligeDeSauter = "Vous êtes obligé(e) de sauter !";
inline constexpr const char* RegardezLeJeu = "Regardez bien le jeu...";
inline constexpr const char* Difficulte = "Difficulté = niveau ";
inline constexpr const char* Perdu = "Vous avez perdu :-(";
inline constexpr const char* Gagne = "Vous avez gagné !!!";
inline constexpr const char* Rejouer = "Voulez vous rejouer ?";
inline constexpr const char* JouerBlancs = "Voulez-vous jouer avec les blancs ?";
inline constexpr const char* NonSauvegardee = "La partie en cours n'a pas été sauvegardée.";
inline constexpr const char* ContinuerSansSauver = "Voulez-vous continuer sans sauvegarder ?";
inline constexpr const char* Quitter = "Voulez vous quitter le QUADRELLE ?";
inline constexpr const char* RevoirPosition =
    "&Revoir position des pions avant jeu de l'adversaire";
} // namespace Texte

// Names of the sound effects.
namespace Son {
inline constexpr const char* Note = "Note";
inline constexpr const char* Dame = "Dame";
inline constexpr const char* Ping = "Ping";
inline constexpr const char* Coucou = "Coucou";
} // namespace Son
