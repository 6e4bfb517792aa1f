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
        <source>Difficulté = expert</source>
        <translation>Difficulty = expert</translation>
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
        <translation>Partie1</translation>
    </message>
    <message>
        <source>Sélectionnez un fichier avec extension .DAM (ex : Partie1.dam).</source>
        <translation>Select a file with the .DAM extension (e.g. Partie1.dam).</translation>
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
        <translation>partie.pdn</translation>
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
</context>
</TS>
