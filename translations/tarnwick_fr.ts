<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BitCursor</name>
    <message>
        <source>set</source>
        <translation>à 1</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>à 0</translation>
    </message>
</context>
<context>
    <name>BitField</name>
    <message>
        <source>-%1 to %2</source>
        <translation>-%1 à %2</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 à %1</translation>
    </message>
    <message>
        <source>Too wide for %1 bit: %2</source>
        <translation>Trop large pour %1 bit : %2</translation>
    </message>
    <message>
        <source>Too wide for %1 bits: %2</source>
        <translation>Trop large pour %1 bits : %2</translation>
    </message>
</context>
<context>
    <name>CExpression</name>
    <message>
        <source>signed overflow: %1 does not fit in %2</source>
        <translation>dépassement signé : %1 ne tient pas dans %2</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>division par zéro</translation>
    </message>
    <message>
        <source>remainder by zero</source>
        <translation>reste d&apos;une division par zéro</translation>
    </message>
    <message>
        <source>shift by a negative count (%1)</source>
        <translation>décalage d&apos;un nombre négatif (%1)</translation>
    </message>
    <message>
        <source>shift by %1, not less than the %2 bits of %3</source>
        <translation>décalage de %1, pas moins que les %2 bits de %3</translation>
    </message>
    <message>
        <source>left shift of a negative value (%1)</source>
        <translation>décalage à gauche d&apos;une valeur négative (%1)</translation>
    </message>
    <message>
        <source>bits above 31 lost from %1</source>
        <translation>bits au-delà du bit 31 perdus, valeur entière %1</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>plus long que %1 caractères</translation>
    </message>
    <message>
        <source>no expression to read</source>
        <translation>aucune expression à lire</translation>
    </message>
    <message>
        <source>%1 after a complete expression</source>
        <translation>%1 après une expression complète</translation>
    </message>
    <message>
        <source>%1 is not part of a C expression</source>
        <translation>%1 ne fait pas partie d&apos;une expression C</translation>
    </message>
    <message>
        <source>the end of the text</source>
        <translation>la fin du texte</translation>
    </message>
    <message>
        <source>expected %1 before %2</source>
        <translation>%1 attendu avant %2</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>imbriqué sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>%1 is not an integer type</source>
        <translation>%1 n&apos;est pas un type entier</translation>
    </message>
    <message>
        <source>unknown name %1</source>
        <translation>nom inconnu %1</translation>
    </message>
    <message>
        <source>expected a value before %1</source>
        <translation>valeur attendue avant %1</translation>
    </message>
    <message>
        <source>%1 is not an integer constant</source>
        <translation>%1 n&apos;est pas une constante entière</translation>
    </message>
    <message>
        <source>%1 is too large for any integer type</source>
        <translation>%1 est trop grand pour tout type entier</translation>
    </message>
    <message>
        <source>%1 is not a valid character constant</source>
        <translation>%1 n&apos;est pas une constante caractère valide</translation>
    </message>
    <message>
        <source>%1 holds more than one character</source>
        <translation>%1 contient plus d&apos;un caractère</translation>
    </message>
</context>
<context>
    <name>BitOpsRoom</name>
    <message>
        <source>Rotate X Left by One</source>
        <translation>Rotation de X d&apos;un bit à gauche</translation>
    </message>
    <message>
        <source>Rotate X Right by One</source>
        <translation>Rotation de X d&apos;un bit à droite</translation>
    </message>
    <message>
        <source>Rotate Y Left by X</source>
        <translation>Rotation de Y de X bits à gauche</translation>
    </message>
    <message>
        <source>Rotate Y Right by X</source>
        <translation>Rotation de Y de X bits à droite</translation>
    </message>
    <message>
        <source>Count the Ones of X</source>
        <translation>Compter les uns de X</translation>
    </message>
    <message>
        <source>Reverse the Bits of X</source>
        <translation>Inverser l&apos;ordre des bits de X</translation>
    </message>
    <message>
        <source>Swap the Bytes of X</source>
        <translation>Permuter les octets de X</translation>
    </message>
    <message>
        <source>X Ones at the Right End</source>
        <translation>X uns à l&apos;extrémité droite</translation>
    </message>
    <message>
        <source>X Ones at the Left End</source>
        <translation>X uns à l&apos;extrémité gauche</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <translation>Ctrl+Gauche</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Ctrl+Droite</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Left</source>
        <translation>Ctrl+Maj+Gauche</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Right</source>
        <translation>Ctrl+Maj+Droite</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Ctrl+Shift+M</source>
        <translation>Ctrl+Maj+M</translation>
    </message>
</context>
<context>
    <name>CalcState</name>
    <message>
        <source>Can not divide by zero!</source>
        <translation>Division par zéro impossible !</translation>
    </message>
    <message>
        <source>Tarnwick Error</source>
        <translation>Erreur de Tarnwick</translation>
    </message>
    <message>
        <source>A mask is 0 to 32 bits wide!</source>
        <translation>Un masque a une largeur de 0 à 32 bits !</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>start value %1 %2</source>
        <translation>valeur de départ %1 %2</translation>
    </message>
</context>
<context>
    <name>CopyAllRoom</name>
    <message>
        <source>Copy All</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Copied every notation</source>
        <translation>Toutes les notations copiées</translation>
    </message>
</context>
<context>
    <name>CopyNotations</name>
    <message>
        <source>(C-Style)</source>
        <translation>(style C)</translation>
    </message>
    <message>
        <source>(Intel ASM)</source>
        <translation>(ASM Intel)</translation>
    </message>
    <message>
        <source>(Motorola  ASM)</source>
        <translation>(ASM Motorola)</translation>
    </message>
    <message>
        <source>(Basic)</source>
        <translation>(Basic)</translation>
    </message>
    <message>
        <source>(Pure Number)</source>
        <translation>(nombre seul)</translation>
    </message>
    <message>
        <source>(Grouped)</source>
        <translation>(groupé)</translation>
    </message>
    <message>
        <source>(G/M/K)</source>
        <translation>(G/M/K)</translation>
    </message>
    <message>
        <source>(IP Address)</source>
        <translation>(adresse IP)</translation>
    </message>
    <message>
        <source>(File Permission)</source>
        <translation>(droits de fichier)</translation>
    </message>
    <message>
        <source>Copy As %1</source>
        <translation>Copier en %1</translation>
    </message>
    <message>
        <source>Copy As %1 %2</source>
        <translation>Copier en %1 %2</translation>
    </message>
</context>
<context>
    <name>CursorRoom</name>
    <message>
        <source>No bit cells shown</source>
        <translation>Aucune case de bit affichée</translation>
    </message>
    <message>
        <source>Typing into X</source>
        <translation>Saisie dans X</translation>
    </message>
</context>
<context>
    <name>ExpressionPasteRoom</name>
    <message>
        <source>Paste Expression</source>
        <translation>Coller une expression</translation>
    </message>
    <message>
        <source>paste expression</source>
        <translation>coller l&apos;expression</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refusée : %1</translation>
    </message>
    <message>
        <source>Expression refused: %1</source>
        <translation>Expression refusée : %1</translation>
    </message>
</context>
<context>
    <name>FieldNumbering</name>
    <message>
        <source>bit %1</source>
        <translation>bit %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>half %1 bit %2</source>
        <translation>moitié %1 bit %2</translation>
    </message>
    <message>
        <source>byte %1 bit %2</source>
        <translation>octet %1 bit %2</translation>
    </message>
    <message>
        <source>half %1 bits %2 to %3</source>
        <translation>moitié %1 bits %2 à %3</translation>
    </message>
    <message>
        <source>byte %1 bits %2 to %3</source>
        <translation>octet %1 bits %2 à %3</translation>
    </message>
    <message>
        <source>half %1 bit %2 to half %3 bit %4</source>
        <translation>moitié %1 bit %2 à moitié %3 bit %4</translation>
    </message>
    <message>
        <source>byte %1 bit %2 to byte %3 bit %4</source>
        <translation>octet %1 bit %2 à octet %3 bit %4</translation>
    </message>
    <message>
        <source>No field: type its bits as %1</source>
        <translation>Aucun champ : tapez ses bits comme %1</translation>
    </message>
    <message>
        <source>Not a field: type its bits as %1</source>
        <translation>Champ non valide : tapez ses bits comme %1</translation>
    </message>
    <message>
        <source>Not a field: the numbering %1 has no groups; type its bits as %2</source>
        <translation>Champ non valide : la numérotation %1 n&apos;a pas de groupes ; tapez ses bits comme %2</translation>
    </message>
    <message>
        <source>No bit %1 in the numbering %2</source>
        <translation>Pas de bit %1 dans la numérotation %2</translation>
    </message>
</context>
<context>
    <name>FloatFields</name>
    <message>
        <source>zero</source>
        <translation>zéro</translation>
    </message>
    <message>
        <source>subnormal</source>
        <translation>sous-normal</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>infini</translation>
    </message>
    <message>
        <source>quiet NaN</source>
        <translation>NaN silencieux</translation>
    </message>
    <message>
        <source>signalling NaN</source>
        <translation>NaN signalant</translation>
    </message>
    <message>
        <source>%1, payload %2</source>
        <translation>%1, charge utile %2</translation>
    </message>
    <message>
        <source>sign %1, exponent %2, fraction %3</source>
        <translation>signe %1, exp. %2, mantisse %3</translation>
    </message>
    <message>
        <source>Too large for a float</source>
        <translation>Trop grand pour un float</translation>
    </message>
    <message>
        <source>Too small for a float: it would read as 0</source>
        <translation>Trop petit pour un float : il serait lu comme 0</translation>
    </message>
    <message>
        <source>No float: type a number such as 1.5, inf or nan</source>
        <translation>Aucun float : tapez un nombre comme 1.5, inf ou nan</translation>
    </message>
    <message>
        <source>Not a float: type a number such as 1.5, inf or nan</source>
        <translation>Float non valide : tapez un nombre comme 1.5, inf ou nan</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>0 to 7</source>
        <translation>0 à 7</translation>
    </message>
    <message>
        <source>0 to 9, A to F</source>
        <translation>0 à 9, A à F</translation>
    </message>
    <message>
        <source>every printable character</source>
        <translation>tout caractère imprimable</translation>
    </message>
    <message>
        <source>0 to 9 and .</source>
        <translation>0 à 9 et .</translation>
    </message>
    <message>
        <source>0 to 9</source>
        <translation>0 à 9</translation>
    </message>
    <message>
        <source>Keyboard input in ASCII: every printable character is a digit, the operators too. Choose another base (Tab, Ctrl+D) to type + - * / and the others.</source>
        <translation>Saisie au clavier en ASCII : tout caractère imprimable est un chiffre, les opérateurs aussi. Choisissez une autre base (Tab, Ctrl+D) pour taper + - * / et les autres.</translation>
    </message>
    <message>
        <source>binary</source>
        <translation>binaire</translation>
    </message>
    <message>
        <source>octal</source>
        <translation>octal</translation>
    </message>
    <message>
        <source>hexadecimal</source>
        <translation>hexadécimal</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>adresse IP</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>décimal</translation>
    </message>
    <message>
        <source>, signed</source>
        <translation>, signé</translation>
    </message>
    <message>
        <source>, unsigned</source>
        <translation>, non signé</translation>
    </message>
    <message>
        <source>anything else</source>
        <translation>tout le reste</translation>
    </message>
    <message>
        <source>literals of every base and suffix</source>
        <translation>littéraux de toute base et tout suffixe</translation>
    </message>
    <message>
        <source>digits parted by &apos;</source>
        <translation>chiffres séparés par &apos;</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>caractères</translation>
    </message>
    <message>
        <source>every operator of C, and ?:</source>
        <translation>tous les opérateurs du C, et ?:</translation>
    </message>
    <message>
        <source>casts to the integer types</source>
        <translation>conversions vers les types entiers</translation>
    </message>
    <message>
        <source>values beyond 32 bits</source>
        <translation>valeurs au-delà de 32 bits</translation>
    </message>
    <message>
        <source>what C leaves undefined</source>
        <translation>ce que le C laisse indéfini</translation>
    </message>
    <message>
        <source>names</source>
        <translation>noms</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refusée : %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tarnwick Keys</source>
        <translation>Touches de Tarnwick</translation>
    </message>
    <message>
        <source>Filter: type a word, such as copy</source>
        <translation>Filtre : tapez un mot, par exemple copier</translation>
    </message>
    <message>
        <source>Filter keys and notations</source>
        <translation>Filtrer les touches et les notations</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Touches</translation>
    </message>
    <message>
        <source>&amp;Notations</source>
        <translation>&amp;Notations</translation>
    </message>
    <message>
        <source>&amp;About Tarnwick</source>
        <translation>À &amp;propos de Tarnwick</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Reads as</source>
        <translation>Lu comme</translation>
    </message>
    <message>
        <source>Notations</source>
        <translation>Notations</translation>
    </message>
    <message>
        <source>Prefixes and suffixes</source>
        <translation>Préfixes et suffixes</translation>
    </message>
    <message>
        <source>A value on the command line, and tarnwick-conv, read these notations. A paste reads the digits of the view it goes into and passes over the rest, so 0x1F pasted into Hexadecimal is 1F.</source>
        <translation>Une valeur sur la ligne de commande, et tarnwick-conv, lisent ces notations. Un collage lit les chiffres de la vue qui le reçoit et ignore le reste : 0x1F collé dans Hexadécimal donne 1F.</translation>
    </message>
    <message>
        <source>More in &quot;man tarnwick&quot; and &quot;man tarnwick-conv&quot;, and in the output of &quot;tarnwick-conv --help&quot;.</source>
        <translation>Plus de détails dans « man tarnwick » et « man tarnwick-conv », et dans la sortie de « tarnwick-conv --help ».</translation>
    </message>
    <message>
        <source>More in the output of &quot;tarnwick-conv --help&quot;, run in a command prompt in the folder of tarnwick.exe.</source>
        <translation>Plus de détails dans la sortie de « tarnwick-conv --help », lancé dans une invite de commandes depuis le dossier de tarnwick.exe.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tarnwick %1&lt;/h3&gt;&lt;p&gt;A programmer&apos;s calculator for 32-bit integers.&lt;/p&gt;&lt;p&gt;Copyright 2026 Pellamere. All rights reserved. Tarnwick may be installed and used free of charge; it may not be redistributed in modified form without the author&apos;s permission. It uses the Qt libraries under the GNU LGPL version 3.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tarnwick %1&lt;/h3&gt;&lt;p&gt;Une calculatrice de programmeur pour les entiers de 32 bits.&lt;/p&gt;&lt;p&gt;Copyright 2026 Pellamere. Tous droits réservés. Tarnwick peut être installé et utilisé gratuitement ; il ne peut être redistribué sous une forme modifiée sans la permission de l&apos;auteur. Il utilise les bibliothèques Qt sous la licence GNU LGPL version 3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <translation>Fichier de réglages :</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Fichier de réglages</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <source>C expressions: Paste Expression (F9), tarnwick-conv --expr</source>
        <translation>Expressions C : Coller une expression (F9), tarnwick-conv --expr</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>digits of the keyboard base</source>
        <translation>chiffres de la base du clavier</translation>
    </message>
    <message>
        <source>enter into X</source>
        <translation>saisie dans X</translation>
    </message>
    <message>
        <source>+ - * / %</source>
        <translation>+ - * / %</translation>
    </message>
    <message>
        <source>add, subtract, multiply, divide, modulo (Y op X)</source>
        <translation>additionner, soustraire, multiplier, diviser, modulo (Y op X)</translation>
    </message>
    <message>
        <source>&amp; | ^ &lt; &gt;</source>
        <translation>&amp; | ^ &lt; &gt;</translation>
    </message>
    <message>
        <source>and, or, xor, shift Y left / right by X</source>
        <translation>AND, OR, XOR, décaler Y à gauche / à droite de X</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>invert X</source>
        <translation>inverser X</translation>
    </message>
    <message>
        <source>Enter, Escape, Backspace</source>
        <translation>Entrée, Échap, Retour arrière</translation>
    </message>
    <message>
        <source>ENTER, clear X, delete the last digit</source>
        <translation>ENTER, effacer X, supprimer le dernier chiffre</translation>
    </message>
    <message>
        <source>Left / Right</source>
        <translation>Gauche / Droite</translation>
    </message>
    <message>
        <source>shift X left / right by one</source>
        <translation>décaler X d&apos;un bit à gauche / à droite</translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation>Haut / Bas</translation>
    </message>
    <message>
        <source>roll the stack up / down</source>
        <translation>faire tourner la pile vers le haut / le bas</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <translation>Ctrl+Retour arrière</translation>
    </message>
    <message>
        <source>clear all registers</source>
        <translation>effacer tous les registres</translation>
    </message>
    <message>
        <source>Ctrl+B / O / D / H / A / I</source>
        <translation>Ctrl+B / O / D / H / A / I</translation>
    </message>
    <message>
        <source>keyboard base binary, octal, decimal, hexadecimal, ASCII, IP</source>
        <translation>base du clavier binaire, octale, décimale, hexadécimale, ASCII, IP</translation>
    </message>
    <message>
        <source>Tab; Shift+Tab or Ctrl+Tab</source>
        <translation>Tab ; Maj+Tab ou Ctrl+Tab</translation>
    </message>
    <message>
        <source>next / previous keyboard base</source>
        <translation>base du clavier suivante / précédente</translation>
    </message>
    <message>
        <source>Ctrl+C or Ctrl+X, Ctrl+V</source>
        <translation>Ctrl+C ou Ctrl+X, Ctrl+V</translation>
    </message>
    <message>
        <source>copy X / paste into X in the keyboard base</source>
        <translation>copier X / coller dans X, dans la base du clavier</translation>
    </message>
    <message>
        <source>Ctrl+R, Ctrl+S, Ctrl+T</source>
        <translation>Ctrl+R, Ctrl+S, Ctrl+T</translation>
    </message>
    <message>
        <source>toggle &quot;Hex View&quot;, &quot;Signed&quot;, &quot;Stay On Top&quot;</source>
        <translation>basculer « Vue hex », « Signé », « Au-dessus »</translation>
    </message>
    <message>
        <source>Ctrl+minus</source>
        <translation>Ctrl+moins</translation>
    </message>
    <message>
        <source>change the sign of X</source>
        <translation>changer le signe de X</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>undo the last change of the registers</source>
        <translation>annuler la dernière modification des registres</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z or Ctrl+Y</source>
        <translation>Ctrl+Maj+Z ou Ctrl+Y</translation>
    </message>
    <message>
        <source>redo it</source>
        <translation>la rétablir</translation>
    </message>
    <message>
        <source>Menu or Shift+F10</source>
        <translation>Menu ou Maj+F10</translation>
    </message>
    <message>
        <source>popup menu of the keyboard base&apos;s view (copy, paste)</source>
        <translation>menu contextuel de la vue de la base du clavier (copier, coller)</translation>
    </message>
    <message>
        <source>Ctrl+Menu or Ctrl+Shift+F10</source>
        <translation>Ctrl+Menu ou Ctrl+Maj+F10</translation>
    </message>
    <message>
        <source>bit numbering menu</source>
        <translation>menu de numérotation des bits</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>show or hide the inspector</source>
        <translation>afficher ou masquer l&apos;inspecteur</translation>
    </message>
    <message>
        <source>F6; Shift+F6</source>
        <translation>F6 ; Maj+F6</translation>
    </message>
    <message>
        <source>into the inspector, at its first line / its last button (and back to X)</source>
        <translation>dans l&apos;inspecteur, sur sa première ligne / son dernier bouton (et retour à X)</translation>
    </message>
    <message>
        <source>Ctrl+F; Ctrl+L</source>
        <translation>Ctrl+F ; Ctrl+L</translation>
    </message>
    <message>
        <source>into its Float entry; into its Field bounds</source>
        <translation>dans sa saisie Float ; dans les bornes de son champ</translation>
    </message>
    <message>
        <source>Ctrl+G; Ctrl+P</source>
        <translation>Ctrl+G ; Ctrl+P</translation>
    </message>
    <message>
        <source>extract the field into X; deposit X into the field of Y</source>
        <translation>extraire le champ dans X ; insérer X dans le champ de Y</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>show or hide the tape, the record of every step</source>
        <translation>afficher ou masquer le journal, la trace de chaque étape</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>into the tape (Enter picks a line up into X, Escape or F8 back to X)</source>
        <translation>dans le journal (Entrée reprend une ligne dans X, Échap ou F8 retour à X)</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>keyboard cursor on the bit cells (F7, Enter or Escape: back to X)</source>
        <translation>curseur clavier sur les cases des bits (F7, Entrée ou Échap : retour à X)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>help: every key, the notations, About (F1 or Escape closes it)</source>
        <translation>aide : toutes les touches, les notations, À propos (F1 ou Échap la ferme)</translation>
    </message>
    <message>
        <source>Tab; Shift+Tab</source>
        <translation>Tab ; Maj+Tab</translation>
    </message>
    <message>
        <source>in the inspector: next / previous line or button</source>
        <translation>dans l&apos;inspecteur : ligne ou bouton suivant / précédent</translation>
    </message>
    <message>
        <source>in the inspector: previous / next line</source>
        <translation>dans l&apos;inspecteur : ligne précédente / suivante</translation>
    </message>
    <message>
        <source>Ctrl+C; Ctrl+Shift+C</source>
        <translation>Ctrl+C ; Ctrl+Maj+C</translation>
    </message>
    <message>
        <source>in the inspector: copy the line&apos;s value; the whole line</source>
        <translation>dans l&apos;inspecteur : copier la valeur de la ligne ; la ligne entière</translation>
    </message>
    <message>
        <source>Enter; Escape</source>
        <translation>Entrée ; Échap</translation>
    </message>
    <message>
        <source>in the inspector: enter what was typed; drop it (both back to X)</source>
        <translation>dans l&apos;inspecteur : valider la saisie ; l&apos;abandonner (retour à X dans les deux cas)</translation>
    </message>
    <message>
        <source>in the tape: previous / next line</source>
        <translation>dans le journal : ligne précédente / suivante</translation>
    </message>
    <message>
        <source>Enter or double click</source>
        <translation>Entrée ou double clic</translation>
    </message>
    <message>
        <source>in the tape: pick the line&apos;s result up into X</source>
        <translation>dans le journal : reprendre le résultat de la ligne dans X</translation>
    </message>
    <message>
        <source>in the tape: copy the line; the whole tape</source>
        <translation>dans le journal : copier la ligne ; le journal entier</translation>
    </message>
    <message>
        <source>in the tape: its menu (copy the result, clear, keep between runs)</source>
        <translation>dans le journal : son menu (copier le résultat, vider, garder d&apos;une session à l&apos;autre)</translation>
    </message>
    <message>
        <source>Escape or F8; Ctrl+K</source>
        <translation>Échap ou F8 ; Ctrl+K</translation>
    </message>
    <message>
        <source>in the tape: back to X; hide the tape</source>
        <translation>dans le journal : retour à X ; masquer le journal</translation>
    </message>
    <message>
        <source>cursor one cell left / right (on to the permission cells when octal shows)</source>
        <translation>curseur d&apos;une case à gauche / à droite (jusqu&apos;aux cases des droits quand l&apos;octal est affiché)</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Début / Fin</translation>
    </message>
    <message>
        <source>cursor to the first / last cell of its row</source>
        <translation>curseur sur la première / dernière case de sa rangée</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>toggle the bit under the cursor (digits do nothing here)</source>
        <translation>basculer le bit sous le curseur (les chiffres n&apos;agissent pas ici)</translation>
    </message>
    <message>
        <source>F7, Enter or Escape</source>
        <translation>F7, Entrée ou Échap</translation>
    </message>
    <message>
        <source>cursor off, typing back to X</source>
        <translation>curseur désactivé, la saisie revient à X</translation>
    </message>
    <message>
        <source>F1 or Escape</source>
        <translation>F1 ou Échap</translation>
    </message>
    <message>
        <source>close this window, typing back to X</source>
        <translation>fermer cette fenêtre, la saisie revient à X</translation>
    </message>
    <message>
        <source>Ctrl+Tab; Ctrl+Shift+Tab</source>
        <translation>Ctrl+Tab ; Ctrl+Maj+Tab</translation>
    </message>
    <message>
        <source>next / previous page: Keys, Notations, About Tarnwick</source>
        <translation>page suivante / précédente : Touches, Notations, À propos de Tarnwick</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>from the filter into the list</source>
        <translation>du filtre vers la liste</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>Pile</translation>
    </message>
    <message>
        <source>Views and bases</source>
        <translation>Vues et bases</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Bit cells</source>
        <translation>Cases des bits</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Ctrl+Left / Ctrl+Right</source>
        <translation>Ctrl+Gauche / Ctrl+Droite</translation>
    </message>
    <message>
        <source>rotate X left / right by one</source>
        <translation>rotation de X d&apos;un bit à gauche / à droite</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Left / Ctrl+Shift+Right</source>
        <translation>Ctrl+Maj+Gauche / Ctrl+Maj+Droite</translation>
    </message>
    <message>
        <source>rotate Y left / right by X</source>
        <translation>rotation de Y de X bits à gauche / à droite</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>count the ones of X</source>
        <translation>compter les uns de X</translation>
    </message>
    <message>
        <source>Ctrl+U; Ctrl+J</source>
        <translation>Ctrl+U ; Ctrl+J</translation>
    </message>
    <message>
        <source>reverse the bits of X; swap its bytes</source>
        <translation>inverser l&apos;ordre des bits de X ; permuter ses octets</translation>
    </message>
    <message>
        <source>Ctrl+M; Ctrl+Shift+M</source>
        <translation>Ctrl+M ; Ctrl+Maj+M</translation>
    </message>
    <message>
        <source>X ones at the right end; at the left end (X 0 to 32)</source>
        <translation>X uns à l&apos;extrémité droite ; à l&apos;extrémité gauche (X de 0 à 32)</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>paste a C expression into X, such as (1u &lt;&lt; 31) | 0x7F</source>
        <translation>coller une expression C dans X, par exemple (1u &lt;&lt; 31) | 0x7F</translation>
    </message>
    <message>
        <source>copy X in every notation at once</source>
        <translation>copier X dans toutes les notations à la fois</translation>
    </message>
    <message>
        <source>Bit operations</source>
        <translation>Opérations sur les bits</translation>
    </message>
</context>
<context>
    <name>SpokenForm</name>
    <message>
        <source>minus %1</source>
        <translation>moins %1</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>dot</source>
        <translation>point</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>hexa</translation>
    </message>
    <message>
        <source>octal</source>
        <translation>octal</translation>
    </message>
    <message>
        <source>binary</source>
        <translation>binaire</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>caractères</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>décimal</translation>
    </message>
</context>
<context>
    <name>StepLine</name>
    <message>
        <source>mod</source>
        <translation>mod</translation>
    </message>
    <message>
        <source>bits %1</source>
        <translation>bits %1</translation>
    </message>
    <message>
        <source>carry</source>
        <translation>retenue</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>dépassement</translation>
    </message>
    <message>
        <source>exact %1</source>
        <translation>exact %1</translation>
    </message>
    <message>
        <source>roll up: X = %1</source>
        <translation>rotation vers le haut : X = %1</translation>
    </message>
    <message>
        <source>roll down: X = %1</source>
        <translation>rotation vers le bas : X = %1</translation>
    </message>
    <message>
        <source>swap X and Y: X = %1</source>
        <translation>échange de X et Y : X = %1</translation>
    </message>
    <message>
        <source>clear X</source>
        <translation>X effacé</translation>
    </message>
    <message>
        <source>clear all</source>
        <translation>tout effacé</translation>
    </message>
    <message>
        <source>extract %1 of %2 = %3</source>
        <translation>extraction %1 de %2 = %3</translation>
    </message>
    <message>
        <source>deposit %1 into %2 of %3 = %4</source>
        <translation>insertion de %1 dans %2 de %3 = %4</translation>
    </message>
    <message>
        <source>bit %1 set: X = %2</source>
        <translation>bit %1 à 1 : X = %2</translation>
    </message>
    <message>
        <source>bit %1 cleared: X = %2</source>
        <translation>bit %1 à 0 : X = %2</translation>
    </message>
    <message>
        <source>ones in %1 = %2</source>
        <translation>uns dans %1 = %2</translation>
    </message>
    <message>
        <source>bits of %1 reversed = %2</source>
        <translation>bits de %1 inversés = %2</translation>
    </message>
    <message>
        <source>bytes of %1 swapped = %2</source>
        <translation>octets de %1 permutés = %2</translation>
    </message>
    <message>
        <source>%1 ones at the right = %2</source>
        <translation>%1 uns à droite = %2</translation>
    </message>
    <message>
        <source>%1 ones at the left = %2</source>
        <translation>%1 uns à gauche = %2</translation>
    </message>
</context>
<context>
    <name>StrictReading</name>
    <message>
        <source>is not a number in a known notation</source>
        <translation>n&apos;est pas un nombre dans une notation connue</translation>
    </message>
    <message>
        <source>does not fit in 32 bits</source>
        <translation>ne tient pas sur 32 bits</translation>
    </message>
    <message>
        <source>is outside the signed range -2147483648 to 2147483647</source>
        <translation>est hors de la plage signée -2147483648 à 2147483647</translation>
    </message>
    <message>
        <source>has a minus sign, which only decimal numbers and floats take</source>
        <translation>a un signe moins, que seuls les nombres décimaux et les floats acceptent</translation>
    </message>
    <message>
        <source>is negative, but read unsigned</source>
        <translation>est négatif, mais lu non signé</translation>
    </message>
    <message>
        <source>a binary digit</source>
        <translation>un chiffre binaire</translation>
    </message>
    <message>
        <source>an octal digit</source>
        <translation>un chiffre octal</translation>
    </message>
    <message>
        <source>a hexadecimal digit</source>
        <translation>un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>a decimal digit</source>
        <translation>un chiffre décimal</translation>
    </message>
    <message>
        <source>has no digits</source>
        <translation>n&apos;a aucun chiffre</translation>
    </message>
    <message>
        <source>has a group separator out of place</source>
        <translation>a un séparateur de groupes mal placé</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not %2</source>
        <translation>&apos;%1&apos; n&apos;est pas %2</translation>
    </message>
    <message>
        <source>has a character that is not %1</source>
        <translation>a un caractère qui n&apos;est pas %1</translation>
    </message>
    <message>
        <source>is not an integer; a float is written with an f suffix, as %1</source>
        <translation>n&apos;est pas un entier ; un float s&apos;écrit avec le suffixe f, comme %1</translation>
    </message>
    <message>
        <source>is not an IP address of four dotted parts</source>
        <translation>n&apos;est pas une adresse IP en quatre parties séparées par des points</translation>
    </message>
    <message>
        <source>has an IP address part with a leading 0</source>
        <translation>a une partie d&apos;adresse IP commençant par 0</translation>
    </message>
    <message>
        <source>has an IP address part above 255</source>
        <translation>a une partie d&apos;adresse IP supérieure à 255</translation>
    </message>
    <message>
        <source>is too large for a float</source>
        <translation>est trop grand pour un float</translation>
    </message>
    <message>
        <source>is too small for a float: it would read as 0</source>
        <translation>est trop petit pour un float : il serait lu comme 0</translation>
    </message>
    <message>
        <source>is not a float</source>
        <translation>n&apos;est pas un float</translation>
    </message>
    <message>
        <source>cannot be read with the switch %1</source>
        <translation>ne peut pas être lu avec l&apos;option %1</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
</context>
<context>
    <name>StripRoom</name>
    <message>
        <source>Hide Inspector</source>
        <translation>Masquer l&apos;inspecteur</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>Afficher l&apos;inspecteur</translation>
    </message>
    <message>
        <source>Inspector shown</source>
        <translation>Inspecteur affiché</translation>
    </message>
    <message>
        <source>Inspector hidden</source>
        <translation>Inspecteur masqué</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 copié</translation>
    </message>
    <message>
        <source>float</source>
        <translation>float</translation>
    </message>
    <message>
        <source>read as float</source>
        <translation>lu comme float</translation>
    </message>
    <message>
        <source>Not a value: %1</source>
        <translation>Pas une valeur : %1</translation>
    </message>
    <message>
        <source>field value</source>
        <translation>valeur du champ</translation>
    </message>
    <message>
        <source>into bits %1:%2</source>
        <translation>dans les bits %1:%2</translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>ended %1</source>
        <translation>terminé %1</translation>
    </message>
</context>
<context>
    <name>TapeRoom</name>
    <message>
        <source>Hide Tape</source>
        <translation>Masquer le journal</translation>
    </message>
    <message>
        <source>Show Tape</source>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source>Tape cleared</source>
        <translation>Journal vidé</translation>
    </message>
    <message>
        <source>Tape shown</source>
        <translation>Journal affiché</translation>
    </message>
    <message>
        <source>Tape hidden</source>
        <translation>Journal masqué</translation>
    </message>
    <message>
        <source>pick up</source>
        <translation>repris</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 copié</translation>
    </message>
</context>
<context>
    <name>TapeView</name>
    <message>
        <source>Tape</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Enter picks a line up into X, the Menu key copies, Escape goes back to X</source>
        <translation>Entrée reprend une ligne dans X, la touche Menu copie, Échap revient à X</translation>
    </message>
    <message>
        <source>Pick Up into X</source>
        <translation>Reprendre dans X</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Copy Line</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Copy Whole Tape</source>
        <translation>Copier tout le journal</translation>
    </message>
    <message>
        <source>Clear Tape</source>
        <translation>Vider le journal</translation>
    </message>
    <message>
        <source>Keep Between Runs</source>
        <translation>Garder d&apos;une session à l&apos;autre</translation>
    </message>
    <message>
        <source>Hide Tape</source>
        <translation>Masquer le journal</translation>
    </message>
    <message>
        <source>%1, undone</source>
        <translation>%1, annulé</translation>
    </message>
    <message>
        <source>  (undone)</source>
        <translation>  (annulé)</translation>
    </message>
</context>
<context>
    <name>TextReading</name>
    <message>
        <source>dot</source>
        <translation>point</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>underscore</source>
        <translation>tiret bas</translation>
    </message>
    <message>
        <source>colon</source>
        <translation>deux-points</translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation>apostrophe</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>guillemet</translation>
    </message>
    <message>
        <source>binary</source>
        <translation>binaire</translation>
    </message>
    <message>
        <source>octal</source>
        <translation>octal</translation>
    </message>
    <message>
        <source>hexadecimal</source>
        <translation>hexadécimal</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>caractères</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>adresse IP</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>décimal</translation>
    </message>
    <message>
        <source>read as %1 %2</source>
        <translation>lu en %1 %2</translation>
    </message>
    <message>
        <source>; no digit</source>
        <translation> ; aucun chiffre</translation>
    </message>
    <message>
        <source>; %1 and %2 more ignored</source>
        <translation> ; %1 et %2 autres ignorés</translation>
    </message>
    <message>
        <source>; %1 ignored</source>
        <translation> ; %1 ignoré</translation>
    </message>
    <message>
        <source>; %1 not read: the word was full</source>
        <translation> ; %1 non lu : le mot était plein</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>lu en %1</translation>
    </message>
    <message>
        <source>, no digit</source>
        <translation>, aucun chiffre</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>, %1 and more ignored</source>
        <translation>, %1 et d&apos;autres ignorés</translation>
    </message>
    <message>
        <source>, %1 ignored</source>
        <translation>, %1 ignoré</translation>
    </message>
    <message>
        <source>, %1 not read</source>
        <translation>, %1 non lu</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Ostrevan Tarnwick 1.0.4 by Pellamere</source>
        <translation>Ostrevan Tarnwick 1.0.4 par Pellamere</translation>
    </message>
    <message>
        <source>Double Click to Set the Base for Keyboard
Right Click to Show Pop-up Menu</source>
        <translation>Double clic : choisir la base du clavier
Clic droit : afficher le menu contextuel</translation>
    </message>
    <message>
        <source>Character 1</source>
        <translation>Caractère 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>Caractère 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>Caractère 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>Caractère 4</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Register X</source>
        <translation>Registre X</translation>
    </message>
    <message>
        <source>Register Y</source>
        <translation>Registre Y</translation>
    </message>
    <message>
        <source>Register Z</source>
        <translation>Registre Z</translation>
    </message>
    <message>
        <source>Register T</source>
        <translation>Registre T</translation>
    </message>
    <message>
        <source>Others execute</source>
        <translation>Autres exécution</translation>
    </message>
    <message>
        <source>Others write</source>
        <translation>Autres écriture</translation>
    </message>
    <message>
        <source>Others read</source>
        <translation>Autres lecture</translation>
    </message>
    <message>
        <source>Group execute</source>
        <translation>Groupe exécution</translation>
    </message>
    <message>
        <source>Group write</source>
        <translation>Groupe écriture</translation>
    </message>
    <message>
        <source>Group read</source>
        <translation>Groupe lecture</translation>
    </message>
    <message>
        <source>Owner execute</source>
        <translation>Propriétaire exécution</translation>
    </message>
    <message>
        <source>Owner write</source>
        <translation>Propriétaire écriture</translation>
    </message>
    <message>
        <source>Owner read</source>
        <translation>Propriétaire lecture</translation>
    </message>
    <message>
        <source>Keyboard base: typing goes here, Shift+F10 opens its menu</source>
        <translation>Base du clavier : la saisie va ici, Maj+F10 ouvre son menu</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F10 selects how the bits are numbered</source>
        <translation>Ctrl+Maj+F10 choisit la numérotation des bits</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>ASCII characters</source>
        <translation>caractères ASCII</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>adresse IP</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Changer le signe</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 : activé</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 : désactivé</translation>
    </message>
    <message>
        <source>Keyboard input in %1</source>
        <translation>Saisie au clavier en %1</translation>
    </message>
    <message>
        <source>Bit %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>Bit numbering %1</source>
        <translation>Numérotation des bits %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 copié</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>collé</translation>
    </message>
    <message>
        <source>Not available here: this desktop decides itself which windows stay on top</source>
        <translation>Indisponible ici : ce bureau décide lui-même quelles fenêtres restent au-dessus</translation>
    </message>
    <message>
        <source>Does not fit</source>
        <translation>Ne tient pas</translation>
    </message>
    <message>
        <source>Switch to IP</source>
        <translation>Passer en IP</translation>
    </message>
    <message>
        <source>Switch to Hexadecimal</source>
        <translation>Passer en hexadécimal</translation>
    </message>
    <message>
        <source>Switch to Octal</source>
        <translation>Passer en octal</translation>
    </message>
    <message>
        <source>ASCII Char</source>
        <translation>Car. ASCII</translation>
    </message>
    <message>
        <source>Switch to Binary</source>
        <translation>Passer en binaire</translation>
    </message>
    <message>
        <source>Showing Octal</source>
        <translation>Octal affiché</translation>
    </message>
    <message>
        <source>Showing Hexadecimal</source>
        <translation>Hexadécimal affiché</translation>
    </message>
    <message>
        <source>Showing IP Address</source>
        <translation>Adresse IP affichée</translation>
    </message>
    <message>
        <source>Showing Binary</source>
        <translation>Binaire affiché</translation>
    </message>
    <message>
        <source>2&apos;s Complement</source>
        <translation>Complément à deux</translation>
    </message>
</context>
<context>
    <name>WindowDefinition</name>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>RPN Calculator</source>
        <translation>Calculatrice NPI</translation>
    </message>
    <message>
        <source>Switch to Octal</source>
        <translation>Passer en octal</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Au-dessus</translation>
    </message>
    <message>
        <source>Set Main Form Stay On Top</source>
        <translation>Garder la fenêtre principale au premier plan</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Signé</translation>
    </message>
    <message>
        <source>Switch Signed/Unsigned</source>
        <translation>Basculer signé / non signé</translation>
    </message>
    <message>
        <source>Hex View</source>
        <translation>Vue hex</translation>
    </message>
    <message>
        <source>Switch Hex Stack View</source>
        <translation>Afficher la pile en hexadécimal</translation>
    </message>
    <message>
        <source>Switch to IP</source>
        <translation>Passer en IP</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Décaler à gauche</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Décaler à droite</translation>
    </message>
    <message>
        <source>Invert All Bits</source>
        <translation>Inverser tous les bits</translation>
    </message>
    <message>
        <source>Char</source>
        <translation>Char</translation>
    </message>
    <message>
        <source>Right Click to Select Bit Numbering Scheme</source>
        <translation>Clic droit : choisir la numérotation des bits</translation>
    </message>
    <message>
        <source>Bsp</source>
        <translation>Eff</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source> User    Group    Other</source>
        <translation>Propr.    Grp.    Autres</translation>
    </message>
    <message>
        <source>User(Owner) Read</source>
        <translation>Propriétaire lecture</translation>
    </message>
    <message>
        <source>User(Owner) Write</source>
        <translation>Propriétaire écriture</translation>
    </message>
    <message>
        <source>User(Owner) Execute</source>
        <translation>Propriétaire exécution</translation>
    </message>
    <message>
        <source>User Group Read</source>
        <translation>Groupe lecture</translation>
    </message>
    <message>
        <source>User Group Write</source>
        <translation>Groupe écriture</translation>
    </message>
    <message>
        <source>User Group Execute</source>
        <translation>Groupe exécution</translation>
    </message>
    <message>
        <source>Others Read</source>
        <translation>Autres lecture</translation>
    </message>
    <message>
        <source>Others Write</source>
        <translation>Autres écriture</translation>
    </message>
    <message>
        <source>Others Execute</source>
        <translation>Autres exécution</translation>
    </message>
    <message>
        <source>Shift T Register Left</source>
        <translation>Décaler le registre T à gauche</translation>
    </message>
    <message>
        <source>Shift T Register Right</source>
        <translation>Décaler le registre T à droite</translation>
    </message>
    <message>
        <source>Invert T Register</source>
        <translation>Inverser le registre T</translation>
    </message>
    <message>
        <source>Shift Z Register Left</source>
        <translation>Décaler le registre Z à gauche</translation>
    </message>
    <message>
        <source>Shift Z Register Right</source>
        <translation>Décaler le registre Z à droite</translation>
    </message>
    <message>
        <source>Invert Z Register</source>
        <translation>Inverser le registre Z</translation>
    </message>
    <message>
        <source>Shift Y Register Left</source>
        <translation>Décaler le registre Y à gauche</translation>
    </message>
    <message>
        <source>Shift Y Register Right</source>
        <translation>Décaler le registre Y à droite</translation>
    </message>
    <message>
        <source>Invert Y Register</source>
        <translation>Inverser le registre Y</translation>
    </message>
    <message>
        <source>Shift X Register Left</source>
        <translation>Décaler le registre X à gauche</translation>
    </message>
    <message>
        <source>Shift X Register Right</source>
        <translation>Décaler le registre X à droite</translation>
    </message>
    <message>
        <source>Invert X Register</source>
        <translation>Inverser le registre X</translation>
    </message>
    <message>
        <source>Stack Up</source>
        <translation>Pile vers le haut</translation>
    </message>
    <message>
        <source>Stack Down</source>
        <translation>Pile vers le bas</translation>
    </message>
    <message>
        <source>X-Y Swap</source>
        <translation>Échanger X et Y</translation>
    </message>
    <message>
        <source>Arithmetic Add</source>
        <translation>Addition arithmétique</translation>
    </message>
    <message>
        <source>Arithmetic Subtract</source>
        <translation>Soustraction arithmétique</translation>
    </message>
    <message>
        <source>Bitwise And</source>
        <translation>AND bit à bit</translation>
    </message>
    <message>
        <source>Bitwise Or</source>
        <translation>OR bit à bit</translation>
    </message>
    <message>
        <source>Bitwise Xor</source>
        <translation>XOR bit à bit</translation>
    </message>
    <message>
        <source>Clear X Register</source>
        <translation>Effacer le registre X</translation>
    </message>
    <message>
        <source>Clear All Registers</source>
        <translation>Effacer tous les registres</translation>
    </message>
    <message>
        <source>Arithmetic Multiply</source>
        <translation>Multiplication arithmétique</translation>
    </message>
    <message>
        <source>Arithmetic Divide</source>
        <translation>Division arithmétique</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Décalage arithmétique à gauche</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Décalage arithmétique à droite</translation>
    </message>
    <message>
        <source>Arithmetic Modulo</source>
        <translation>Modulo arithmétique</translation>
    </message>
    <message>
        <source>Push X Register to Stack</source>
        <translation>Empiler le registre X</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Copy As 0x#### (C-Style)</source>
        <translation>Copier en 0x#### (style C)</translation>
    </message>
    <message>
        <source>Copy As ####h (Intel ASM)</source>
        <translation>Copier en ####h (ASM Intel)</translation>
    </message>
    <message>
        <source>Copy As $#### (Motorola  ASM)</source>
        <translation>Copier en $#### (ASM Motorola)</translation>
    </message>
    <message>
        <source>Copy As &amp;&amp;H#### (Basic)</source>
        <translation>Copier en &amp;&amp;H#### (Basic)</translation>
    </message>
    <message>
        <source>Copy As #### (Pure Number)</source>
        <translation>Copier en #### (nombre seul)</translation>
    </message>
    <message>
        <source>Copy As ###,### (Grouped)</source>
        <translation>Copier en ###,### (groupé)</translation>
    </message>
    <message>
        <source>Copy As #.###K (G/M/K)</source>
        <translation>Copier en #.###K (G/M/K)</translation>
    </message>
    <message>
        <source>Copy As ####B (Intel ASM)</source>
        <translation>Copier en ####B (ASM Intel)</translation>
    </message>
    <message>
        <source>Copy As ###.###.###.### (IP Subnet Mask)</source>
        <translation>Copier en ###.###.###.### (masque de sous-réseau IP)</translation>
    </message>
    <message>
        <source>Copy As 0#### (C-Style)</source>
        <translation>Copier en 0#### (style C)</translation>
    </message>
    <message>
        <source>Copy As ####O (Intel ASM)</source>
        <translation>Copier en ####O (ASM Intel)</translation>
    </message>
    <message>
        <source>Copy As ####Q (Intel ASM)</source>
        <translation>Copier en ####Q (ASM Intel)</translation>
    </message>
    <message>
        <source>Copy As &amp;&amp;O#### (Basic)</source>
        <translation>Copier en &amp;&amp;O#### (Basic)</translation>
    </message>
    <message>
        <source>Copy As rwxrwxrwx (UNIX File Permission)</source>
        <translation>Copier en rwxrwxrwx (droits de fichier UNIX)</translation>
    </message>
    <message>
        <source>Copy As &quot;####&quot;</source>
        <translation>Copier en &quot;####&quot;</translation>
    </message>
</context>
<context>
    <name>WordReadings</name>
    <message>
        <source>carry</source>
        <translation>retenue</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>débord</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>%1 bits</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>halves %1, bytes %2</source>
        <translation>moitiés %1, octets %2</translation>
    </message>
    <message>
        <source>%1, %2, mask %3</source>
        <translation>%1, %2, masque %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>exact %1</source>
        <translation>exact %1</translation>
    </message>
    <message>
        <source>Field %1, %2, hex %3</source>
        <translation>Champ %1, %2, hexa %3</translation>
    </message>
    <message>
        <source>%1 one</source>
        <translation>%1 un</translation>
    </message>
    <message>
        <source>%1 ones</source>
        <translation>%1 uns</translation>
    </message>
    <message>
        <source>zeros: %1 leading, %2 trailing; %3; %4</source>
        <translation>zéros : %1 en tête, %2 en fin ; %3 ; %4</translation>
    </message>
    <message>
        <source>parity odd</source>
        <translation>parité impaire</translation>
    </message>
    <message>
        <source>parity even</source>
        <translation>parité paire</translation>
    </message>
    <message>
        <source>a power of two</source>
        <translation>une puissance de deux</translation>
    </message>
    <message>
        <source>no power of two</source>
        <translation>non puissance de 2</translation>
    </message>
</context>
<context>
    <name>WordStrip</name>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Octets</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Indic.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Type a Float and Press Enter to Set X</source>
        <translation>Tapez un float et appuyez sur Entrée pour définir X</translation>
    </message>
    <message>
        <source>X with Its Bytes Swapped</source>
        <translation>X avec ses octets permutés</translation>
    </message>
    <message>
        <source>Carry and Overflow of the Last Operation</source>
        <translation>Retenue et dépassement de la dernière opération</translation>
    </message>
    <message>
        <source>Type the Field&apos;s Bits (11:8) and Press Enter,
or Drag Across the Bits</source>
        <translation>Tapez les bits du champ (11:8) et appuyez sur Entrée,
ou faites glisser sur les bits</translation>
    </message>
    <message>
        <source>Field value</source>
        <translation>Valeur du champ</translation>
    </message>
    <message>
        <source>Type the Field&apos;s Value and Press Enter to Set Its Bits of X</source>
        <translation>Tapez la valeur du champ et appuyez sur Entrée pour définir ses bits de X</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraire</translation>
    </message>
    <message>
        <source>Extract the Field into X (Ctrl+G)</source>
        <translation>Extraire le champ dans X (Ctrl+G)</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Deposit X into the Field of Y (Ctrl+P)</source>
        <translation>Insérer X dans le champ de Y (Ctrl+P)</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Copy Line</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>The Ones of X, Its Zeros at Each End and Its Parity</source>
        <translation>Les uns de X, ses zéros à chaque extrémité et sa parité</translation>
    </message>
</context>
</TS>
