<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Quadrelle</name>
    <message>
        <source>A vous de choisir votre fond d&apos;écran</source>
        <translation>Choose your background</translation>
    </message>
    <message>
        <source>   &amp;Fichier</source>
        <translation>   &amp;File</translation>
    </message>
    <message>
        <source>&amp;Ouvrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Vous pouvez reprendre une partie enregistrée</source>
        <translation>You can resume a saved game</translation>
    </message>
    <message>
        <source>Sauve&amp;garder...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>Vous pouvez enregistrer votre partie</source>
        <translation>You can save your game</translation>
    </message>
    <message>
        <source>Sauvegarder sous...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Vous pouvez donner un nom à votre partie</source>
        <translation>You can give your game a name</translation>
    </message>
    <message>
        <source>&amp;Importer une partie ou une position...</source>
        <translation>&amp;Import a game or a position...</translation>
    </message>
    <message>
        <source>Une partie PDN ou une position FEN venue d&apos;ailleurs</source>
        <translation>A PDN game or a FEN position from elsewhere</translation>
    </message>
    <message>
        <source>&amp;Coller une partie ou une position</source>
        <translation>&amp;Paste a game or a position</translation>
    </message>
    <message>
        <source>La position FEN ou la partie PDN que vous avez copiée</source>
        <translation>The FEN position or the PDN game you copied</translation>
    </message>
    <message>
        <source>&amp;Exporter la partie (PDN)...</source>
        <translation>&amp;Export the game (PDN)...</translation>
    </message>
    <message>
        <source>Votre partie, lisible par les autres programmes de dames</source>
        <translation>Your game, readable by other draughts programs</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Tout a une fin.</source>
        <translation>All things come to an end.</translation>
    </message>
    <message>
        <source>  &amp;Jeu  </source>
        <translation>  &amp;Game  </translation>
    </message>
    <message>
        <source>Nouveau jeu...</source>
        <translation>New game...</translation>
    </message>
    <message>
        <source>Une nouvelle partie va commencer</source>
        <translation>A new game is about to start</translation>
    </message>
    <message>
        <source>Niveau 1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>Le niveau des débutants</source>
        <translation>The beginners&apos; level</translation>
    </message>
    <message>
        <source>Niveau 2</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>Cela se corse un peu</source>
        <translation>It gets a little harder</translation>
    </message>
    <message>
        <source>Niveau 3</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>Il faudra réfléchir</source>
        <translation>You will have to think</translation>
    </message>
    <message>
        <source>Niveau expert</source>
        <translation>Expert level</translation>
    </message>
    <message>
        <source>Les règles officielles, et un adversaire qui réfléchit</source>
        <translation>The official rules, and an opponent who thinks</translation>
    </message>
    <message>
        <source>Annuler le coup</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <source>Vous pouvez reprendre votre dernier coup</source>
        <translation>You can take back your last move</translation>
    </message>
    <message>
        <source>Rétablir le coup</source>
        <translation>Redo move</translation>
    </message>
    <message>
        <source>Le coup annulé revient sur le damier</source>
        <translation>The move taken back returns to the board</translation>
    </message>
    <message>
        <source>Feuille de match</source>
        <translation>Score sheet</translation>
    </message>
    <message>
        <source>Les coups de la partie, numérotés</source>
        <translation>The moves of the game, numbered</translation>
    </message>
    <message>
        <source>A vous de voir...</source>
        <translation>See for yourself...</translation>
    </message>
    <message>
        <source>Conseil</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>L&apos;ordinateur vous montre le coup qu&apos;il jouerait à votre place</source>
        <translation>The computer shows you the move it would play in your place</translation>
    </message>
    <message>
        <source>Proposer la nulle</source>
        <translation>Offer a draw</translation>
    </message>
    <message>
        <source>L&apos;ordinateur accepte si la partie est égale</source>
        <translation>The computer accepts if the game is even</translation>
    </message>
    <message>
        <source>   &amp;Options   </source>
        <translation>   &amp;Options   </translation>
    </message>
    <message>
        <source>Vitesse du jeu = lente</source>
        <translation>Game speed = slow</translation>
    </message>
    <message>
        <source>Vitesse du jeu = moyenne</source>
        <translation>Game speed = medium</translation>
    </message>
    <message>
        <source>Vitesse du jeu = rapide</source>
        <translation>Game speed = fast</translation>
    </message>
    <message>
        <source>Fond &quot;bois clair&quot;</source>
        <translation>Background &quot;light wood&quot;</translation>
    </message>
    <message>
        <source>Fond &quot;bois foncé&quot;</source>
        <translation>Background &quot;dark wood&quot;</translation>
    </message>
    <message>
        <source>Fond &quot;liège&quot;</source>
        <translation>Background &quot;cork&quot;</translation>
    </message>
    <message>
        <source>Fond &quot;parchemin&quot;</source>
        <translation>Background &quot;parchment&quot;</translation>
    </message>
    <message>
        <source>Damier marbré</source>
        <translation>Marbled board</translation>
    </message>
    <message>
        <source>Damier couleurs unies</source>
        <translation>Plain-coloured board</translation>
    </message>
    <message>
        <source>Numéro des cases</source>
        <translation>Square numbers</translation>
    </message>
    <message>
        <source>Musique</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>La musique est audible si cette option est cochée</source>
        <translation>Music plays when this option is ticked</translation>
    </message>
    <message>
        <source>Langue = celle du système</source>
        <translation>Language = the system&apos;s</translation>
    </message>
    <message>
        <source>Langue = Français</source>
        <translation>Language = Français</translation>
    </message>
    <message>
        <source>Langue = English</source>
        <translation>Language = English</translation>
    </message>
    <message>
        <source>     ?     </source>
        <translation>     ?     </translation>
    </message>
    <message>
        <source>Rubriques d&apos;&amp;aide</source>
        <translation>&amp;Help topics</translation>
    </message>
    <message>
        <source>Le programme en détail</source>
        <translation>The program in detail</translation>
    </message>
    <message>
        <source>A &amp;propos de...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Un peu d&apos;info</source>
        <translation>A little information</translation>
    </message>
    <message>
        <source>Chargement en cours...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>C&apos;est à vous de jouer...</source>
        <translation>Your move...</translation>
    </message>
    <message>
        <source>Veuillez patienter...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Vous pouvez sauter de nouveau !</source>
        <translation>You can jump again!</translation>
    </message>
    <message>
        <source>Vous êtes obligé(e) de sauter !</source>
        <translation>You must jump!</translation>
    </message>
    <message>
        <source>Regardez bien le jeu...</source>
        <translation>Look closely at the board...</translation>
    </message>
    <message>
        <source>Difficulté = niveau </source>
        <translation>Difficulty = level </translation>
    </message>
    <message>
        <source>Vous avez perdu :-(</source>
        <translation>You lost :-(</translation>
    </message>
    <message>
        <source>Vous avez gagné !!!</source>
        <translation>You won!!!</translation>
    </message>
    <message>
        <source>Voulez vous rejouer ?</source>
        <translation>Would you like to play again?</translation>
    </message>
    <message>
        <source>Partie nulle !</source>
        <translation>Drawn game!</translation>
    </message>
    <message>
        <source>L&apos;ordinateur refuse la nulle.</source>
        <translation>The computer declines the draw.</translation>
    </message>
    <message>
        <source>Voulez-vous jouer avec les blancs ?</source>
        <translation>Would you like to play White?</translation>
    </message>
    <message>
        <source>La partie en cours n&apos;a pas été sauvegardée.</source>
        <translation>The current game has not been saved.</translation>
    </message>
    <message>
        <source>Voulez-vous continuer sans sauvegarder ?</source>
        <translation>Do you want to continue without saving?</translation>
    </message>
    <message>
        <source>Voulez vous quitter le QUADRELLE ?</source>
        <translation>Do you want to quit QUADRELLE?</translation>
    </message>
    <message>
        <source>&amp;Revoir position des pions avant jeu de l&apos;adversaire</source>
        <translation>&amp;Review the position before the opponent&apos;s move</translation>
    </message>
    <message>
        <source>&amp;Retour au jeu</source>
        <translation>&amp;Back to the game</translation>
    </message>
    <message>
        <source>Voir les attaques possibles</source>
        <translation>See the possible attacks</translation>
    </message>
    <message>
        <source>Voir les prises possibles</source>
        <translation>See the possible captures</translation>
    </message>
    <message>
        <source>Parties de dames (*.dam)</source>
        <translation>Draughts games (*.dam)</translation>
    </message>
    <message>
        <source>Partie1</source>
        <translation>Game1</translation>
    </message>
    <message>
        <source>Sélectionnez un fichier avec extension .DAM (ex : Partie1.dam).</source>
        <translation>Select a file with the .DAM extension (e.g. Game1.dam).</translation>
    </message>
    <message>
        <source>Vous pouvez sauvegarder la partie uniquement lorsque c&apos;est à vous de jouer.</source>
        <translation>You can save the game only when it is your move.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir</source>
        <translation>Cannot open</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer la partie dans</source>
        <translation>Cannot save the game in</translation>
    </message>
    <message>
        <source>Parties PDN (*.pdn);;Tous les fichiers (*)</source>
        <translation>PDN games (*.pdn);;All files (*)</translation>
    </message>
    <message>
        <source>partie.pdn</source>
        <translation>game.pdn</translation>
    </message>
    <message>
        <source>Impossible d&apos;importer</source>
        <translation>Cannot import</translation>
    </message>
    <message>
        <source>Impossible d&apos;importer le contenu du presse-papiers :</source>
        <translation>Cannot import the contents of the clipboard:</translation>
    </message>
    <message>
        <source>Laquelle de ces parties voulez-vous importer ?</source>
        <translation>Which of these games do you want to import?</translation>
    </message>
    <message>
        <source>Vous pouvez exporter la partie uniquement lorsque c&apos;est à vous de jouer.</source>
        <translation>You can export the game only when it is your move.</translation>
    </message>
    <message>
        <source>Cette partie ne peut pas être exportée : sa feuille de match n&apos;a pas pu être tenue, un camp ayant plus de vingt pièces.</source>
        <translation>This game cannot be exported: its score sheet could not be kept, one side having more than twenty pieces.</translation>
    </message>
    <message>
        <source>Impossible d&apos;exporter la partie dans</source>
        <translation>Cannot export the game to</translation>
    </message>
    <message>
        <source>La langue choisie sera celle du jeu au prochain démarrage.</source>
        <translation>The chosen language will be the game&apos;s at its next start.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer les options du jeu : elles ne seront pas gardées pour la prochaine fois.</source>
        <translation>Cannot save the game&apos;s options: they will not be kept for next time.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Avertissement</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Boite à outils</source>
        <translation>Toolbox</translation>
    </message>
    <message>
        <source>&amp;A propos de...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Quadrelle — Aide</source>
        <translation>Quadrelle — Help</translation>
    </message>
    <message>
        <source>◀ Précédent</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Suivant ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>Sommaire</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>/aide/index.html</source>
        <translation>/aide/en/index.html</translation>
    </message>
    <message>
        <source>&lt;p&gt;Les pages d&apos;aide sont introuvables : elles devraient se trouver dans &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The help pages cannot be found: they should be in &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Blancs</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Noirs</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>gain des Blancs</source>
        <translation>White wins</translation>
    </message>
    <message>
        <source>gain des Noirs</source>
        <translation>Black wins</translation>
    </message>
    <message>
        <source>Débutant</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Apprenti</source>
        <translation>Apprentice</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Joueur de club</source>
        <translation>Club player</translation>
    </message>
    <message>
        <source>Joueur confirmé</source>
        <translation>Experienced player</translation>
    </message>
    <message>
        <source>Fort joueur</source>
        <translation>Strong player</translation>
    </message>
    <message>
        <source>Candidat maître</source>
        <translation>Candidate master</translation>
    </message>
    <message>
        <source>Maître</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Grand maître</source>
        <translation>Grandmaster</translation>
    </message>
    <message>
        <source>Moteur entier</source>
        <translation>Full engine</translation>
    </message>
    <message>
        <source>Les Blancs ont %1 pièces, %2 au plus.</source>
        <translation>White has %1 pieces, %2 at most.</translation>
    </message>
    <message>
        <source>Les Noirs ont %1 pièces, %2 au plus.</source>
        <translation>Black has %1 pieces, %2 at most.</translation>
    </message>
    <message>
        <source>Force de l&apos;expert</source>
        <translation>Expert&apos;s strength</translation>
    </message>
    <message>
        <source>De l&apos;adversaire d&apos;un débutant au moteur entier</source>
        <translation>From a beginner&apos;s opponent to the full engine</translation>
    </message>
    <message>
        <source>Coup précédent</source>
        <translation>Previous move</translation>
    </message>
    <message>
        <source>La position avant le coup montré</source>
        <translation>The position before the move shown</translation>
    </message>
    <message>
        <source>Coup suivant</source>
        <translation>Next move</translation>
    </message>
    <message>
        <source>La position après le coup suivant</source>
        <translation>The position after the next move</translation>
    </message>
    <message>
        <source>Reprendre d&apos;ici</source>
        <translation>Resume from here</translation>
    </message>
    <message>
        <source>La partie reprend de la position montrée, sans les coups qui la suivaient</source>
        <translation>The game goes on from the position shown, without the moves that followed it</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Ce que l&apos;ordinateur pense de la position, à côté du damier</source>
        <translation>What the computer thinks of the position, beside the board</translation>
    </message>
    <message>
        <source>Flèche du meilleur coup</source>
        <translation>Best move arrow</translation>
    </message>
    <message>
        <source>Le meilleur coup de l&apos;analyse, dessiné sur le damier</source>
        <translation>The best move of the analysis, drawn on the board</translation>
    </message>
    <message>
        <source>Éditer une position</source>
        <translation>Set up a position</translation>
    </message>
    <message>
        <source>Posez les pièces où vous voulez, puis jouez ou analysez la position</source>
        <translation>Place the pieces where you like, then play or analyse the position</translation>
    </message>
    <message>
        <source>L&apos;ordinateur revoit chaque coup de la partie et marque les fautes</source>
        <translation>The computer reviews every move of the game and marks the mistakes</translation>
    </message>
    <message>
        <source>L&apos;ordinateur réfléchit...</source>
        <translation>The computer is thinking...</translation>
    </message>
    <message>
        <source>L&apos;analyse attend la position suivante.</source>
        <translation>The analysis is waiting for the next position.</translation>
    </message>
    <message>
        <source>Aucun coup possible : la partie est finie.</source>
        <translation>No move possible: the game is over.</translation>
    </message>
    <message>
        <source>Profondeur %1</source>
        <translation>Depth %1</translation>
    </message>
    <message>
        <source>Blancs :</source>
        <translation>White:</translation>
    </message>
    <message>
        <source>Noirs :</source>
        <translation>Black:</translation>
    </message>
    <message>
        <source>Analyser la partie</source>
        <translation>Analyse the game</translation>
    </message>
    <message>
        <source>Arrêter l&apos;analyse de la partie</source>
        <translation>Stop analysing the game</translation>
    </message>
    <message>
        <source>La partie n&apos;a encore aucun coup à analyser.</source>
        <translation>The game has no move to analyse yet.</translation>
    </message>
    <message>
        <source>Montrer les coups possibles</source>
        <translation>Show possible moves</translation>
    </message>
    <message>
        <source>Les cases où peut aller la pièce que vous avez prise en main</source>
        <translation>The squares the piece in your hand can reach</translation>
    </message>
    <message>
        <source>Contraste élevé</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Le temps de chaque camp pour toute la partie</source>
        <translation>Each side&apos;s time for the whole game</translation>
    </message>
    <message>
        <source>Pendule : aucune</source>
        <translation>Clock: none</translation>
    </message>
    <message>
        <source>Pendule : 5 minutes</source>
        <translation>Clock: 5 minutes</translation>
    </message>
    <message>
        <source>Pendule : 10 minutes</source>
        <translation>Clock: 10 minutes</translation>
    </message>
    <message>
        <source>Pendule : 15 minutes</source>
        <translation>Clock: 15 minutes</translation>
    </message>
    <message>
        <source>Pendule : 3 minutes + 2 secondes par coup</source>
        <translation>Clock: 3 minutes + 2 seconds a move</translation>
    </message>
    <message>
        <source>Ordinateur</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Vous</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Votre temps est écoulé : vous avez perdu :-(</source>
        <translation>Your time is up: you lost :-(</translation>
    </message>
    <message>
        <source>Le temps de l&apos;ordinateur est écoulé : vous avez gagné !!!</source>
        <translation>The computer&apos;s time is up: you won!!!</translation>
    </message>
    <message>
        <source>Votre coup : </source>
        <translation>Your move: </translation>
    </message>
    <message>
        <source>n&apos;est pas un coup : tapez ses cases, par exemple 32-28 ou 28x19.</source>
        <translation>is not a move: type its squares, for example 32-28 or 28x19.</translation>
    </message>
    <message>
        <source>Vous jouez </source>
        <translation>You play </translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue </source>
        <translation>The computer plays </translation>
    </message>
    <message>
        <source>Damier</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Les flèches choisissent une case, Espace ou Entrée prend la pièce et la pose ; un coup peut aussi être tapé, 32-28 ou 28x19, puis Entrée.</source>
        <translation>The arrow keys choose a square, Space or Enter picks up the piece and puts it down; a move can also be typed, 32-28 or 28x19, then Enter.</translation>
    </message>
    <message>
        <source>vide</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>pion blanc</source>
        <translation>white man</translation>
    </message>
    <message>
        <source>pion noir</source>
        <translation>black man</translation>
    </message>
    <message>
        <source>dame blanche</source>
        <translation>white king</translation>
    </message>
    <message>
        <source>dame noire</source>
        <translation>black king</translation>
    </message>
    <message>
        <source>pièce en main</source>
        <translation>piece in hand</translation>
    </message>
    <message>
        <source>coup possible</source>
        <translation>possible move</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>L&apos;ordinateur réfléchit</source>
        <translation>The computer is thinking</translation>
    </message>
    <message>
        <source>Pion blanc</source>
        <translation>White man</translation>
    </message>
    <message>
        <source>Dame blanche</source>
        <translation>White king</translation>
    </message>
    <message>
        <source>Pion noir</source>
        <translation>Black man</translation>
    </message>
    <message>
        <source>Dame noire</source>
        <translation>Black king</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Trait aux Blancs</source>
        <translation>White to move</translation>
    </message>
    <message>
        <source>Trait aux Noirs</source>
        <translation>Black to move</translation>
    </message>
    <message>
        <source>Copier la FEN</source>
        <translation>Copy the FEN</translation>
    </message>
    <message>
        <source>Position de départ</source>
        <translation>Starting position</translation>
    </message>
    <message>
        <source>Vider le damier</source>
        <translation>Clear the board</translation>
    </message>
    <message>
        <source>Jouer cette position</source>
        <translation>Play this position</translation>
    </message>
    <message>
        <source>Analyser cette position</source>
        <translation>Analyse this position</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Analyse de la partie</source>
        <translation>Game analysis</translation>
    </message>
    <message>
        <source>L&apos;ordinateur revoit la position %1 sur %2</source>
        <translation>The computer is reviewing position %1 of %2</translation>
    </message>
    <message>
        <source>Le score après chaque coup</source>
        <translation>The score after each move</translation>
    </message>
    <message>
        <source>Pendule : %1</source>
        <translation>Clock: %1</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>the decimal separator of a score, as in +0,3</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Le texte est vide : ni position FEN ni partie PDN.</source>
        <translation>The text is empty: neither a FEN position nor a PDN game.</translation>
    </message>
    <message>
        <source>Ce texte ne contient aucune partie : ni étiquette ni coup.</source>
        <translation>This text holds no game: neither a tag nor a move.</translation>
    </message>
    <message>
        <source>%1 « %2 » :
%3</source>
        <translation>%1 “%2”:
%3</translation>
    </message>
    <message>
        <source>Dossier introuvable</source>
        <translation>Folder not found</translation>
    </message>
    <message>
        <source>Fichier introuvable</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Accès au fichier refusé</source>
        <translation>Access to the file denied</translation>
    </message>
    <message>
        <source>Disque plein</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier</source>
        <translation>This is not a file</translation>
    </message>
    <message>
        <source>Le fichier est vide</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>Ce fichier est bien trop grand pour être une partie</source>
        <translation>This file is far too large to be a game</translation>
    </message>
    <message>
        <source>Partie %1 : %2</source>
        <translation>Game %1: %2</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un coup permis dans cette position.</source>
        <translation>%1 is not a legal move in this position.</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <source>%1 ne dit pas quelles pièces prendre : écrivez %2.</source>
        <translation>%1 does not say which pieces to take: write %2.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un coup : on écrit 32-28 pour un déplacement, 28x19 pour une prise.</source>
        <translation>%1 is not a move: write 32-28 for a move, 28x19 for a capture.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 : les prises de ce texte demandent trop de calcul (%2 étapes au plus) ; la lecture s&apos;arrête là.</source>
        <translation>%1: the captures of this text take too much computing (%2 steps at most); reading stops there.</translation>
    </message>
    <message>
        <source>des Blancs</source>
        <translation>by White</translation>
    </message>
    <message>
        <source>des Noirs</source>
        <translation>by Black</translation>
    </message>
    <message>
        <source>Coup %1 %2 : %3</source>
        <translation>Move %1 %2: %3</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>la case %1 n&apos;existe pas (de 1 à 50).</source>
        <translation>square %1 does not exist (1 to 50).</translation>
    </message>
    <message>
        <source>le pion de la case %1 est déjà sur la rangée où il devient dame.</source>
        <translation>the man on square %1 is already on the row where it is crowned.</translation>
    </message>
    <message>
        <source>%1 octets</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1,%2 Mo</source>
        <extracomment>a size in megabytes to the tenth, as in 4,5 Mo</extracomment>
        <translation>%1.%2 MB</translation>
    </message>
    <message>
        <source>&#xa0;</source>
        <extracomment>the separator between groups of three digits, a no-break space as in 100 000</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>l&apos;octet %1 n&apos;a pas sa place dans un texte ; ce n&apos;est pas du PDN.</source>
        <translation>byte %1 has no place in a text: this is not PDN.</translation>
    </message>
    <message>
        <source>FEN, pièces blanches : %1</source>
        <translation>FEN, white pieces: %1</translation>
    </message>
    <message>
        <source>FEN, pièces noires : %1</source>
        <translation>FEN, black pieces: %1</translation>
    </message>
    <message>
        <source>%1 pièces, %2 au plus.</source>
        <translation>%1 pieces, %2 at most.</translation>
    </message>
    <message>
        <source>%1 n&apos;est ni une case ni une suite de cases comme 31-35.</source>
        <translation>%1 is neither a square nor a range of squares such as 31-35.</translation>
    </message>
    <message>
        <source>la suite %1 va à rebours.</source>
        <translation>the range %1 runs backwards.</translation>
    </message>
    <message>
        <source>la case %1 est donnée deux fois.</source>
        <translation>square %1 is given twice.</translation>
    </message>
    <message>
        <source>FEN : il faut trois champs séparés par « : », le trait, les blancs et les noirs, pas %1.</source>
        <translation>FEN: it needs three fields separated by “:”, the side to move, White and Black, not %1.</translation>
    </message>
    <message>
        <source>FEN : le trait doit être W ou B, pas %1.</source>
        <translation>FEN: the side to move must be W or B, not %1.</translation>
    </message>
    <message>
        <source>FEN : le champ %1 ne commence ni par W ni par B.</source>
        <translation>FEN: the field %1 starts with neither W nor B.</translation>
    </message>
    <message>
        <source>FEN : les pièces blanches sont données deux fois.</source>
        <translation>FEN: the white pieces are given twice.</translation>
    </message>
    <message>
        <source>FEN : les pièces noires sont données deux fois.</source>
        <translation>FEN: the black pieces are given twice.</translation>
    </message>
    <message>
        <source>« ) » ferme une variante qui n&apos;a pas été ouverte.</source>
        <translation>“)” closes a variation that was never opened.</translation>
    </message>
    <message>
        <source>une étiquette s&apos;écrit [Nom &quot;valeur&quot;].</source>
        <translation>a tag is written [Name &quot;value&quot;].</translation>
    </message>
    <message>
        <source>la valeur de l&apos;étiquette %1 n&apos;est pas fermée.</source>
        <translation>the value of tag %1 is not closed.</translation>
    </message>
    <message>
        <source>l&apos;étiquette %1 n&apos;est pas fermée par « ] ».</source>
        <translation>tag %1 is not closed by “]”.</translation>
    </message>
    <message>
        <source>le commentaire « { » n&apos;est jamais fermé.</source>
        <translation>the comment “{” is never closed.</translation>
    </message>
    <message>
        <source>la variante « ( » n&apos;est jamais fermée.</source>
        <translation>the variation “(” is never closed.</translation>
    </message>
    <message>
        <source>le texte a plus de %1 parties : un recueil de parties en tient bien moins.</source>
        <translation>the text holds more than %1 games: a collection of games holds far fewer.</translation>
    </message>
    <message>
        <source>Le fichier fait %1 (%2) : des parties PDN en font bien moins (%3 Mo au plus, soit %4).</source>
        <translation>The file is %1 (%2): PDN games take far less (%3 MB at most, that is %4).</translation>
    </message>
    <message>
        <source>Le texte fait %1 (%2) : des parties PDN en font bien moins (%3 Mo au plus, soit %4).</source>
        <translation>The text is %1 (%2): PDN games take far less (%3 MB at most, that is %4).</translation>
    </message>
    <message>
        <source>Étiquette %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Étiquette GameType : %1 n&apos;est pas le jeu de dames international (20).</source>
        <translation>Tag GameType: %1 is not international draughts (20).</translation>
    </message>
    <message>
        <source>Étiquette %1 : %2 ne nomme pas des règles du jeu (officielles ou classiques).</source>
        <translation>Tag %1: %2 names no rules of the game (officielles or classiques).</translation>
    </message>
    <message>
        <source>La partie a plus de %1 coups : une partie jouée en a bien moins.</source>
        <translation>The game has more than %1 moves: a game actually played has far fewer.</translation>
    </message>
    <message>
        <source>Étiquette Result : %1 n&apos;est pas un résultat (2-0, 1-1, 0-2, 0-0 ou *).</source>
        <translation>Tag Result: %1 is not a result (2-0, 1-1, 0-2, 0-0 or *).</translation>
    </message>
    <message>
        <source>Ligne %1 : %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Erreur E/S %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>Partie incomplète : le fichier n&apos;a que %1 lignes sur %2</source>
        <translation>Incomplete game: the file has only %1 of its %2 lines</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une valeur entière correcte</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>la case %1 ne peut pas contenir le code %2</source>
        <translation>square %1 cannot hold the code %2</translation>
    </message>
    <message>
        <source>un tas de pièces prises ne peut pas compter %1 pièces (20 au plus)</source>
        <translation>a pile of captured pieces cannot hold %1 pieces (20 at most)</translation>
    </message>
    <message>
        <source>le niveau %1 n&apos;existe pas (1, 2, 3 ou 4)</source>
        <translation>level %1 does not exist (1, 2, 3 or 4)</translation>
    </message>
    <message>
        <source>Le fichier des réglages « %1 » n&apos;est pas un fichier ordinaire : le jeu le laisse tel quel et prend ses réglages par défaut, qui ne seront pas enregistrés.</source>
        <translation>The settings file “%1” is not a regular file: the game leaves it as it is and uses its default settings, which will not be saved.</translation>
    </message>
    <message>
        <source>%1 ne prend rien : la prise est obligatoire.</source>
        <translation>%1 takes nothing: capturing is compulsory.</translation>
    </message>
    <message>
        <source>À propos de Quadrelle</source>
        <translation>About Quadrelle</translation>
    </message>
    <message>
        <source>Expert : %1</source>
        <translation>Expert: %1</translation>
    </message>
    <message>
        <source>Le temps de chaque camp pour la partie, et ce qui s&apos;ajoute à chaque coup, à votre choix</source>
        <translation>Each side&apos;s time for the game, and what is added after each move, as you choose</translation>
    </message>
    <message>
        <source>Autre cadence...</source>
        <translation>Other time control...</translation>
    </message>
    <message>
        <source>La pendule choisie partira avec la prochaine partie.</source>
        <translation>The clock chosen will start with the next game.</translation>
    </message>
    <message>
        <source>Partie contre l&apos;ordinateur</source>
        <translation>Game against the computer</translation>
    </message>
    <message>
        <source>Quadrelle niveau %1</source>
        <translation>Quadrelle level %1</translation>
    </message>
    <message>
        <source>Autre cadence</source>
        <translation>Other time control</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Temps de chaque camp (h:mm:ss) :</source>
        <translation>Each side&apos;s time (h:mm:ss):</translation>
    </message>
    <message>
        <source>Ajouté à chaque coup :</source>
        <translation>Added after each move:</translation>
    </message>
    <message>
        <source>Quadrelle expert (%1)</source>
        <extracomment>the expert&apos;s name in a game&apos;s PDN tags, with the name of its step</extracomment>
        <translation>Quadrelle expert (%1)</translation>
    </message>
    <message>
        <source>, précision %1 %</source>
        <translation>, accuracy %1%</translation>
    </message>
    <message>
        <source>une variante « ( » ne suit aucun coup.</source>
        <translation>a variation “(” follows no move.</translation>
    </message>
    <message>
        <source>les variantes s&apos;emboîtent plus de %1 fois : une partie annotée en a bien moins.</source>
        <translation>variations are nested more than %1 deep: an annotated game has far fewer.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un numéro de coup (de 1 à %2).</source>
        <translation>%1 is not a move number (1 to %2).</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas une annotation numérique ($0 à $%2).</source>
        <translation>%1 is not a numeric annotation ($0 to $%2).</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas une annotation : !, ?, !!, ??, !? ou ?!.</source>
        <translation>%1 is not an annotation: !, ?, !!, ??, !? or ?!.</translation>
    </message>
    <message>
        <source>l&apos;annotation %1 ne suit aucun coup.</source>
        <translation>the annotation %1 follows no move.</translation>
    </message>
    <message>
        <source>le résultat %1 est dans une variante.</source>
        <translation>the result %1 is inside a variation.</translation>
    </message>
    <message>
        <source>Le journal des parties n&apos;a pas pu être écrit</source>
        <translation>The journal of games could not be written</translation>
    </message>
    <message>
        <source>Le fichier est trop grand pour le journal.</source>
        <translation>The file is too large for the journal.</translation>
    </message>
    <message>
        <source>%1, partie %2</source>
        <translation>%1, game %2</translation>
    </message>
    <message>
        <source>Nulle</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Gagnée</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Perdue</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>En cours</source>
        <translation>Unfinished</translation>
    </message>
    <message>
        <source>La partie n&apos;est plus dans le journal.</source>
        <translation>The game is no longer in the journal.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer cette partie du journal ?</source>
        <translation>Do you want to delete this game from the journal?</translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être supprimée du journal</source>
        <translation>The game could not be deleted from the journal</translation>
    </message>
    <message>
        <source>Cette partie du journal ne peut pas être rejouée :</source>
        <translation>This game of the journal cannot be replayed:</translation>
    </message>
    <message>
        <source>&amp;Mes parties...</source>
        <translation>&amp;My games...</translation>
    </message>
    <message>
        <source>Toutes les parties que vous avez jouées, à revoir</source>
        <translation>Every game you have played, to review</translation>
    </message>
    <message>
        <source>&amp;Analyser la partie</source>
        <translation>&amp;Analyse the game</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Adversaire</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Coups</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Revue</source>
        <translation>Reviewed</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Ces parties du journal n&apos;ont pas pu être lues, leurs fichiers sont gardés tels quels :</source>
        <translation>These games of the journal could not be read; their files are kept as they are:</translation>
    </message>
    <message>
        <source>Mes parties</source>
        <translation>My games</translation>
    </message>
    <message>
        <source>Chercher (date, adversaire, couleur, résultat)</source>
        <translation>Search (date, opponent, colour, result)</translation>
    </message>
    <message>
        <source>Chercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>&amp;Revoir</source>
        <translation>&amp;Review</translation>
    </message>
    <message>
        <source>&amp;Continuer la partie</source>
        <translation>&amp;Continue the game</translation>
    </message>
    <message>
        <source>&amp;Exporter...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Profondeur 20</source>
        <translation>Depth 20</translation>
    </message>
    <message>
        <source>Profondeur 30</source>
        <translation>Depth 30</translation>
    </message>
    <message>
        <source>10 secondes</source>
        <translation>10 seconds</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>Sans limite</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>L&apos;analyse s&apos;arrête, puis repart de la position montrée</source>
        <translation>The analysis stops, then starts again from the position shown</translation>
    </message>
    <message>
        <source>Limite de l&apos;analyse</source>
        <translation>Analysis limit</translation>
    </message>
    <message>
        <source>Où l&apos;analyse s&apos;arrête d&apos;elle-même</source>
        <translation>Where the analysis stops by itself</translation>
    </message>
    <message>
        <source>Lignes de l&apos;analyse</source>
        <translation>Analysis lines</translation>
    </message>
    <message>
        <source>Les meilleurs coups que l&apos;analyse montre, chacun avec sa note et sa suite</source>
        <translation>The best moves the analysis shows, each with its score and its line</translation>
    </message>
    <message>
        <source>Processeurs</source>
        <translation>Processors</translation>
    </message>
    <message>
        <source>Les fils de calcul de l&apos;expert et de l&apos;analyse</source>
        <translation>The threads of the expert&apos;s and the analysis&apos;s searches</translation>
    </message>
    <message>
        <source>Suspendre l&apos;analyse</source>
        <translation>Pause the analysis</translation>
    </message>
    <message>
        <source>Reprendre l&apos;analyse</source>
        <translation>Resume the analysis</translation>
    </message>
    <message>
        <source>Analyse suspendue : F6 la reprend.</source>
        <translation>Analysis paused: F6 resumes it.</translation>
    </message>
    <message>
        <source>L&apos;analyse reprend.</source>
        <translation>The analysis resumes.</translation>
    </message>
    <message>
        <source>Analyse arrêtée à sa limite (Options, Limite de l&apos;analyse).</source>
        <translation>Analysis stopped at its limit (Options, Analysis limit).</translation>
    </message>
    <message>
        <source>FEN de la position</source>
        <translation>The position&apos;s FEN</translation>
    </message>
    <message>
        <source>Tapez une FEN puis Entrée pour poser sa position</source>
        <translation>Type a FEN then Enter to set its position</translation>
    </message>
</context>
</TS>
