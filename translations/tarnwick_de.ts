<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BitCursor</name>
    <message>
        <source>set</source>
        <translation>gesetzt</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>gelöscht</translation>
    </message>
</context>
<context>
    <name>BitField</name>
    <message>
        <source>-%1 to %2</source>
        <translation>-%1 bis %2</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 bis %1</translation>
    </message>
    <message>
        <source>Too wide for %1 bit: %2</source>
        <translation>Zu breit für %1 Bit: %2</translation>
    </message>
    <message>
        <source>Too wide for %1 bits: %2</source>
        <translation>Zu breit für %1 Bits: %2</translation>
    </message>
</context>
<context>
    <name>CExpression</name>
    <message>
        <source>signed overflow: %1 does not fit in %2</source>
        <translation>Vorzeichenüberlauf: %1 passt nicht in %2</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>remainder by zero</source>
        <translation>Rest einer Division durch null</translation>
    </message>
    <message>
        <source>shift by a negative count (%1)</source>
        <translation>Verschiebung um eine negative Anzahl (%1)</translation>
    </message>
    <message>
        <source>shift by %1, not less than the %2 bits of %3</source>
        <translation>Verschiebung um %1, nicht weniger als die %2 Bits von %3</translation>
    </message>
    <message>
        <source>left shift of a negative value (%1)</source>
        <translation>Linksverschiebung eines negativen Werts (%1)</translation>
    </message>
    <message>
        <source>bits above 31 lost from %1</source>
        <translation>Bits über Bit 31 verloren, ganzer Wert %1</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>no expression to read</source>
        <translation>kein Ausdruck zu lesen</translation>
    </message>
    <message>
        <source>%1 after a complete expression</source>
        <translation>%1 nach einem vollständigen Ausdruck</translation>
    </message>
    <message>
        <source>%1 is not part of a C expression</source>
        <translation>%1 gehört nicht zu einem C-Ausdruck</translation>
    </message>
    <message>
        <source>the end of the text</source>
        <translation>dem Ende des Texts</translation>
    </message>
    <message>
        <source>expected %1 before %2</source>
        <translation>%1 erwartet vor %2</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>%1 is not an integer type</source>
        <translation>%1 ist kein Ganzzahltyp</translation>
    </message>
    <message>
        <source>unknown name %1</source>
        <translation>unbekannter Name %1</translation>
    </message>
    <message>
        <source>expected a value before %1</source>
        <translation>Wert erwartet vor %1</translation>
    </message>
    <message>
        <source>%1 is not an integer constant</source>
        <translation>%1 ist keine ganzzahlige Konstante</translation>
    </message>
    <message>
        <source>%1 is too large for any integer type</source>
        <translation>%1 ist zu groß für jeden Ganzzahltyp</translation>
    </message>
    <message>
        <source>%1 is not a valid character constant</source>
        <translation>%1 ist keine gültige Zeichenkonstante</translation>
    </message>
    <message>
        <source>%1 holds more than one character</source>
        <translation>%1 enthält mehr als ein Zeichen</translation>
    </message>
</context>
<context>
    <name>BitOpsRoom</name>
    <message>
        <source>Rotate X Left by One</source>
        <translation>X um eins nach links rotieren</translation>
    </message>
    <message>
        <source>Rotate X Right by One</source>
        <translation>X um eins nach rechts rotieren</translation>
    </message>
    <message>
        <source>Rotate Y Left by X</source>
        <translation>Y um X nach links rotieren</translation>
    </message>
    <message>
        <source>Rotate Y Right by X</source>
        <translation>Y um X nach rechts rotieren</translation>
    </message>
    <message>
        <source>Count the Ones of X</source>
        <translation>Einsen von X zählen</translation>
    </message>
    <message>
        <source>Reverse the Bits of X</source>
        <translation>Bits von X umkehren</translation>
    </message>
    <message>
        <source>Swap the Bytes of X</source>
        <translation>Bytes von X tauschen</translation>
    </message>
    <message>
        <source>X Ones at the Right End</source>
        <translation>X Einsen am rechten Ende</translation>
    </message>
    <message>
        <source>X Ones at the Left End</source>
        <translation>X Einsen am linken Ende</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <translation>Strg+Links</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Strg+Rechts</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Left</source>
        <translation>Strg+Umschalt+Links</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Right</source>
        <translation>Strg+Umschalt+Rechts</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Strg+U</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Strg+J</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Strg+M</translation>
    </message>
    <message>
        <source>Ctrl+Shift+M</source>
        <translation>Strg+Umschalt+M</translation>
    </message>
</context>
<context>
    <name>CalcState</name>
    <message>
        <source>Can not divide by zero!</source>
        <translation>Division durch null nicht möglich!</translation>
    </message>
    <message>
        <source>Tarnwick Error</source>
        <translation>Tarnwick-Fehler</translation>
    </message>
    <message>
        <source>A mask is 0 to 32 bits wide!</source>
        <translation>Eine Maske ist 0 bis 32 Bit breit!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>start value %1 %2</source>
        <translation>Startwert %1 %2</translation>
    </message>
</context>
<context>
    <name>CopyAllRoom</name>
    <message>
        <source>Copy All</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Copied every notation</source>
        <translation>Alle Schreibweisen kopiert</translation>
    </message>
</context>
<context>
    <name>CopyNotations</name>
    <message>
        <source>(C-Style)</source>
        <translation>(C-Stil)</translation>
    </message>
    <message>
        <source>(Intel ASM)</source>
        <translation>(Intel-ASM)</translation>
    </message>
    <message>
        <source>(Motorola  ASM)</source>
        <translation>(Motorola-ASM)</translation>
    </message>
    <message>
        <source>(Basic)</source>
        <translation>(Basic)</translation>
    </message>
    <message>
        <source>(Pure Number)</source>
        <translation>(nur Zahl)</translation>
    </message>
    <message>
        <source>(Grouped)</source>
        <translation>(gruppiert)</translation>
    </message>
    <message>
        <source>(G/M/K)</source>
        <translation>(G/M/K)</translation>
    </message>
    <message>
        <source>(IP Address)</source>
        <translation>(IP-Adresse)</translation>
    </message>
    <message>
        <source>(File Permission)</source>
        <translation>(Dateirechte)</translation>
    </message>
    <message>
        <source>Copy As %1</source>
        <translation>Kopieren als %1</translation>
    </message>
    <message>
        <source>Copy As %1 %2</source>
        <translation>Kopieren als %1 %2</translation>
    </message>
</context>
<context>
    <name>CursorRoom</name>
    <message>
        <source>No bit cells shown</source>
        <translation>Keine Bitzellen sichtbar</translation>
    </message>
    <message>
        <source>Typing into X</source>
        <translation>Eingabe in X</translation>
    </message>
</context>
<context>
    <name>ExpressionPasteRoom</name>
    <message>
        <source>Paste Expression</source>
        <translation>Ausdruck einfügen</translation>
    </message>
    <message>
        <source>paste expression</source>
        <translation>Ausdruck einfügen</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>Expression refused: %1</source>
        <translation>Ausdruck abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>FieldNumbering</name>
    <message>
        <source>bit %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>half %1 bit %2</source>
        <translation>Hälfte %1 Bit %2</translation>
    </message>
    <message>
        <source>byte %1 bit %2</source>
        <translation>Byte %1 Bit %2</translation>
    </message>
    <message>
        <source>half %1 bits %2 to %3</source>
        <translation>Hälfte %1 Bits %2 bis %3</translation>
    </message>
    <message>
        <source>byte %1 bits %2 to %3</source>
        <translation>Byte %1 Bits %2 bis %3</translation>
    </message>
    <message>
        <source>half %1 bit %2 to half %3 bit %4</source>
        <translation>Hälfte %1 Bit %2 bis Hälfte %3 Bit %4</translation>
    </message>
    <message>
        <source>byte %1 bit %2 to byte %3 bit %4</source>
        <translation>Byte %1 Bit %2 bis Byte %3 Bit %4</translation>
    </message>
    <message>
        <source>No field: type its bits as %1</source>
        <translation>Kein Feld: Bits als %1 eingeben</translation>
    </message>
    <message>
        <source>Not a field: type its bits as %1</source>
        <translation>Kein gültiges Feld: Bits als %1 eingeben</translation>
    </message>
    <message>
        <source>Not a field: the numbering %1 has no groups; type its bits as %2</source>
        <translation>Kein gültiges Feld: Die Nummerierung %1 hat keine Gruppen; Bits als %2 eingeben</translation>
    </message>
    <message>
        <source>No bit %1 in the numbering %2</source>
        <translation>Kein Bit %1 in der Nummerierung %2</translation>
    </message>
</context>
<context>
    <name>FloatFields</name>
    <message>
        <source>zero</source>
        <translation>null</translation>
    </message>
    <message>
        <source>subnormal</source>
        <translation>subnormal</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>unendlich</translation>
    </message>
    <message>
        <source>quiet NaN</source>
        <translation>stilles NaN</translation>
    </message>
    <message>
        <source>signalling NaN</source>
        <translation>Signal-NaN</translation>
    </message>
    <message>
        <source>%1, payload %2</source>
        <translation>%1, Nutzlast %2</translation>
    </message>
    <message>
        <source>sign %1, exponent %2, fraction %3</source>
        <translation>Vorz. %1, Exp. %2, Mantisse %3</translation>
    </message>
    <message>
        <source>Too large for a float</source>
        <translation>Zu groß für ein Float</translation>
    </message>
    <message>
        <source>Too small for a float: it would read as 0</source>
        <translation>Zu klein für ein Float: Es würde als 0 gelesen</translation>
    </message>
    <message>
        <source>No float: type a number such as 1.5, inf or nan</source>
        <translation>Kein Float: eine Zahl wie 1.5, inf oder nan eingeben</translation>
    </message>
    <message>
        <source>Not a float: type a number such as 1.5, inf or nan</source>
        <translation>Kein gültiges Float: eine Zahl wie 1.5, inf oder nan eingeben</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>0 to 7</source>
        <translation>0 bis 7</translation>
    </message>
    <message>
        <source>0 to 9, A to F</source>
        <translation>0 bis 9, A bis F</translation>
    </message>
    <message>
        <source>every printable character</source>
        <translation>jedes druckbare Zeichen</translation>
    </message>
    <message>
        <source>0 to 9 and .</source>
        <translation>0 bis 9 und .</translation>
    </message>
    <message>
        <source>0 to 9</source>
        <translation>0 bis 9</translation>
    </message>
    <message>
        <source>Keyboard input in ASCII: every printable character is a digit, the operators too. Choose another base (Tab, Ctrl+D) to type + - * / and the others.</source>
        <translation>Tastatureingabe in ASCII: Jedes druckbare Zeichen ist eine Ziffer, auch die Operatoren. Für + - * / und die anderen eine andere Basis wählen (Tab, Strg+D).</translation>
    </message>
    <message>
        <source>binary</source>
        <translation>binär</translation>
    </message>
    <message>
        <source>octal</source>
        <translation>oktal</translation>
    </message>
    <message>
        <source>hexadecimal</source>
        <translation>hexadezimal</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>dezimal</translation>
    </message>
    <message>
        <source>, signed</source>
        <translation>, vorzeichenbehaftet</translation>
    </message>
    <message>
        <source>, unsigned</source>
        <translation>, vorzeichenlos</translation>
    </message>
    <message>
        <source>anything else</source>
        <translation>alles andere</translation>
    </message>
    <message>
        <source>literals of every base and suffix</source>
        <translation>Literale jeder Basis und Endung</translation>
    </message>
    <message>
        <source>digits parted by &apos;</source>
        <translation>Ziffern getrennt durch &apos;</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>every operator of C, and ?:</source>
        <translation>jeder Operator von C, und ?:</translation>
    </message>
    <message>
        <source>casts to the integer types</source>
        <translation>Umwandlungen in die Ganzzahltypen</translation>
    </message>
    <message>
        <source>values beyond 32 bits</source>
        <translation>Werte über 32 Bit hinaus</translation>
    </message>
    <message>
        <source>what C leaves undefined</source>
        <translation>was C undefiniert lässt</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tarnwick Keys</source>
        <translation>Tarnwick-Tasten</translation>
    </message>
    <message>
        <source>Filter: type a word, such as copy</source>
        <translation>Filter: ein Wort eingeben, etwa kopieren</translation>
    </message>
    <message>
        <source>Filter keys and notations</source>
        <translation>Tasten und Schreibweisen filtern</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>&amp;Notations</source>
        <translation>&amp;Schreibweisen</translation>
    </message>
    <message>
        <source>&amp;About Tarnwick</source>
        <translation>&amp;Über Tarnwick</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Schreibweise</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Reads as</source>
        <translation>Gelesen als</translation>
    </message>
    <message>
        <source>Notations</source>
        <translation>Schreibweisen</translation>
    </message>
    <message>
        <source>Prefixes and suffixes</source>
        <translation>Präfixe und Suffixe</translation>
    </message>
    <message>
        <source>A value on the command line, and tarnwick-conv, read these notations. A paste reads the digits of the view it goes into and passes over the rest, so 0x1F pasted into Hexadecimal is 1F.</source>
        <translation>Ein Wert auf der Befehlszeile und tarnwick-conv lesen diese Schreibweisen. Beim Einfügen werden die Ziffern der Zielansicht gelesen und der Rest übergangen: 0x1F, in Hexadezimal eingefügt, ergibt 1F.</translation>
    </message>
    <message>
        <source>More in &quot;man tarnwick&quot; and &quot;man tarnwick-conv&quot;, and in the output of &quot;tarnwick-conv --help&quot;.</source>
        <translation>Mehr in „man tarnwick“ und „man tarnwick-conv“ sowie in der Ausgabe von „tarnwick-conv --help“.</translation>
    </message>
    <message>
        <source>More in the output of &quot;tarnwick-conv --help&quot;, run in a command prompt in the folder of tarnwick.exe.</source>
        <translation>Mehr in der Ausgabe von „tarnwick-conv --help“, in einer Eingabeaufforderung im Ordner von tarnwick.exe aufgerufen.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tarnwick %1&lt;/h3&gt;&lt;p&gt;A programmer&apos;s calculator for 32-bit integers.&lt;/p&gt;&lt;p&gt;Copyright 2026 Pellamere. All rights reserved. Tarnwick may be installed and used free of charge; it may not be redistributed in modified form without the author&apos;s permission. It uses the Qt libraries under the GNU LGPL version 3.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tarnwick %1&lt;/h3&gt;&lt;p&gt;Ein Rechner für Programmierer, für 32-Bit-Ganzzahlen.&lt;/p&gt;&lt;p&gt;Copyright 2026 Pellamere. Alle Rechte vorbehalten. Tarnwick darf kostenlos installiert und benutzt werden; in veränderter Form darf es ohne Erlaubnis des Autors nicht weitergegeben werden. Es verwendet die Qt-Bibliotheken unter der GNU LGPL Version 3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <translation>Einstellungsdatei:</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>C expressions: Paste Expression (F9), tarnwick-conv --expr</source>
        <translation>C-Ausdrücke: Ausdruck einfügen (F9), tarnwick-conv --expr</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>digits of the keyboard base</source>
        <translation>Ziffern der Tastaturbasis</translation>
    </message>
    <message>
        <source>enter into X</source>
        <translation>in X eingeben</translation>
    </message>
    <message>
        <source>+ - * / %</source>
        <translation>+ - * / %</translation>
    </message>
    <message>
        <source>add, subtract, multiply, divide, modulo (Y op X)</source>
        <translation>addieren, subtrahieren, multiplizieren, dividieren, modulo (Y op X)</translation>
    </message>
    <message>
        <source>&amp; | ^ &lt; &gt;</source>
        <translation>&amp; | ^ &lt; &gt;</translation>
    </message>
    <message>
        <source>and, or, xor, shift Y left / right by X</source>
        <translation>AND, OR, XOR, Y um X nach links / rechts schieben</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>invert X</source>
        <translation>X invertieren</translation>
    </message>
    <message>
        <source>Enter, Escape, Backspace</source>
        <translation>Eingabe, Esc, Rücktaste</translation>
    </message>
    <message>
        <source>ENTER, clear X, delete the last digit</source>
        <translation>ENTER, X löschen, letzte Ziffer löschen</translation>
    </message>
    <message>
        <source>Left / Right</source>
        <translation>Links / Rechts</translation>
    </message>
    <message>
        <source>shift X left / right by one</source>
        <translation>X um eins nach links / rechts schieben</translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation>Auf / Ab</translation>
    </message>
    <message>
        <source>roll the stack up / down</source>
        <translation>Stapel nach oben / unten rotieren</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <translation>Strg+Rücktaste</translation>
    </message>
    <message>
        <source>clear all registers</source>
        <translation>alle Register löschen</translation>
    </message>
    <message>
        <source>Ctrl+B / O / D / H / A / I</source>
        <translation>Strg+B / O / D / H / A / I</translation>
    </message>
    <message>
        <source>keyboard base binary, octal, decimal, hexadecimal, ASCII, IP</source>
        <translation>Tastaturbasis binär, oktal, dezimal, hexadezimal, ASCII, IP</translation>
    </message>
    <message>
        <source>Tab; Shift+Tab or Ctrl+Tab</source>
        <translation>Tab; Umschalt+Tab oder Strg+Tab</translation>
    </message>
    <message>
        <source>next / previous keyboard base</source>
        <translation>nächste / vorige Tastaturbasis</translation>
    </message>
    <message>
        <source>Ctrl+C or Ctrl+X, Ctrl+V</source>
        <translation>Strg+C oder Strg+X, Strg+V</translation>
    </message>
    <message>
        <source>copy X / paste into X in the keyboard base</source>
        <translation>X kopieren / in X einfügen, in der Tastaturbasis</translation>
    </message>
    <message>
        <source>Ctrl+R, Ctrl+S, Ctrl+T</source>
        <translation>Strg+R, Strg+S, Strg+T</translation>
    </message>
    <message>
        <source>toggle &quot;Hex View&quot;, &quot;Signed&quot;, &quot;Stay On Top&quot;</source>
        <translation>„Als Hex“, „Vorz.“, „Immer oben“ umschalten</translation>
    </message>
    <message>
        <source>Ctrl+minus</source>
        <translation>Strg+Minus</translation>
    </message>
    <message>
        <source>change the sign of X</source>
        <translation>Vorzeichen von X wechseln</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>undo the last change of the registers</source>
        <translation>letzte Änderung der Register rückgängig machen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z or Ctrl+Y</source>
        <translation>Strg+Umschalt+Z oder Strg+Y</translation>
    </message>
    <message>
        <source>redo it</source>
        <translation>wiederherstellen</translation>
    </message>
    <message>
        <source>Menu or Shift+F10</source>
        <translation>Menütaste oder Umschalt+F10</translation>
    </message>
    <message>
        <source>popup menu of the keyboard base&apos;s view (copy, paste)</source>
        <translation>Kontextmenü der Ansicht der Tastaturbasis (kopieren, einfügen)</translation>
    </message>
    <message>
        <source>Ctrl+Menu or Ctrl+Shift+F10</source>
        <translation>Strg+Menütaste oder Strg+Umschalt+F10</translation>
    </message>
    <message>
        <source>bit numbering menu</source>
        <translation>Menü der Bitnummerierung</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Strg+E</translation>
    </message>
    <message>
        <source>show or hide the inspector</source>
        <translation>Inspektor ein- oder ausblenden</translation>
    </message>
    <message>
        <source>F6; Shift+F6</source>
        <translation>F6; Umschalt+F6</translation>
    </message>
    <message>
        <source>into the inspector, at its first line / its last button (and back to X)</source>
        <translation>in den Inspektor, zur ersten Zeile / zur letzten Schaltfläche (und zurück zu X)</translation>
    </message>
    <message>
        <source>Ctrl+F; Ctrl+L</source>
        <translation>Strg+F; Strg+L</translation>
    </message>
    <message>
        <source>into its Float entry; into its Field bounds</source>
        <translation>in sein Float-Feld; in die Grenzen seines Bitfelds</translation>
    </message>
    <message>
        <source>Ctrl+G; Ctrl+P</source>
        <translation>Strg+G; Strg+P</translation>
    </message>
    <message>
        <source>extract the field into X; deposit X into the field of Y</source>
        <translation>Bitfeld nach X extrahieren; X in das Bitfeld von Y einsetzen</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Strg+K</translation>
    </message>
    <message>
        <source>show or hide the tape, the record of every step</source>
        <translation>Protokoll ein- oder ausblenden, die Aufzeichnung jedes Schritts</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>into the tape (Enter picks a line up into X, Escape or F8 back to X)</source>
        <translation>ins Protokoll (Eingabe übernimmt eine Zeile nach X, Esc oder F8 zurück zu X)</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>keyboard cursor on the bit cells (F7, Enter or Escape: back to X)</source>
        <translation>Tastaturcursor auf den Bitzellen (F7, Eingabe oder Esc: zurück zu X)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>help: every key, the notations, About (F1 or Escape closes it)</source>
        <translation>Hilfe: alle Tasten, die Schreibweisen, Über (F1 oder Esc schließt sie)</translation>
    </message>
    <message>
        <source>Tab; Shift+Tab</source>
        <translation>Tab; Umschalt+Tab</translation>
    </message>
    <message>
        <source>in the inspector: next / previous line or button</source>
        <translation>im Inspektor: nächste / vorige Zeile oder Schaltfläche</translation>
    </message>
    <message>
        <source>in the inspector: previous / next line</source>
        <translation>im Inspektor: vorige / nächste Zeile</translation>
    </message>
    <message>
        <source>Ctrl+C; Ctrl+Shift+C</source>
        <translation>Strg+C; Strg+Umschalt+C</translation>
    </message>
    <message>
        <source>in the inspector: copy the line&apos;s value; the whole line</source>
        <translation>im Inspektor: Wert der Zeile kopieren; die ganze Zeile</translation>
    </message>
    <message>
        <source>Enter; Escape</source>
        <translation>Eingabe; Esc</translation>
    </message>
    <message>
        <source>in the inspector: enter what was typed; drop it (both back to X)</source>
        <translation>im Inspektor: Eingetipptes übernehmen; verwerfen (beides zurück zu X)</translation>
    </message>
    <message>
        <source>in the tape: previous / next line</source>
        <translation>im Protokoll: vorige / nächste Zeile</translation>
    </message>
    <message>
        <source>Enter or double click</source>
        <translation>Eingabe oder Doppelklick</translation>
    </message>
    <message>
        <source>in the tape: pick the line&apos;s result up into X</source>
        <translation>im Protokoll: Ergebnis der Zeile nach X übernehmen</translation>
    </message>
    <message>
        <source>in the tape: copy the line; the whole tape</source>
        <translation>im Protokoll: Zeile kopieren; das ganze Protokoll</translation>
    </message>
    <message>
        <source>in the tape: its menu (copy the result, clear, keep between runs)</source>
        <translation>im Protokoll: sein Menü (Ergebnis kopieren, leeren, zwischen Starts behalten)</translation>
    </message>
    <message>
        <source>Escape or F8; Ctrl+K</source>
        <translation>Esc oder F8; Strg+K</translation>
    </message>
    <message>
        <source>in the tape: back to X; hide the tape</source>
        <translation>im Protokoll: zurück zu X; Protokoll ausblenden</translation>
    </message>
    <message>
        <source>cursor one cell left / right (on to the permission cells when octal shows)</source>
        <translation>Cursor eine Zelle nach links / rechts (weiter zu den Rechtezellen, wenn Oktal sichtbar ist)</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Pos1 / Ende</translation>
    </message>
    <message>
        <source>cursor to the first / last cell of its row</source>
        <translation>Cursor auf die erste / letzte Zelle seiner Reihe</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>toggle the bit under the cursor (digits do nothing here)</source>
        <translation>Bit unter dem Cursor umschalten (Ziffern wirken hier nicht)</translation>
    </message>
    <message>
        <source>F7, Enter or Escape</source>
        <translation>F7, Eingabe oder Esc</translation>
    </message>
    <message>
        <source>cursor off, typing back to X</source>
        <translation>Cursor aus, Eingabe wieder in X</translation>
    </message>
    <message>
        <source>F1 or Escape</source>
        <translation>F1 oder Esc</translation>
    </message>
    <message>
        <source>close this window, typing back to X</source>
        <translation>dieses Fenster schließen, Eingabe wieder in X</translation>
    </message>
    <message>
        <source>Ctrl+Tab; Ctrl+Shift+Tab</source>
        <translation>Strg+Tab; Strg+Umschalt+Tab</translation>
    </message>
    <message>
        <source>next / previous page: Keys, Notations, About Tarnwick</source>
        <translation>nächste / vorige Seite: Tasten, Schreibweisen, Über Tarnwick</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>from the filter into the list</source>
        <translation>vom Filter in die Liste</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operationen</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Views and bases</source>
        <translation>Ansichten und Basen</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Bit cells</source>
        <translation>Bitzellen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Ctrl+Left / Ctrl+Right</source>
        <translation>Strg+Links / Strg+Rechts</translation>
    </message>
    <message>
        <source>rotate X left / right by one</source>
        <translation>X um eins nach links / rechts rotieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Left / Ctrl+Shift+Right</source>
        <translation>Strg+Umschalt+Links / Strg+Umschalt+Rechts</translation>
    </message>
    <message>
        <source>rotate Y left / right by X</source>
        <translation>Y um X nach links / rechts rotieren</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>count the ones of X</source>
        <translation>die Einsen von X zählen</translation>
    </message>
    <message>
        <source>Ctrl+U; Ctrl+J</source>
        <translation>Strg+U; Strg+J</translation>
    </message>
    <message>
        <source>reverse the bits of X; swap its bytes</source>
        <translation>die Bits von X umkehren; seine Bytes tauschen</translation>
    </message>
    <message>
        <source>Ctrl+M; Ctrl+Shift+M</source>
        <translation>Strg+M; Strg+Umschalt+M</translation>
    </message>
    <message>
        <source>X ones at the right end; at the left end (X 0 to 32)</source>
        <translation>X Einsen am rechten Ende; am linken Ende (X 0 bis 32)</translation>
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
        <translation>einen C-Ausdruck in X einfügen, etwa (1u &lt;&lt; 31) | 0x7F</translation>
    </message>
    <message>
        <source>copy X in every notation at once</source>
        <translation>X in allen Schreibweisen auf einmal kopieren</translation>
    </message>
    <message>
        <source>Bit operations</source>
        <translation>Bitoperationen</translation>
    </message>
</context>
<context>
    <name>SpokenForm</name>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>hex</translation>
    </message>
    <message>
        <source>octal</source>
        <translation>oktal</translation>
    </message>
    <message>
        <source>binary</source>
        <translation>binär</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>dezimal</translation>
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
        <translation>Bits %1</translation>
    </message>
    <message>
        <source>carry</source>
        <translation>Übertrag</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>exact %1</source>
        <translation>genau %1</translation>
    </message>
    <message>
        <source>roll up: X = %1</source>
        <translation>nach oben rotiert: X = %1</translation>
    </message>
    <message>
        <source>roll down: X = %1</source>
        <translation>nach unten rotiert: X = %1</translation>
    </message>
    <message>
        <source>swap X and Y: X = %1</source>
        <translation>X und Y getauscht: X = %1</translation>
    </message>
    <message>
        <source>clear X</source>
        <translation>X gelöscht</translation>
    </message>
    <message>
        <source>clear all</source>
        <translation>alles gelöscht</translation>
    </message>
    <message>
        <source>extract %1 of %2 = %3</source>
        <translation>%1 aus %2 extrahiert = %3</translation>
    </message>
    <message>
        <source>deposit %1 into %2 of %3 = %4</source>
        <translation>%1 in %2 von %3 eingesetzt = %4</translation>
    </message>
    <message>
        <source>bit %1 set: X = %2</source>
        <translation>Bit %1 gesetzt: X = %2</translation>
    </message>
    <message>
        <source>bit %1 cleared: X = %2</source>
        <translation>Bit %1 gelöscht: X = %2</translation>
    </message>
    <message>
        <source>ones in %1 = %2</source>
        <translation>Einsen in %1 = %2</translation>
    </message>
    <message>
        <source>bits of %1 reversed = %2</source>
        <translation>Bits von %1 umgekehrt = %2</translation>
    </message>
    <message>
        <source>bytes of %1 swapped = %2</source>
        <translation>Bytes von %1 getauscht = %2</translation>
    </message>
    <message>
        <source>%1 ones at the right = %2</source>
        <translation>%1 Einsen rechts = %2</translation>
    </message>
    <message>
        <source>%1 ones at the left = %2</source>
        <translation>%1 Einsen links = %2</translation>
    </message>
</context>
<context>
    <name>StrictReading</name>
    <message>
        <source>is not a number in a known notation</source>
        <translation>ist keine Zahl in einer bekannten Schreibweise</translation>
    </message>
    <message>
        <source>does not fit in 32 bits</source>
        <translation>passt nicht in 32 Bit</translation>
    </message>
    <message>
        <source>is outside the signed range -2147483648 to 2147483647</source>
        <translation>liegt außerhalb des vorzeichenbehafteten Bereichs -2147483648 bis 2147483647</translation>
    </message>
    <message>
        <source>has a minus sign, which only decimal numbers and floats take</source>
        <translation>hat ein Minuszeichen, das nur Dezimalzahlen und Floats haben dürfen</translation>
    </message>
    <message>
        <source>is negative, but read unsigned</source>
        <translation>ist negativ, wird aber vorzeichenlos gelesen</translation>
    </message>
    <message>
        <source>a binary digit</source>
        <translation>eine Binärziffer</translation>
    </message>
    <message>
        <source>an octal digit</source>
        <translation>eine Oktalziffer</translation>
    </message>
    <message>
        <source>a hexadecimal digit</source>
        <translation>eine Hexadezimalziffer</translation>
    </message>
    <message>
        <source>a decimal digit</source>
        <translation>eine Dezimalziffer</translation>
    </message>
    <message>
        <source>has no digits</source>
        <translation>hat keine Ziffern</translation>
    </message>
    <message>
        <source>has a group separator out of place</source>
        <translation>hat ein Gruppentrennzeichen an falscher Stelle</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not %2</source>
        <translation>&apos;%1&apos; ist nicht %2</translation>
    </message>
    <message>
        <source>has a character that is not %1</source>
        <translation>hat ein Zeichen, das nicht %1 ist</translation>
    </message>
    <message>
        <source>is not an integer; a float is written with an f suffix, as %1</source>
        <translation>ist keine Ganzzahl; ein Float wird mit dem Suffix f geschrieben, als %1</translation>
    </message>
    <message>
        <source>is not an IP address of four dotted parts</source>
        <translation>ist keine IP-Adresse aus vier Teilen mit Punkten</translation>
    </message>
    <message>
        <source>has an IP address part with a leading 0</source>
        <translation>hat einen IP-Adressteil mit führender 0</translation>
    </message>
    <message>
        <source>has an IP address part above 255</source>
        <translation>hat einen IP-Adressteil über 255</translation>
    </message>
    <message>
        <source>is too large for a float</source>
        <translation>ist zu groß für ein Float</translation>
    </message>
    <message>
        <source>is too small for a float: it would read as 0</source>
        <translation>ist zu klein für ein Float: Es würde als 0 gelesen</translation>
    </message>
    <message>
        <source>is not a float</source>
        <translation>ist kein Float</translation>
    </message>
    <message>
        <source>cannot be read with the switch %1</source>
        <translation>kann mit dem Schalter %1 nicht gelesen werden</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
</context>
<context>
    <name>StripRoom</name>
    <message>
        <source>Hide Inspector</source>
        <translation>Inspektor ausblenden</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>Inspektor einblenden</translation>
    </message>
    <message>
        <source>Inspector shown</source>
        <translation>Inspektor eingeblendet</translation>
    </message>
    <message>
        <source>Inspector hidden</source>
        <translation>Inspektor ausgeblendet</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>float</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>read as float</source>
        <translation>als Float gelesen</translation>
    </message>
    <message>
        <source>Not a value: %1</source>
        <translation>Kein Wert: %1</translation>
    </message>
    <message>
        <source>field value</source>
        <translation>Feldwert</translation>
    </message>
    <message>
        <source>into bits %1:%2</source>
        <translation>in Bits %1:%2</translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>ended %1</source>
        <translation>beendet %1</translation>
    </message>
</context>
<context>
    <name>TapeRoom</name>
    <message>
        <source>Hide Tape</source>
        <translation>Protokoll ausblenden</translation>
    </message>
    <message>
        <source>Show Tape</source>
        <translation>Protokoll einblenden</translation>
    </message>
    <message>
        <source>Tape cleared</source>
        <translation>Protokoll geleert</translation>
    </message>
    <message>
        <source>Tape shown</source>
        <translation>Protokoll eingeblendet</translation>
    </message>
    <message>
        <source>Tape hidden</source>
        <translation>Protokoll ausgeblendet</translation>
    </message>
    <message>
        <source>pick up</source>
        <translation>übernommen</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
</context>
<context>
    <name>TapeView</name>
    <message>
        <source>Tape</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Enter picks a line up into X, the Menu key copies, Escape goes back to X</source>
        <translation>Eingabe übernimmt eine Zeile nach X, die Menütaste kopiert, Esc führt zurück zu X</translation>
    </message>
    <message>
        <source>Pick Up into X</source>
        <translation>Nach X übernehmen</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Copy Line</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy Whole Tape</source>
        <translation>Ganzes Protokoll kopieren</translation>
    </message>
    <message>
        <source>Clear Tape</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Keep Between Runs</source>
        <translation>Zwischen Starts behalten</translation>
    </message>
    <message>
        <source>Hide Tape</source>
        <translation>Protokoll ausblenden</translation>
    </message>
    <message>
        <source>%1, undone</source>
        <translation>%1, rückgängig gemacht</translation>
    </message>
    <message>
        <source>  (undone)</source>
        <translation>  (rückgängig)</translation>
    </message>
</context>
<context>
    <name>TextReading</name>
    <message>
        <source>dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>underscore</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <source>colon</source>
        <translation>Doppelpunkt</translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation>Apostroph</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>Anführungszeichen</translation>
    </message>
    <message>
        <source>binary</source>
        <translation>binär</translation>
    </message>
    <message>
        <source>octal</source>
        <translation>oktal</translation>
    </message>
    <message>
        <source>hexadecimal</source>
        <translation>hexadezimal</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>dezimal</translation>
    </message>
    <message>
        <source>read as %1 %2</source>
        <translation>gelesen als %1 %2</translation>
    </message>
    <message>
        <source>; no digit</source>
        <translation>; keine Ziffer</translation>
    </message>
    <message>
        <source>; %1 and %2 more ignored</source>
        <translation>; %1 und %2 weitere übergangen</translation>
    </message>
    <message>
        <source>; %1 ignored</source>
        <translation>; %1 übergangen</translation>
    </message>
    <message>
        <source>; %1 not read: the word was full</source>
        <translation>; %1 nicht gelesen: das Wort war voll</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>gelesen als %1</translation>
    </message>
    <message>
        <source>, no digit</source>
        <translation>, keine Ziffer</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>, %1 and more ignored</source>
        <translation>, %1 und weitere übergangen</translation>
    </message>
    <message>
        <source>, %1 ignored</source>
        <translation>, %1 übergangen</translation>
    </message>
    <message>
        <source>, %1 not read</source>
        <translation>, %1 nicht gelesen</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Ostrevan Tarnwick 1.0.4 by Pellamere</source>
        <translation>Ostrevan Tarnwick 1.0.4 von Pellamere</translation>
    </message>
    <message>
        <source>Double Click to Set the Base for Keyboard
Right Click to Show Pop-up Menu</source>
        <translation>Doppelklick: Basis für die Tastatur wählen
Rechtsklick: Kontextmenü zeigen</translation>
    </message>
    <message>
        <source>Character 1</source>
        <translation>Zeichen 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>Zeichen 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>Zeichen 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>Zeichen 4</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Register X</source>
        <translation>Register X</translation>
    </message>
    <message>
        <source>Register Y</source>
        <translation>Register Y</translation>
    </message>
    <message>
        <source>Register Z</source>
        <translation>Register Z</translation>
    </message>
    <message>
        <source>Register T</source>
        <translation>Register T</translation>
    </message>
    <message>
        <source>Others execute</source>
        <translation>Andere ausführen</translation>
    </message>
    <message>
        <source>Others write</source>
        <translation>Andere schreiben</translation>
    </message>
    <message>
        <source>Others read</source>
        <translation>Andere lesen</translation>
    </message>
    <message>
        <source>Group execute</source>
        <translation>Gruppe ausführen</translation>
    </message>
    <message>
        <source>Group write</source>
        <translation>Gruppe schreiben</translation>
    </message>
    <message>
        <source>Group read</source>
        <translation>Gruppe lesen</translation>
    </message>
    <message>
        <source>Owner execute</source>
        <translation>Besitzer ausführen</translation>
    </message>
    <message>
        <source>Owner write</source>
        <translation>Besitzer schreiben</translation>
    </message>
    <message>
        <source>Owner read</source>
        <translation>Besitzer lesen</translation>
    </message>
    <message>
        <source>Keyboard base: typing goes here, Shift+F10 opens its menu</source>
        <translation>Tastaturbasis: Eingaben gehen hierhin, Umschalt+F10 öffnet ihr Menü</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F10 selects how the bits are numbered</source>
        <translation>Strg+Umschalt+F10 wählt, wie die Bits nummeriert sind</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>ASCII characters</source>
        <translation>ASCII-Zeichen</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 ein</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>Keyboard input in %1</source>
        <translation>Tastatureingabe in %1</translation>
    </message>
    <message>
        <source>Bit %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>Bit numbering %1</source>
        <translation>Bitnummerierung %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>eingefügt</translation>
    </message>
    <message>
        <source>Not available here: this desktop decides itself which windows stay on top</source>
        <translation>Hier nicht verfügbar: Dieser Desktop entscheidet selbst, welche Fenster oben bleiben</translation>
    </message>
    <message>
        <source>Does not fit</source>
        <translation>Passt nicht</translation>
    </message>
    <message>
        <source>Switch to IP</source>
        <translation>Zu IP wechseln</translation>
    </message>
    <message>
        <source>Switch to Hexadecimal</source>
        <translation>Zu Hexadezimal wechseln</translation>
    </message>
    <message>
        <source>Switch to Octal</source>
        <translation>Zu Oktal wechseln</translation>
    </message>
    <message>
        <source>ASCII Char</source>
        <translation>ASCII-Zeichen</translation>
    </message>
    <message>
        <source>Switch to Binary</source>
        <translation>Zu Binär wechseln</translation>
    </message>
    <message>
        <source>Showing Octal</source>
        <translation>Oktal wird gezeigt</translation>
    </message>
    <message>
        <source>Showing Hexadecimal</source>
        <translation>Hexadezimal wird gezeigt</translation>
    </message>
    <message>
        <source>Showing IP Address</source>
        <translation>IP-Adresse wird gezeigt</translation>
    </message>
    <message>
        <source>Showing Binary</source>
        <translation>Binär wird gezeigt</translation>
    </message>
    <message>
        <source>2&apos;s Complement</source>
        <translation>Zweierkomplement</translation>
    </message>
</context>
<context>
    <name>WindowDefinition</name>
    <message>
        <source>Octal</source>
        <translation>Oktal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>RPN Calculator</source>
        <translation>UPN-Rechner</translation>
    </message>
    <message>
        <source>Switch to Octal</source>
        <translation>Zu Oktal wechseln</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Immer oben</translation>
    </message>
    <message>
        <source>Set Main Form Stay On Top</source>
        <translation>Hauptfenster immer im Vordergrund</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Vorz.</translation>
    </message>
    <message>
        <source>Switch Signed/Unsigned</source>
        <translation>Mit/ohne Vorzeichen umschalten</translation>
    </message>
    <message>
        <source>Hex View</source>
        <translation>Als Hex</translation>
    </message>
    <message>
        <source>Switch Hex Stack View</source>
        <translation>Stapel hexadezimal zeigen</translation>
    </message>
    <message>
        <source>Switch to IP</source>
        <translation>Zu IP wechseln</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Invert All Bits</source>
        <translation>Alle Bits invertieren</translation>
    </message>
    <message>
        <source>Char</source>
        <translation>Char</translation>
    </message>
    <message>
        <source>Right Click to Select Bit Numbering Scheme</source>
        <translation>Rechtsklick: Bitnummerierung wählen</translation>
    </message>
    <message>
        <source>Bsp</source>
        <translation>Rück</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source> User    Group    Other</source>
        <translation>Eigner   Grp.   Andere</translation>
    </message>
    <message>
        <source>User(Owner) Read</source>
        <translation>Besitzer lesen</translation>
    </message>
    <message>
        <source>User(Owner) Write</source>
        <translation>Besitzer schreiben</translation>
    </message>
    <message>
        <source>User(Owner) Execute</source>
        <translation>Besitzer ausführen</translation>
    </message>
    <message>
        <source>User Group Read</source>
        <translation>Gruppe lesen</translation>
    </message>
    <message>
        <source>User Group Write</source>
        <translation>Gruppe schreiben</translation>
    </message>
    <message>
        <source>User Group Execute</source>
        <translation>Gruppe ausführen</translation>
    </message>
    <message>
        <source>Others Read</source>
        <translation>Andere lesen</translation>
    </message>
    <message>
        <source>Others Write</source>
        <translation>Andere schreiben</translation>
    </message>
    <message>
        <source>Others Execute</source>
        <translation>Andere ausführen</translation>
    </message>
    <message>
        <source>Shift T Register Left</source>
        <translation>Register T nach links schieben</translation>
    </message>
    <message>
        <source>Shift T Register Right</source>
        <translation>Register T nach rechts schieben</translation>
    </message>
    <message>
        <source>Invert T Register</source>
        <translation>Register T invertieren</translation>
    </message>
    <message>
        <source>Shift Z Register Left</source>
        <translation>Register Z nach links schieben</translation>
    </message>
    <message>
        <source>Shift Z Register Right</source>
        <translation>Register Z nach rechts schieben</translation>
    </message>
    <message>
        <source>Invert Z Register</source>
        <translation>Register Z invertieren</translation>
    </message>
    <message>
        <source>Shift Y Register Left</source>
        <translation>Register Y nach links schieben</translation>
    </message>
    <message>
        <source>Shift Y Register Right</source>
        <translation>Register Y nach rechts schieben</translation>
    </message>
    <message>
        <source>Invert Y Register</source>
        <translation>Register Y invertieren</translation>
    </message>
    <message>
        <source>Shift X Register Left</source>
        <translation>Register X nach links schieben</translation>
    </message>
    <message>
        <source>Shift X Register Right</source>
        <translation>Register X nach rechts schieben</translation>
    </message>
    <message>
        <source>Invert X Register</source>
        <translation>Register X invertieren</translation>
    </message>
    <message>
        <source>Stack Up</source>
        <translation>Stapel nach oben</translation>
    </message>
    <message>
        <source>Stack Down</source>
        <translation>Stapel nach unten</translation>
    </message>
    <message>
        <source>X-Y Swap</source>
        <translation>X und Y tauschen</translation>
    </message>
    <message>
        <source>Arithmetic Add</source>
        <translation>Arithmetisch addieren</translation>
    </message>
    <message>
        <source>Arithmetic Subtract</source>
        <translation>Arithmetisch subtrahieren</translation>
    </message>
    <message>
        <source>Bitwise And</source>
        <translation>Bitweises AND</translation>
    </message>
    <message>
        <source>Bitwise Or</source>
        <translation>Bitweises OR</translation>
    </message>
    <message>
        <source>Bitwise Xor</source>
        <translation>Bitweises XOR</translation>
    </message>
    <message>
        <source>Clear X Register</source>
        <translation>Register X löschen</translation>
    </message>
    <message>
        <source>Clear All Registers</source>
        <translation>Alle Register löschen</translation>
    </message>
    <message>
        <source>Arithmetic Multiply</source>
        <translation>Arithmetisch multiplizieren</translation>
    </message>
    <message>
        <source>Arithmetic Divide</source>
        <translation>Arithmetisch dividieren</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Arithmetisch nach links schieben</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Arithmetisch nach rechts schieben</translation>
    </message>
    <message>
        <source>Arithmetic Modulo</source>
        <translation>Arithmetisch modulo</translation>
    </message>
    <message>
        <source>Push X Register to Stack</source>
        <translation>Register X auf den Stapel legen</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Copy As 0x#### (C-Style)</source>
        <translation>Kopieren als 0x#### (C-Stil)</translation>
    </message>
    <message>
        <source>Copy As ####h (Intel ASM)</source>
        <translation>Kopieren als ####h (Intel-ASM)</translation>
    </message>
    <message>
        <source>Copy As $#### (Motorola  ASM)</source>
        <translation>Kopieren als $#### (Motorola-ASM)</translation>
    </message>
    <message>
        <source>Copy As &amp;&amp;H#### (Basic)</source>
        <translation>Kopieren als &amp;&amp;H#### (Basic)</translation>
    </message>
    <message>
        <source>Copy As #### (Pure Number)</source>
        <translation>Kopieren als #### (nur Zahl)</translation>
    </message>
    <message>
        <source>Copy As ###,### (Grouped)</source>
        <translation>Kopieren als ###,### (gruppiert)</translation>
    </message>
    <message>
        <source>Copy As #.###K (G/M/K)</source>
        <translation>Kopieren als #.###K (G/M/K)</translation>
    </message>
    <message>
        <source>Copy As ####B (Intel ASM)</source>
        <translation>Kopieren als ####B (Intel-ASM)</translation>
    </message>
    <message>
        <source>Copy As ###.###.###.### (IP Subnet Mask)</source>
        <translation>Kopieren als ###.###.###.### (IP-Subnetzmaske)</translation>
    </message>
    <message>
        <source>Copy As 0#### (C-Style)</source>
        <translation>Kopieren als 0#### (C-Stil)</translation>
    </message>
    <message>
        <source>Copy As ####O (Intel ASM)</source>
        <translation>Kopieren als ####O (Intel-ASM)</translation>
    </message>
    <message>
        <source>Copy As ####Q (Intel ASM)</source>
        <translation>Kopieren als ####Q (Intel-ASM)</translation>
    </message>
    <message>
        <source>Copy As &amp;&amp;O#### (Basic)</source>
        <translation>Kopieren als &amp;&amp;O#### (Basic)</translation>
    </message>
    <message>
        <source>Copy As rwxrwxrwx (UNIX File Permission)</source>
        <translation>Kopieren als rwxrwxrwx (UNIX-Dateirechte)</translation>
    </message>
    <message>
        <source>Copy As &quot;####&quot;</source>
        <translation>Kopieren als &quot;####&quot;</translation>
    </message>
</context>
<context>
    <name>WordReadings</name>
    <message>
        <source>carry</source>
        <translation>Carry</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>%1 bits</source>
        <translation>%1 Bits</translation>
    </message>
    <message>
        <source>halves %1, bytes %2</source>
        <translation>Hälften %1, Bytes %2</translation>
    </message>
    <message>
        <source>%1, %2, mask %3</source>
        <translation>%1, %2, Maske %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>exact %1</source>
        <translation>genau %1</translation>
    </message>
    <message>
        <source>Field %1, %2, hex %3</source>
        <translation>Feld %1, %2, hex %3</translation>
    </message>
    <message>
        <source>%1 one</source>
        <translation>%1 Eins</translation>
    </message>
    <message>
        <source>%1 ones</source>
        <translation>%1 Einsen</translation>
    </message>
    <message>
        <source>zeros: %1 leading, %2 trailing; %3; %4</source>
        <translation>Nullen: %1 vorn, %2 hinten; %3; %4</translation>
    </message>
    <message>
        <source>parity odd</source>
        <translation>Parität ungerade</translation>
    </message>
    <message>
        <source>parity even</source>
        <translation>Parität gerade</translation>
    </message>
    <message>
        <source>a power of two</source>
        <translation>eine Zweierpotenz</translation>
    </message>
    <message>
        <source>no power of two</source>
        <translation>keine Zweierpotenz</translation>
    </message>
</context>
<context>
    <name>WordStrip</name>
    <message>
        <source>Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Type a Float and Press Enter to Set X</source>
        <translation>Float eingeben und Eingabe drücken, um X zu setzen</translation>
    </message>
    <message>
        <source>X with Its Bytes Swapped</source>
        <translation>X mit vertauschten Bytes</translation>
    </message>
    <message>
        <source>Carry and Overflow of the Last Operation</source>
        <translation>Übertrag und Überlauf der letzten Operation</translation>
    </message>
    <message>
        <source>Type the Field&apos;s Bits (11:8) and Press Enter,
or Drag Across the Bits</source>
        <translation>Bits des Felds eingeben (11:8) und Eingabe drücken
oder über die Bits ziehen</translation>
    </message>
    <message>
        <source>Field value</source>
        <translation>Feldwert</translation>
    </message>
    <message>
        <source>Type the Field&apos;s Value and Press Enter to Set Its Bits of X</source>
        <translation>Wert des Felds eingeben und Eingabe drücken, um seine Bits in X zu setzen</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Extract the Field into X (Ctrl+G)</source>
        <translation>Feld nach X lesen (Strg+G)</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Deposit X into the Field of Y (Ctrl+P)</source>
        <translation>X in das Feld von Y einsetzen (Strg+P)</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Copy Line</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>The Ones of X, Its Zeros at Each End and Its Parity</source>
        <translation>Die Einsen von X, seine Nullen an beiden Enden und seine Parität</translation>
    </message>
</context>
</TS>
