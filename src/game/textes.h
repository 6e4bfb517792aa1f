#pragma once

#include "game/langue.h"

// The game's own words, each written once.
namespace Texte {
inline constexpr const char* Titre = "Quadrelle";
inline constexpr const char* TitreApplication = "Quadrelle version 2";
inline constexpr const char* Chargement = QT_TRANSLATE_NOOP("Quadrelle", "Chargement en cours...");
inline constexpr const char* AVousDeJouer =
    QT_TRANSLATE_NOOP("Quadrelle", "C'est à vous de jouer...");
inline constexpr const char* Patienter = QT_TRANSLATE_NOOP("Quadrelle", "Veuillez patienter...");
inline constexpr const char* SauterDeNouveau =
    QT_TRANSLATE_NOOP("Quadrelle", "Vous pouvez sauter de nouveau !");
inline constexpr const char* ObligeDeSauter =
    QT_TRANSLATE_NOOP("Quadrelle", "Vous êtes obligé(e) de sauter !");
inline constexpr const char* RegardezLeJeu =
    QT_TRANSLATE_NOOP("Quadrelle", "Regardez bien le jeu...");
inline constexpr const char* Difficulte = QT_TRANSLATE_NOOP("Quadrelle", "Difficulté = niveau ");
// %1: the name of the expert's step.
inline constexpr const char* DifficulteExpert = QT_TRANSLATE_NOOP("Quadrelle", "Expert : %1");
inline constexpr const char* Perdu = QT_TRANSLATE_NOOP("Quadrelle", "Vous avez perdu :-(");
inline constexpr const char* Gagne = QT_TRANSLATE_NOOP("Quadrelle", "Vous avez gagné !!!");
inline constexpr const char* Rejouer = QT_TRANSLATE_NOOP("Quadrelle", "Voulez vous rejouer ?");
inline constexpr const char* Nulle = QT_TRANSLATE_NOOP("Quadrelle", "Partie nulle !");
inline constexpr const char* NulleRefusee =
    QT_TRANSLATE_NOOP("Quadrelle", "L'ordinateur refuse la nulle.");
inline constexpr const char* JouerBlancs =
    QT_TRANSLATE_NOOP("Quadrelle", "Voulez-vous jouer avec les blancs ?");
inline constexpr const char* NonSauvegardee =
    QT_TRANSLATE_NOOP("Quadrelle", "La partie en cours n'a pas été sauvegardée.");
inline constexpr const char* ContinuerSansSauver =
    QT_TRANSLATE_NOOP("Quadrelle", "Voulez-vous continuer sans sauvegarder ?");
inline constexpr const char* Quitter =
    QT_TRANSLATE_NOOP("Quadrelle", "Voulez vous quitter le QUADRELLE ?");
inline constexpr const char* RevoirPosition =
    QT_TRANSLATE_NOOP("Quadrelle", "&Revoir position des pions avant jeu de l'adversaire");
inline constexpr const char* RetourAuJeu = QT_TRANSLATE_NOOP("Quadrelle", "&Retour au jeu");
inline constexpr const char* FichierAide = "Quadrelle v.2.HLP";
inline constexpr const char* VoirAttaques =
    QT_TRANSLATE_NOOP("Quadrelle", "Voir les attaques possibles");
inline constexpr const char* VoirPrises =
    QT_TRANSLATE_NOOP("Quadrelle", "Voir les prises possibles");
inline constexpr const char* FiltreParties =
    QT_TRANSLATE_NOOP("Quadrelle", "Parties de dames (*.dam)");
inline constexpr const char* ExtensionParties = "dam";
inline constexpr const char* NomPropose = QT_TRANSLATE_NOOP("Quadrelle", "Partie1");
inline constexpr const char* ExtensionDam = QT_TRANSLATE_NOOP(
    "Quadrelle", "Sélectionnez un fichier avec extension .DAM (ex : Partie1.dam).");
inline constexpr const char* SauvegardeHorsTour = QT_TRANSLATE_NOOP(
    "Quadrelle", "Vous pouvez sauvegarder la partie uniquement lorsque c'est à vous de jouer.");
inline constexpr const char* OuvertureImpossible =
    QT_TRANSLATE_NOOP("Quadrelle", "Impossible d'ouvrir");
inline constexpr const char* SauvegardeImpossible =
    QT_TRANSLATE_NOOP("Quadrelle", "Impossible d'enregistrer la partie dans");
inline constexpr const char* FiltrePdn =
    QT_TRANSLATE_NOOP("Quadrelle", "Parties PDN (*.pdn);;Tous les fichiers (*)");
inline constexpr const char* ExtensionPdn = "pdn";
inline constexpr const char* NomPdnPropose = QT_TRANSLATE_NOOP("Quadrelle", "partie.pdn");
inline constexpr const char* ImportImpossible =
    QT_TRANSLATE_NOOP("Quadrelle", "Impossible d'importer");
inline constexpr const char* PressePapiersImpossible =
    QT_TRANSLATE_NOOP("Quadrelle", "Impossible d'importer le contenu du presse-papiers :");
inline constexpr const char* ChoixPartie =
    QT_TRANSLATE_NOOP("Quadrelle", "Laquelle de ces parties voulez-vous importer ?");
inline constexpr const char* ExportHorsTour = QT_TRANSLATE_NOOP(
    "Quadrelle", "Vous pouvez exporter la partie uniquement lorsque c'est à vous de jouer.");
inline constexpr const char* ExportSansFeuille = QT_TRANSLATE_NOOP(
    "Quadrelle",
    "Cette partie ne peut pas être exportée : sa feuille de match n'a pas pu être tenue, un camp "
    "ayant plus de vingt pièces.");
inline constexpr const char* ExportImpossible =
    QT_TRANSLATE_NOOP("Quadrelle", "Impossible d'exporter la partie dans");
inline constexpr const char* LangueAuProchainLancement =
    QT_TRANSLATE_NOOP("Quadrelle", "La langue choisie sera celle du jeu au prochain démarrage.");
inline constexpr const char* ReglagesPerdus = QT_TRANSLATE_NOOP(
    "Quadrelle",
    "Impossible d'enregistrer les options du jeu : elles ne seront pas gardées pour la "
    "prochaine fois.");
// The review of the game, and its item while it runs.
inline constexpr const char* AnalyserPartie = QT_TRANSLATE_NOOP("Quadrelle", "Analyser la partie");
inline constexpr const char* ArreterAnalysePartie =
    QT_TRANSLATE_NOOP("Quadrelle", "Arrêter l'analyse de la partie");
inline constexpr const char* RienAAnalyser =
    QT_TRANSLATE_NOOP("Quadrelle", "La partie n'a encore aucun coup à analyser.");
} // namespace Texte

// The stored settings: their names and the words they hold.
namespace Reglage {
inline constexpr const char* Ecran = "Ecran";
inline constexpr const char* Damier = "Damier";
inline constexpr const char* Musique = "Musique";
inline constexpr const char* Vitesse = "Vitesse";
inline constexpr const char* Niveau = "Niveau";
inline constexpr const char* Force = "Force";
inline constexpr const char* NumeroCases = "NumeroCases";
inline constexpr const char* Parchemin = "Parchemin";
inline constexpr const char* BoisClair = "Bois clair";
inline constexpr const char* Liege = "Liege";
inline constexpr const char* BoisFonce = "Bois foncé";
inline constexpr const char* Marbre = "Marbre";
inline constexpr const char* Uni = "Uni";
inline constexpr const char* Langue = "Langue";
inline constexpr const char* LangueSysteme = "systeme";
inline constexpr const char* LangueFrancais = "fr";
inline constexpr const char* LangueAnglais = "en";
inline constexpr const char* Vrai = "true";
inline constexpr const char* Faux = "false";
} // namespace Reglage

// Names of the sound effects.
namespace Son {
inline constexpr const char* Note = "Note";
inline constexpr const char* Dame = "Dame";
inline constexpr const char* Ping = "Ping";
inline constexpr const char* Coucou = "Coucou";
} // namespace Son

// The other ways to play: click or type a move, the clock, the screen reader.
namespace Texte {
inline constexpr const char* CoupsPossibles =
    QT_TRANSLATE_NOOP("Quadrelle", "Montrer les coups possibles");
inline constexpr const char* IndiceCoupsPossibles =
    QT_TRANSLATE_NOOP("Quadrelle", "Les cases où peut aller la pièce que vous avez prise en main");
inline constexpr const char* DamierContraste = QT_TRANSLATE_NOOP("Quadrelle", "Contraste élevé");
inline constexpr const char* IndicePendule =
    QT_TRANSLATE_NOOP("Quadrelle", "Le temps de chaque camp pour toute la partie");
inline constexpr const char* PenduleAucune = QT_TRANSLATE_NOOP("Quadrelle", "Pendule : aucune");
inline constexpr const char* Pendule5 = QT_TRANSLATE_NOOP("Quadrelle", "Pendule : 5 minutes");
inline constexpr const char* Pendule10 = QT_TRANSLATE_NOOP("Quadrelle", "Pendule : 10 minutes");
inline constexpr const char* Pendule15 = QT_TRANSLATE_NOOP("Quadrelle", "Pendule : 15 minutes");
inline constexpr const char* Pendule3Plus2 =
    QT_TRANSLATE_NOOP("Quadrelle", "Pendule : 3 minutes + 2 secondes par coup");
inline constexpr const char* PenduleAutre = QT_TRANSLATE_NOOP("Quadrelle", "Autre cadence...");
inline constexpr const char* PenduleProchainePartie =
    QT_TRANSLATE_NOOP("Quadrelle", "La pendule choisie partira avec la prochaine partie.");
inline constexpr const char* Pendule = QT_TRANSLATE_NOOP("Quadrelle", "Pendule : %1");
inline constexpr const char* PenduleOrdi = QT_TRANSLATE_NOOP("Quadrelle", "Ordinateur");
inline constexpr const char* PenduleJoueur = QT_TRANSLATE_NOOP("Quadrelle", "Vous");
inline constexpr const char* TempsJoueurEcoule =
    QT_TRANSLATE_NOOP("Quadrelle", "Votre temps est écoulé : vous avez perdu :-(");
inline constexpr const char* TempsOrdiEcoule =
    QT_TRANSLATE_NOOP("Quadrelle", "Le temps de l'ordinateur est écoulé : vous avez gagné !!!");
inline constexpr const char* VotreCoup = QT_TRANSLATE_NOOP("Quadrelle", "Votre coup : ");
inline constexpr const char* CoupIllisible = QT_TRANSLATE_NOOP(
    "Quadrelle", "n'est pas un coup : tapez ses cases, par exemple 32-28 ou 28x19.");
inline constexpr const char* PriseDue =
    QT_TRANSLATE_NOOP("Quadrelle", "%1 ne prend rien : la prise est obligatoire.");
inline constexpr const char* VousJouez = QT_TRANSLATE_NOOP("Quadrelle", "Vous jouez ");
inline constexpr const char* OrdiJoue = QT_TRANSLATE_NOOP("Quadrelle", "L'ordinateur joue ");
inline constexpr const char* Damier = QT_TRANSLATE_NOOP("Quadrelle", "Damier");
inline constexpr const char* AideDamier = QT_TRANSLATE_NOOP(
    "Quadrelle",
    "Les flèches choisissent une case, Espace ou Entrée prend la pièce et la pose ; un coup "
    "peut aussi être tapé, 32-28 ou 28x19, puis Entrée.");
inline constexpr const char* Vide = QT_TRANSLATE_NOOP("Quadrelle", "vide");
inline constexpr const char* PionBlanc = QT_TRANSLATE_NOOP("Quadrelle", "pion blanc");
inline constexpr const char* PionNoir = QT_TRANSLATE_NOOP("Quadrelle", "pion noir");
inline constexpr const char* DameBlanche = QT_TRANSLATE_NOOP("Quadrelle", "dame blanche");
inline constexpr const char* DameNoire = QT_TRANSLATE_NOOP("Quadrelle", "dame noire");
inline constexpr const char* EnMain = QT_TRANSLATE_NOOP("Quadrelle", "pièce en main");
inline constexpr const char* CoupPossible = QT_TRANSLATE_NOOP("Quadrelle", "coup possible");
inline constexpr const char* PanneauAide = QT_TRANSLATE_NOOP("Quadrelle", "Aide");
inline constexpr const char* PanneauNiveau = QT_TRANSLATE_NOOP("Quadrelle", "Niveau");
inline constexpr const char* PanneauMessage = QT_TRANSLATE_NOOP("Quadrelle", "Message");
inline constexpr const char* Progression = QT_TRANSLATE_NOOP("Quadrelle", "L'ordinateur réfléchit");
} // namespace Texte

namespace Reglage {
inline constexpr const char* Contraste = "Contraste";
inline constexpr const char* CoupsPossibles = "CoupsPossibles";
inline constexpr const char* Pendule = "Pendule";
} // namespace Reglage
