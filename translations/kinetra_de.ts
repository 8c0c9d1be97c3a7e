<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AnswerLog</name>
    <message>
        <source>Cannot write to the answer log %1: %2</source>
        <translation>In das Antwortprotokoll %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>The last record of the answer log %1 was cut short: its %2 of %n bytes were dropped so that the answers after it can be read.</source>
        <translation>
            <numerusform>Der letzte Eintrag des Antwortprotokolls %1 war abgeschnitten: Seine %2 von %n Byte wurden verworfen, damit die Antworten danach gelesen werden können.</numerusform>
            <numerusform>Der letzte Eintrag des Antwortprotokolls %1 war abgeschnitten: Seine %2 von %n Bytes wurden verworfen, damit die Antworten danach gelesen werden können.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnswerStats</name>
    <message>
        <source>Cannot read the answer log %1: %2</source>
        <translation>Das Antwortprotokoll %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>es ist größer als %1 MB</translation>
    </message>
    <message>
        <source>begun</source>
        <extracomment>Column headings of the printed statistics (kinetra --statistics)</extracomment>
        <translation>begonnen</translation>
    </message>
    <message>
        <source>delayed 1 min</source>
        <translation>1 Min. verschoben</translation>
    </message>
    <message>
        <source>delayed 5 min</source>
        <translation>5 Min. verschoben</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>other</source>
        <translation>andere</translation>
    </message>
    <message>
        <source>stretch now</source>
        <translation>jetzt dehnen</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>wiederhergestellt</translation>
    </message>
    <message>
        <source>away</source>
        <translation>abwesend</translation>
    </message>
    <message>
        <source>woken</source>
        <translation>aufgewacht</translation>
    </message>
    <message>
        <source>date</source>
        <extracomment>The date column&apos;s heading of the printed statistics</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>total</source>
        <extracomment>The row of the totals of the printed statistics</extracomment>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>Breaks taken:</source>
        <translation>Gemachte Pausen:</translation>
    </message>
    <message>
        <source>Prompts:</source>
        <translation>Abfragen:</translation>
    </message>
    <message>
        <source>Begun at once:</source>
        <translation>Sofort begonnen:</translation>
    </message>
    <message>
        <source>Longest run of days with a break:</source>
        <translation>Meiste Tage in Folge mit Pause:</translation>
    </message>
    <message>
        <source>Average breaks on a day with any:</source>
        <translation>Schnitt je Tag mit Pausen:</translation>
    </message>
    <message>
        <source>Most breaks begun:</source>
        <translation>Häufigste Pausenzeit:</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Ausgelassen:</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Übersprungen:</translation>
    </message>
    <message>
        <source>%1 to %2 (%3)

</source>
        <translation>%1 bis %2 (%3)

</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of prompts</source>
        <translation>%1 % der Abfragen</translation>
    </message>
    <message>
        <source>%1-%2 (%3)</source>
        <extracomment>The hour of the day in which most breaks began: from %1 to %2, and how many (%3)</extracomment>
        <translation>%1–%2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) out of range</source>
        <translation>
            <numerusform>%n Eintrag außerhalb des gültigen Bereichs</numerusform>
            <numerusform>%n Einträge außerhalb des gültigen Bereichs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) of a torn last record</source>
        <translation>
            <numerusform>%n Byte eines unvollständigen letzten Eintrags</numerusform>
            <numerusform>%n Bytes eines unvollständigen letzten Eintrags</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Could not write the %1 %2: %3</source>
        <translation>%1 %2 konnte nicht geschrieben werden: %3</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>a log-in entry cannot hold a path with %1</source>
        <translation>ein Anmeldeeintrag kann keinen Pfad mit %1 enthalten</translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation>einem Wagenrücklauf</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>einem Zeilenumbruch</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>einem Steuerzeichen</translation>
    </message>
    <message>
        <source>desktop sessions do not find a program whose path holds a percent sign (%)</source>
        <translation>Desktop-Sitzungen finden kein Programm, dessen Pfad ein Prozentzeichen (%) enthält</translation>
    </message>
    <message>
        <source>Could not remove the log-in entry %1: %2</source>
        <translation>Der Anmeldeeintrag %1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Kinetra cannot start at log-in from %1: %2. Move Kinetra to a folder without one.</source>
        <translation>Kinetra kann bei der Anmeldung nicht aus %1 starten: %2. Verschieben Sie Kinetra in einen Ordner ohne dieses Zeichen.</translation>
    </message>
    <message>
        <source>Could not make the directory %1</source>
        <translation>Das Verzeichnis %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>log-in entry</source>
        <comment>named in &quot;Could not write the log-in entry &lt;path&gt;&quot;</comment>
        <translation>Anmeldeeintrag</translation>
    </message>
    <message>
        <source>Reminds you to take a stretching break</source>
        <extracomment>The comment of the log-in (autostart) entry, which a session&apos;s settings list</extracomment>
        <translation>Erinnert Sie an kurze Dehnpausen</translation>
    </message>
</context>
<context>
    <name>BreakCycle</name>
    <message>
        <source>A window of Kinetra is open: close it first.</source>
        <translation>Ein Fenster von Kinetra ist offen: Schließen Sie es zuerst.</translation>
    </message>
    <message>
        <source>Kinetra is ending.</source>
        <translation>Kinetra wird beendet.</translation>
    </message>
    <message>
        <source>The break prompt is open: answer it first.</source>
        <translation>Die Pausenabfrage ist offen: Beantworten Sie sie zuerst.</translation>
    </message>
    <message>
        <source>The break prompt is open: answer it to begin the break.</source>
        <translation>Die Pausenabfrage ist offen: Beantworten Sie sie, um die Pause zu beginnen.</translation>
    </message>
    <message>
        <source>A break is already running.</source>
        <translation>Es läuft bereits eine Pause.</translation>
    </message>
    <message>
        <source>A pause cannot last less than no time.</source>
        <translation>Pausen lassen sich nicht für eine negative Dauer aussetzen.</translation>
    </message>
    <message>
        <source>Breaks are already paused until you resume them.</source>
        <translation>Die Pausen sind bereits ausgesetzt, bis Sie sie fortsetzen.</translation>
    </message>
    <message>
        <source>Breaks are already paused for longer, until %1.</source>
        <translation>Die Pausen sind bereits länger ausgesetzt, bis %1.</translation>
    </message>
    <message>
        <source>Breaks are not paused.</source>
        <translation>Die Pausen sind nicht ausgesetzt.</translation>
    </message>
    <message>
        <source>Breaks are paused: there is no next break to skip.</source>
        <translation>Die Pausen sind ausgesetzt: Es gibt keine nächste Pause zum Überspringen.</translation>
    </message>
    <message>
        <source>A break is running: the next wait begins when it ends.</source>
        <translation>Eine Pause läuft: Die nächste Wartezeit beginnt, wenn sie endet.</translation>
    </message>
    <message>
        <source>There are no breaks: the interval is 0.</source>
        <translation>Es gibt keine Pausen: Das Intervall ist 0.</translation>
    </message>
    <message>
        <source>Kinetra: time to stretch</source>
        <translation>Kinetra: Zeit zum Dehnen</translation>
    </message>
    <message>
        <source>Kinetra: Finished!</source>
        <translation>Kinetra: Fertig!</translation>
    </message>
    <message>
        <source>Stretch %1 of %2: %3</source>
        <translation>Übung %1 von %2: %3</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <translation>Pausen ausgesetzt bis %1</translation>
    </message>
    <message>
        <source>Breaks paused until you resume</source>
        <translation>Pausen ausgesetzt, bis Sie sie fortsetzen</translation>
    </message>
    <message>
        <source>No breaks: the interval is 0</source>
        <translation>Keine Pausen: Das Intervall ist 0</translation>
    </message>
    <message>
        <source>Break waits: %1</source>
        <translation>Pause wartet: %1</translation>
    </message>
    <message>
        <source>Away: counted as a break</source>
        <translation>Abwesend: als Pause gezählt</translation>
    </message>
    <message>
        <source>Break due: waiting until you close %1</source>
        <translation>Pause fällig: wartet, bis Sie %1 schließen</translation>
    </message>
    <message>
        <source>Break due now</source>
        <translation>Pause jetzt fällig</translation>
    </message>
    <message>
        <source>Next stretch in less than a minute (at %1)</source>
        <translation>Nächste Dehnpause in weniger als einer Minute (um %1)</translation>
    </message>
    <message numerus="yes">
        <source>Next stretch in %n minute(s) (at %1)</source>
        <translation>
            <numerusform>Nächste Dehnpause in %n Minute (um %1)</numerusform>
            <numerusform>Nächste Dehnpause in %n Minuten (um %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreakSession</name>
    <message>
        <source>The settings cannot be saved. The break goes on, but the exercise it has reached will not be remembered.</source>
        <translation>Die Einstellungen können nicht gespeichert werden. Die Pause läuft weiter, aber Kinetra merkt sich nicht, bei welcher Übung sie angekommen ist.</translation>
    </message>
</context>
<context>
    <name>Busy</name>
    <message>
        <source>camera in use</source>
        <translation>Kamera in Gebrauch</translation>
    </message>
    <message>
        <source>do not disturb</source>
        <translation>Bitte nicht stören</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>Mikrofon in Gebrauch</translation>
    </message>
    <message>
        <source>fullscreen window</source>
        <translation>Vollbildfenster</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Cannot read the exercise file %1: %2</source>
        <translation>Die Übungsdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ControlAdaptor</name>
    <message>
        <source>No method %1 in %2</source>
        <translation>Keine Methode %1 in %2</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>&apos;%1&apos; with another command: one at a time</source>
        <translation>„%1“ zusammen mit einem anderen Befehl: immer nur einen auf einmal</translation>
    </message>
    <message>
        <source>--pause needs a time: 30m, 1h, a number of minutes, tomorrow or forever</source>
        <translation>--pause braucht eine Zeitangabe: 30m, 1h, eine Anzahl Minuten, tomorrow oder forever</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time to pause for: 30m, 1h, a number of minutes (a year at most), tomorrow or forever</source>
        <translation>„%1“ ist keine Zeitangabe zum Aussetzen: 30m, 1h, eine Anzahl Minuten (höchstens ein Jahr), tomorrow oder forever</translation>
    </message>
    <message>
        <source>unknown switch &apos;%1&apos; with a command to the running Kinetra</source>
        <translation>unbekannter Schalter „%1“ bei einem Befehl an das laufende Kinetra</translation>
    </message>
    <message>
        <source>--json and --follow go with --status</source>
        <translation>--json und --follow gehören zu --status</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json gehört zu --status</translation>
    </message>
    <message>
        <source>--follow goes with --status --json</source>
        <translation>--follow gehört zu --status --json</translation>
    </message>
    <message>
        <source>nothing owns %1 on the session bus</source>
        <translation>auf dem Sitzungsbus gehört %1 niemandem</translation>
    </message>
    <message>
        <source>the running Kinetra did not answer</source>
        <translation>das laufende Kinetra hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Kinetra is not running (%1)</source>
        <translation>Kinetra läuft nicht (%1)</translation>
    </message>
    <message>
        <source>the running Kinetra answered with nothing</source>
        <translation>das laufende Kinetra hat leer geantwortet</translation>
    </message>
    <message>
        <source>could not listen to the session bus: %1</source>
        <translation>der Sitzungsbus konnte nicht abgehört werden: %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>Why no running copy was found: what the session bus said, and what the socket said</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>the running Kinetra&apos;s answer could not be read</source>
        <translation>die Antwort des laufenden Kinetra konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>in die Standardausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A panel&apos;s short text: the minutes to the next break</extracomment>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>due</source>
        <extracomment>A panel&apos;s short text: the break is due</extracomment>
        <translation>fällig</translation>
    </message>
    <message>
        <source>break due</source>
        <extracomment>A panel&apos;s short text: the break prompt is open</extracomment>
        <translation>Pause fällig</translation>
    </message>
    <message>
        <source>break %1/%2</source>
        <extracomment>A panel&apos;s short text: a break plays its stretch %1 of %2</extracomment>
        <translation>Pause %1/%2</translation>
    </message>
    <message>
        <source>break</source>
        <extracomment>A panel&apos;s short text: a break plays</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>A panel&apos;s short text: breaks are paused</extracomment>
        <translation>ausgesetzt</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A panel&apos;s short text: no breaks come</extracomment>
        <translation>aus</translation>
    </message>
    <message>
        <source>there is no session bus</source>
        <translation>es gibt keinen Sitzungsbus</translation>
    </message>
</context>
<context>
    <name>ControlSocket</name>
    <message>
        <source>no socket at %1</source>
        <translation>kein Socket unter %1</translation>
    </message>
    <message>
        <source>no copy answers on %1</source>
        <translation>keine Instanz antwortet auf %1</translation>
    </message>
    <message>
        <source>%1 is held by another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
</context>
<context>
    <name>ControlSocketServer</name>
    <message>
        <source>A request is: %1 METHOD [SECONDS]</source>
        <translation>Eine Anfrage lautet: %1 METHOD [SECONDS]</translation>
    </message>
    <message>
        <source>Kinetra has not begun its break cycle yet.</source>
        <translation>Kinetra hat seinen Pausenzyklus noch nicht begonnen.</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 erwartet kein Argument</translation>
    </message>
    <message numerus="yes">
        <source>%n followers are listening already.</source>
        <translation>
            <numerusform>Es ist bereits %n Beobachter verbunden.</numerusform>
            <numerusform>Es sind bereits %n Beobachter verbunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause takes a number of seconds</source>
        <translation>Pause erwartet eine Anzahl Sekunden</translation>
    </message>
</context>
<context>
    <name>ConvertDat</name>
    <message>
        <source>The helper library %1 (%2) has no routine CONVERTDAT.</source>
        <translation>Die Hilfsbibliothek %1 (%2) hat keine Routine CONVERTDAT.</translation>
    </message>
    <message>
        <source>The helper library %1 was not found beside the program or on the library search path.</source>
        <translation>Die Hilfsbibliothek %1 wurde weder neben dem Programm noch im Suchpfad für Bibliotheken gefunden.</translation>
    </message>
    <message>
        <source>The temporary directory %1 does not exist, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>Das temporäre Verzeichnis %1 existiert nicht, daher kann keine Animation gezeigt werden. Setzen Sie TMPDIR auf ein Verzeichnis, in das Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>The temporary directory %1 is not a directory, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>Das temporäre Verzeichnis %1 ist kein Verzeichnis, daher kann keine Animation gezeigt werden. Setzen Sie TMPDIR auf ein Verzeichnis, in das Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>The temporary directory %1 cannot be written, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>In das temporäre Verzeichnis %1 kann nicht geschrieben werden, daher kann keine Animation gezeigt werden. Setzen Sie TMPDIR auf ein Verzeichnis, in das Sie schreiben dürfen.</translation>
    </message>
</context>
<context>
    <name>DesktopNotice</name>
    <message numerus="yes">
        <source>Stretch break in %n minute(s)</source>
        <translation>
            <numerusform>Dehnpause in %n Minute</numerusform>
            <numerusform>Dehnpause in %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stretch break in %n second(s)</source>
        <translation>
            <numerusform>Dehnpause in %n Sekunde</numerusform>
            <numerusform>Dehnpause in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Delay 5 Minutes</source>
        <extracomment>A button of the desktop notification shown before a break</extracomment>
        <translation>5 Minuten später</translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>Diese Pause überspringen</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Neck side tilt</source>
        <comment>KINTRA01 title</comment>
        <extracomment>Exercise 01&apos;s title, above its instructions.</extracomment>
        <translation>Kopf seitlich neigen</translation>
    </message>
    <message>
        <source>Sit tall. Slowly tilt your head, right ear towards your right shoulder, keeping the shoulder down. Hold for fifteen seconds, then tilt to the left. Go only as far as is comfortable; stop if you feel pain, dizziness or tingling.</source>
        <comment>KINTRA01 instructions</comment>
        <extracomment>Exercise 01&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Sitzen Sie aufrecht. Neigen Sie den Kopf langsam, rechtes Ohr zur rechten Schulter; die Schulter bleibt unten. Fünfzehn Sekunden halten, dann nach links. Nur so weit, wie es angenehm ist; hören Sie bei Schmerzen, Schwindel oder Kribbeln auf.</translation>
    </message>
    <message>
        <source>Wrist stretch</source>
        <comment>KINTRA02 title</comment>
        <extracomment>Exercise 02&apos;s title, above its instructions.</extracomment>
        <translation>Handgelenk dehnen</translation>
    </message>
    <message>
        <source>Stretch your right arm out in front, elbow straight, fingers up. Draw the fingers gently back with your other hand and hold for fifteen seconds. Then change hands. Stop if you feel pain or tingling.</source>
        <comment>KINTRA02 instructions</comment>
        <extracomment>Exercise 02&apos;s instructions. Reading time: 10.5 s: the instructions are read in that time while the figure waits, about 35 words at 200 words a minute (Japanese and Chinese: about 87 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Strecken Sie den rechten Arm nach vorn, Ellbogen gestreckt, Finger nach oben. Ziehen Sie die Finger mit der anderen Hand sanft zurück; fünfzehn Sekunden halten. Dann Hand wechseln. Hören Sie bei Schmerzen oder Kribbeln auf.</translation>
    </message>
    <message>
        <source>Shoulder shrugs</source>
        <comment>KINTRA03 title</comment>
        <extracomment>Exercise 03&apos;s title, above its instructions.</extracomment>
        <translation>Schultern heben</translation>
    </message>
    <message>
        <source>Let your arms hang loosely. Breathe in and lift both shoulders towards your ears. Hold for two seconds, then breathe out and let them drop. Repeat eight times at an easy pace, keeping your jaw loose. Stop if it hurts.</source>
        <comment>KINTRA03 instructions</comment>
        <extracomment>Exercise 03&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Lassen Sie die Arme locker hängen. Atmen Sie ein und ziehen Sie beide Schultern zu den Ohren. Zwei Sekunden halten, dann ausatmen und sie fallen lassen. Achtmal in ruhigem Tempo wiederholen, den Kiefer locker. Hören Sie auf, wenn es schmerzt.</translation>
    </message>
    <message>
        <source>Seated side bend</source>
        <comment>KINTRA04 title</comment>
        <extracomment>Exercise 04&apos;s title, above its instructions.</extracomment>
        <translation>Seitbeuge im Sitzen</translation>
    </message>
    <message>
        <source>Sit tall. Raise your right arm over your head and lean slowly to the left, feeling a stretch along your right side. Hold for fifteen seconds, come up and change sides. Leave it out if you have back trouble; stop at any pain.</source>
        <comment>KINTRA04 instructions</comment>
        <extracomment>Exercise 04&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Sitzen Sie aufrecht. Heben Sie den rechten Arm über den Kopf und neigen Sie sich langsam nach links, bis Sie die rechte Seite gedehnt spüren. Fünfzehn Sekunden halten, aufrichten, Seite wechseln. Bei Rückenproblemen auslassen; bei Schmerzen aufhören.</translation>
    </message>
    <message>
        <source>Look over your shoulder</source>
        <comment>KINTRA05 title</comment>
        <extracomment>Exercise 05&apos;s title, above its instructions.</extracomment>
        <translation>Über die Schulter schauen</translation>
    </message>
    <message>
        <source>Sit tall, chin level. Slowly turn your head to look over your right shoulder, only as far as is comfortable, and hold for ten seconds. Turn back, then do the same to the left. Never force the turn; stop if you feel pain or dizziness.</source>
        <comment>KINTRA05 instructions</comment>
        <extracomment>Exercise 05&apos;s instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Sitzen Sie aufrecht, das Kinn waagerecht. Drehen Sie den Kopf langsam und schauen Sie über die rechte Schulter, nur so weit, wie es angenehm ist; zehn Sekunden halten. Zurückdrehen, dann nach links. Nie mit Gewalt drehen; hören Sie bei Schmerzen oder Schwindel auf.</translation>
    </message>
    <message>
        <source>Fist and spread</source>
        <comment>KINTRA06 title</comment>
        <extracomment>Exercise 06&apos;s title, above its instructions.</extracomment>
        <translation>Faust und Finger spreizen</translation>
    </message>
    <message>
        <source>Raise your hands in front of you. Make a soft fist for two seconds, then spread your fingers wide for two seconds. Six times, then let your hands rest. Never squeeze hard; stop if it hurts.</source>
        <comment>KINTRA06 instructions</comment>
        <extracomment>Exercise 06&apos;s instructions. Reading time: 11 s: the instructions are read in that time while the figure waits, about 36 words at 200 words a minute (Japanese and Chinese: about 91 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Heben Sie die Hände vor sich. Zwei Sekunden eine lockere Faust machen, dann die Finger zwei Sekunden weit spreizen. Sechsmal, dann die Hände ruhen lassen. Nie fest drücken; hören Sie auf, wenn es schmerzt.</translation>
    </message>
    <message>
        <source>Upper back stretch</source>
        <comment>KINTRA07 title</comment>
        <extracomment>Exercise 07&apos;s title, above its instructions.</extracomment>
        <translation>Oberen Rücken dehnen</translation>
    </message>
    <message>
        <source>Link your fingers and stretch your arms out in front at shoulder height. Round your upper back, let your head drop a little and push your hands away. Hold for fifteen seconds, then sit up slowly. Twice. Stop if you feel pain.</source>
        <comment>KINTRA07 instructions</comment>
        <extracomment>Exercise 07&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Verschränken Sie die Finger und strecken Sie die Arme auf Schulterhöhe nach vorn. Runden Sie den oberen Rücken, lassen Sie den Kopf etwas sinken und schieben Sie die Hände weg. Fünfzehn Sekunden halten, dann langsam aufrichten. Zweimal. Hören Sie bei Schmerzen auf.</translation>
    </message>
    <message>
        <source>Leg lift and ankle flex</source>
        <comment>KINTRA08 title</comment>
        <extracomment>Exercise 08&apos;s title, above its instructions.</extracomment>
        <translation>Bein heben, Fuß beugen</translation>
    </message>
    <message>
        <source>Sit tall and hold the sides of your seat. Straighten your right knee and pull your toes towards you; hold for five seconds. Point your toes away, hold again, then lower the foot. Change legs. Stop if your knee hurts.</source>
        <comment>KINTRA08 instructions</comment>
        <extracomment>Exercise 08&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Sitzen Sie aufrecht und halten Sie sich seitlich am Sitz fest. Rechtes Knie strecken, Zehen zu sich ziehen; fünf Sekunden halten. Zehen wegstrecken, wieder halten, dann den Fuß absenken. Bein wechseln. Hören Sie auf, wenn das Knie schmerzt.</translation>
    </message>
    <message>
        <source>Cross-body shoulder stretch</source>
        <comment>KINTRA09 title</comment>
        <extracomment>Exercise 09&apos;s title, above its instructions.</extracomment>
        <translation>Schulterdehnung vor der Brust</translation>
    </message>
    <message>
        <source>Bring your right arm across your chest. With your left hand, hold it above the elbow and draw it gently closer until you feel a stretch in the shoulder. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.</source>
        <comment>KINTRA09 instructions</comment>
        <extracomment>Exercise 09&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Führen Sie den rechten Arm quer vor die Brust. Fassen Sie ihn mit der linken Hand über dem Ellbogen und ziehen Sie ihn sanft heran, bis Sie die Schulter gedehnt spüren. Fünfzehn Sekunden halten, dann Arm wechseln, wieder halten. Hören Sie bei Schmerzen auf.</translation>
    </message>
    <message>
        <source>Calf raises</source>
        <comment>KINTRA10 title</comment>
        <extracomment>Exercise 10&apos;s title, above its instructions.</extracomment>
        <translation>Wadenheben</translation>
    </message>
    <message>
        <source>Stand tall, holding your desk or a wall, not a chair that may roll. Rise slowly onto your toes, hold two seconds, lower slowly. Eight times. Stop if your feet or calves hurt.</source>
        <comment>KINTRA10 instructions</comment>
        <extracomment>Exercise 10&apos;s instructions. Reading time: 10 s: the instructions are read in that time while the figure waits, about 33 words at 200 words a minute (Japanese and Chinese: about 83 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Aufrecht stehen, am Tisch oder an einer Wand festhalten, nicht an einem Stuhl mit Rollen. Langsam auf die Zehen heben, zwei Sekunden halten, langsam senken. Achtmal. Bei Schmerzen in Füßen oder Waden aufhören.</translation>
    </message>
    <message>
        <source>Chest opener</source>
        <comment>KINTRA11 title</comment>
        <extracomment>Exercise 11&apos;s title, above its instructions.</extracomment>
        <translation>Brust öffnen</translation>
    </message>
    <message>
        <source>Stand tall, feet hip-width apart; with knee or balance problems, sit on the front of your chair instead. Link your hands behind your back, gently straighten your arms, draw your shoulders back and lift your chest. Hold for twenty seconds, breathing slowly. Stop if it hurts.</source>
        <comment>KINTRA11 instructions</comment>
        <extracomment>Exercise 11&apos;s instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Aufrecht stehen, Füße hüftbreit; bei Knie- oder Gleichgewichtsproblemen stattdessen vorn auf den Stuhl setzen. Hände hinter dem Rücken verschränken, Arme sanft strecken, Schultern zurück, Brust heben. Zwanzig Sekunden halten, langsam atmen. Bei Schmerzen aufhören.</translation>
    </message>
    <message>
        <source>Standing back bend</source>
        <comment>KINTRA12 title</comment>
        <extracomment>Exercise 12&apos;s title, above its instructions.</extracomment>
        <translation>Rückbeuge im Stehen</translation>
    </message>
    <message>
        <source>Stand by your desk, ready to hold it, hands on your lower back. With soft knees, lean back a little, looking ahead, for ten seconds. Twice. Leave it out if you have back trouble; stop if you feel pain or dizziness.</source>
        <comment>KINTRA12 instructions</comment>
        <extracomment>Exercise 12&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Stellen Sie sich an den Tisch, bereit, sich daran festzuhalten, die Hände am unteren Rücken. Mit lockeren Knien zehn Sekunden lang etwas zurücklehnen, den Blick geradeaus. Zweimal. Bei Rückenproblemen auslassen; hören Sie bei Schmerzen oder Schwindel auf.</translation>
    </message>
    <message>
        <source>Slow breathing</source>
        <comment>KINTRA13 title</comment>
        <extracomment>Exercise 13&apos;s title, above its instructions.</extracomment>
        <translation>Langsam atmen</translation>
    </message>
    <message>
        <source>Rest your hands on your belly. Breathe in slowly through your nose for a count of four, feeling your belly widen. Breathe out gently for a count of six. Four times at your own pace. Stop and breathe normally if you feel light-headed.</source>
        <comment>KINTRA13 instructions</comment>
        <extracomment>Exercise 13&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Legen Sie die Hände auf den Bauch. Langsam durch die Nase einatmen und bis vier zählen; spüren Sie, wie sich der Bauch weitet. Sanft ausatmen und bis sechs zählen. Viermal in Ihrem Tempo. Wird Ihnen schwindlig, hören Sie auf und atmen Sie normal.</translation>
    </message>
    <message>
        <source>Triceps stretch</source>
        <comment>KINTRA14 title</comment>
        <extracomment>Exercise 14&apos;s title, above its instructions.</extracomment>
        <translation>Trizepsdehnung</translation>
    </message>
    <message>
        <source>Raise your right arm, bend the elbow and let your hand slide down behind your head towards your back, the elbow pointing up. Only go as far as is comfortable. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.</source>
        <comment>KINTRA14 instructions</comment>
        <extracomment>Exercise 14&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Heben Sie den rechten Arm, beugen Sie den Ellbogen und lassen Sie die Hand hinter dem Kopf zum Rücken gleiten, Ellbogen nach oben. Nur so weit, wie es angenehm ist. Fünfzehn Sekunden halten, dann Arm wechseln, wieder halten. Hören Sie bei Schmerzen auf.</translation>
    </message>
    <message>
        <source>Slow nod</source>
        <comment>KINTRA15 title</comment>
        <extracomment>Exercise 15&apos;s title, above its instructions.</extracomment>
        <translation>Langsames Nicken</translation>
    </message>
    <message>
        <source>Sit tall. Slowly lower your chin towards your chest until you feel a gentle stretch in the back of your neck, and hold for fifteen seconds. Then lift your head slowly and look up a little, without tipping it far back. Stop if you feel pain or dizziness.</source>
        <comment>KINTRA15 instructions</comment>
        <extracomment>Exercise 15&apos;s instructions. Reading time: 14.5 s: the instructions are read in that time while the figure waits, about 48 words at 200 words a minute (Japanese and Chinese: about 120 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Sitzen Sie aufrecht. Senken Sie das Kinn langsam zur Brust, bis Sie den Nacken sanft gedehnt spüren; fünfzehn Sekunden halten. Dann den Kopf langsam heben und etwas nach oben schauen, ohne ihn weit zurückzukippen. Hören Sie bei Schmerzen oder Schwindel auf.</translation>
    </message>
    <message>
        <source>Knee hug</source>
        <comment>KINTRA16 title</comment>
        <extracomment>Exercise 16&apos;s title, above its instructions.</extracomment>
        <translation>Knie zur Brust</translation>
    </message>
    <message>
        <source>Sit tall. Lift your right knee towards your chest and hold your shin with both hands, back straight. Hold for ten seconds, breathing easily, then lower the foot and do the same with the left leg. Stop if you feel pain.</source>
        <comment>KINTRA16 instructions</comment>
        <extracomment>Exercise 16&apos;s instructions. Reading time: 12.5 s: the instructions are read in that time while the figure waits, about 41 words at 200 words a minute (Japanese and Chinese: about 104 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Sitzen Sie aufrecht. Heben Sie das rechte Knie zur Brust und halten Sie das Schienbein mit beiden Händen, den Rücken gerade. Zehn Sekunden halten, locker atmen, dann den Fuß absenken und dasselbe mit dem linken Bein. Hören Sie bei Schmerzen auf.</translation>
    </message>
    <message>
        <source>Shoulder blade squeeze</source>
        <comment>KINTRA17 title</comment>
        <extracomment>Exercise 17&apos;s title, above its instructions.</extracomment>
        <translation>Schulterblätter zusammenziehen</translation>
    </message>
    <message>
        <source>Sit tall, away from the chair back, elbows bent and forearms pointing forward. Draw your elbows back and gently squeeze your shoulder blades together. Hold for five seconds, then release. Repeat five times. Stop if you feel pain.</source>
        <comment>KINTRA17 instructions</comment>
        <extracomment>Exercise 17&apos;s instructions. Reading time: 11.5 s: the instructions are read in that time while the figure waits, about 38 words at 200 words a minute (Japanese and Chinese: about 95 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Sitzen Sie aufrecht, ohne sich anzulehnen, die Ellbogen gebeugt, die Unterarme nach vorn. Ziehen Sie die Ellbogen zurück und die Schulterblätter sanft zusammen. Fünf Sekunden halten, dann lösen. Fünfmal wiederholen. Hören Sie bei Schmerzen auf.</translation>
    </message>
    <message>
        <source>Eye rest</source>
        <comment>KINTRA18 title</comment>
        <extracomment>Exercise 18&apos;s title, above its instructions.</extracomment>
        <translation>Augen entspannen</translation>
    </message>
    <message>
        <source>Look at something far away for fifteen seconds. Then, head still, look slowly up, down, left and right, two seconds each. Close your eyes and cover them lightly with your palms for ten seconds, then blink and look back. Stop if your eyes hurt.</source>
        <comment>KINTRA18 instructions</comment>
        <extracomment>Exercise 18&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Fünfzehn Sekunden in die Ferne schauen. Dann mit ruhigem Kopf langsam nach oben, unten, links und rechts schauen, je zwei Sekunden. Augen schließen, zehn Sekunden sanft mit den Handflächen bedecken, dann blinzeln und aufschauen. Bei Augenschmerzen aufhören.</translation>
    </message>
    <message>
        <source>Reach for the ceiling</source>
        <comment>KINTRA19 title</comment>
        <extracomment>Exercise 19&apos;s title, above its instructions.</extracomment>
        <translation>Zur Decke strecken</translation>
    </message>
    <message>
        <source>Link your fingers and raise your arms above your head, palms to the ceiling. Reach up as if growing taller and hold for fifteen seconds, breathing calmly. Lower your arms slowly. Twice. Stop if your shoulders or back hurt.</source>
        <comment>KINTRA19 instructions</comment>
        <extracomment>Exercise 19&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Verschränken Sie die Finger und heben Sie die Arme über den Kopf, Handflächen zur Decke. Nach oben strecken, als würden Sie wachsen, und fünfzehn Sekunden halten, ruhig atmend. Arme langsam senken. Zweimal. Hören Sie auf, wenn Schultern oder Rücken schmerzen.</translation>
    </message>
    <message>
        <source>Seated forward fold</source>
        <comment>KINTRA20 title</comment>
        <extracomment>Exercise 20&apos;s title, above its instructions.</extracomment>
        <translation>Vorbeuge im Sitzen</translation>
    </message>
    <message>
        <source>Push your chair back and sit near its front, feet apart. Breathe out and fold forward slowly, head and arms hanging. Rest for twenty seconds, then roll up slowly, head last. Leave it out if you have back trouble; stop if you feel dizzy.</source>
        <comment>KINTRA20 instructions</comment>
        <extracomment>Exercise 20&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Stuhl zurückschieben, vorn auf die Kante setzen, Füße auseinander. Ausatmen, langsam vorbeugen, Kopf und Arme hängen lassen. Zwanzig Sekunden ruhen, dann langsam aufrollen, Kopf zuletzt. Bei Rückenproblemen auslassen; bei Schwindel aufhören.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kinetra Help</source>
        <translation>Kinetra-Hilfe</translation>
    </message>
</context>
<context>
    <name>IdleTime</name>
    <message>
        <source>no X server</source>
        <translation>kein X-Server</translation>
    </message>
    <message>
        <source>the X server has no screen-saver extension</source>
        <translation>der X-Server hat keine Bildschirmschoner-Erweiterung</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
    <message>
        <source>the desktop does not tell the idle time</source>
        <translation>der Desktop meldet die Leerlaufzeit nicht</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SessionPace</name>
    <message>
        <source>%1 of %2 · %3 left</source>
        <extracomment>The exercise on show: its number of the break&apos;s, and its time left</extracomment>
        <translation>%1 von %2 · noch %3</translation>
    </message>
    <message>
        <source>Whole break · %1 left</source>
        <translation>Ganze Pause · noch %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not read the settings file %1</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>settings file</source>
        <comment>named in &quot;Could not write the settings file &lt;path&gt;&quot;</comment>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>record file</source>
        <comment>named in &quot;Could not write the record file &lt;path&gt;&quot;</comment>
        <translation>Datensatzdatei</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>There is no private runtime directory for this user.</source>
        <translation>Für diesen Benutzer gibt es kein privates Laufzeitverzeichnis.</translation>
    </message>
    <message>
        <source>Could not make the directory %1: %2</source>
        <translation>Das Verzeichnis %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a directory of this user&apos;s own.</source>
        <translation>%1 ist kein eigenes Verzeichnis dieses Benutzers.</translation>
    </message>
    <message>
        <source>%1 is open to other users and could not be closed: %2</source>
        <translation>%1 ist für andere Benutzer zugänglich und konnte nicht abgeschottet werden: %2</translation>
    </message>
    <message>
        <source>The path %1 is too long for a local socket.</source>
        <translation>Der Pfad %1 ist für einen lokalen Socket zu lang.</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <translation>%1 konnte nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>Could not listen on %1: %2</source>
        <translation>An %1 kann nicht auf Verbindungen gewartet werden: %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>A 256 color display is recommended for using Kinetra.</source>
        <translation>Für Kinetra wird eine Anzeige mit 256 Farben empfohlen.</translation>
    </message>
    <message>
        <source>There are no stretches on the disk.</source>
        <translation>Auf dem Datenträger gibt es keine Übungen.</translation>
    </message>
    <message>
        <source>Error at Start Up %1</source>
        <extracomment>A message box: %1 is what went wrong</extracomment>
        <translation>Fehler beim Start %1</translation>
    </message>
</context>
<context>
    <name>StartupForms</name>
    <message>
        <source>%1 – next stretch at %2</source>
        <extracomment>The minimised main window&apos;s title: the program&apos;s name and the time of the next break</extracomment>
        <translation>%1 – nächste Dehnpause um %2</translation>
    </message>
</context>
<context>
    <name>StatisticsCommand</name>
    <message>
        <source>Usage: kinetra [-STARTUP] [-QWM]
       kinetra --statistics [--days N] [--csv [--records]]
       kinetra --statistics --window
       kinetra --status [--json [--follow]]
       kinetra --pause WHEN | --resume | --skip | --stretch-now
       kinetra --version | --help

  -STARTUP       start minimised, without the start form
  -QWM           diagnostic mode: traces on standard error, a break prompt every few seconds
  --statistics   print what the answer log says: the answers per day and the totals
  --days N       only the last N days, today included, none before the first
                 record (without it: every day from the first record on)
  --csv          the answers per day as CSV (RFC 4180, CRLF line ends), with the header
                 date,begun,delayed_1,delayed_5,cancelled,no_answer,other,
                 stretch_now,restored,away,woken
  --records      with --csv: one row per record, date,time,code,answer
  --window       open the statistics window instead of printing
  --status       print what the running Kinetra is doing (the status icon&apos;s sentence)
  --json         with --status: one JSON object, with a panel&apos;s text, tooltip and class
  --follow       with --json: one more line at every change, until Kinetra ends
  --pause WHEN   no breaks for 30m, 1h, a number of minutes, until tomorrow (the next
                 midnight) or forever (until --resume)
  --resume       end the pause: the next break comes after a full interval
  --skip         skip the next break: a full interval from now
  --stretch-now  begin a break now
  --version      print the version
  --help         show this text

The commands to the running Kinetra reach it over the session bus, or over its
single-instance socket without one. They exit with 0 when done, 1 when it cannot
act now (the reason on standard error), 2 on a bad argument and
3 when no Kinetra is running.
</source>
        <translation>Aufruf: kinetra [-STARTUP] [-QWM]
        kinetra --statistics [--days N] [--csv [--records]]
        kinetra --statistics --window
        kinetra --status [--json [--follow]]
        kinetra --pause WHEN | --resume | --skip | --stretch-now
        kinetra --version | --help

  -STARTUP       minimiert starten, ohne das Startformular
  -QWM           Diagnosemodus: Ablaufmeldungen auf der Standardfehlerausgabe, alle paar
                 Sekunden eine Pausenabfrage
  --statistics   ausgeben, was das Antwortprotokoll enthält: die Antworten pro Tag und
                 die Summen
  --days N       nur die letzten N Tage, heute eingeschlossen, keiner vor dem ersten
                 Eintrag (ohne: jeder Tag ab dem ersten Eintrag)
  --csv          die Antworten pro Tag als CSV (RFC 4180, Zeilenenden CRLF), mit der
                 Kopfzeile
                 date,begun,delayed_1,delayed_5,cancelled,no_answer,other,
                 stretch_now,restored,away,woken
  --records      mit --csv: eine Zeile pro Eintrag, date,time,code,answer
  --window       das Statistikfenster öffnen, statt auszugeben
  --status       ausgeben, was das laufende Kinetra gerade tut (den Satz des Statussymbols)
  --json         mit --status: ein JSON-Objekt mit Text, Tooltip und Klasse für eine Leiste
  --follow       mit --json: bei jeder Änderung eine weitere Zeile, bis Kinetra endet
  --pause WHEN   keine Pausen für 30m, 1h, eine Anzahl Minuten, bis morgen (tomorrow:
                 die nächste Mitternacht) oder für immer (forever: bis --resume)
  --resume       das Aussetzen beenden: die nächste Pause kommt nach einem vollen Intervall
  --skip         die nächste Pause überspringen: ein volles Intervall ab jetzt
  --stretch-now  jetzt eine Pause beginnen
  --version      die Version ausgeben
  --help         diesen Text anzeigen

Die Befehle an das laufende Kinetra erreichen es über den Sitzungsbus oder, ohne
diesen, über seinen Einzelinstanz-Socket. Sie enden mit 0, wenn erledigt, mit 1,
wenn Kinetra gerade nicht handeln kann (der Grund steht auf der Standardfehlerausgabe),
mit 2 bei einem falschen Argument und mit 3, wenn kein Kinetra läuft.
</translation>
    </message>
    <message>
        <source>--days needs a whole number of days, 1 or more, not &apos;%1&apos;</source>
        <translation>--days braucht eine ganze Zahl von Tagen, 1 oder mehr, nicht „%1“</translation>
    </message>
    <message>
        <source>unknown switch &apos;%1&apos; with --statistics (kinetra --help lists them)</source>
        <translation>unbekannter Schalter „%1“ bei --statistics (kinetra --help listet sie auf)</translation>
    </message>
    <message>
        <source>--records goes with --csv</source>
        <translation>--records gehört zu --csv</translation>
    </message>
    <message>
        <source>No breaks recorded yet (no answer log at %1).</source>
        <translation>Noch keine Pausen aufgezeichnet (kein Antwortprotokoll unter %1).</translation>
    </message>
    <message>
        <source>Answer log: %1</source>
        <translation>Antwortprotokoll: %1</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>in die Standardausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>unknown switch %1; kinetra --help lists the switches</source>
        <translation>unbekannter Schalter %1; kinetra --help listet die Schalter auf</translation>
    </message>
    <message>
        <source>there is no display to open (DISPLAY is not set); kinetra --help lists what works without one</source>
        <translation>es gibt keine Anzeige zum Öffnen (DISPLAY ist nicht gesetzt); kinetra --help listet auf, was ohne Anzeige geht</translation>
    </message>
    <message numerus="yes">
        <source>left out %n record(s) out of range</source>
        <translation>
            <numerusform>%n Eintrag außerhalb des gültigen Bereichs ausgelassen</numerusform>
            <numerusform>%n Einträge außerhalb des gültigen Bereichs ausgelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n byte(s) of a torn last record</source>
        <translation>
            <numerusform>%n Byte eines unvollständigen letzten Eintrags übersprungen</numerusform>
            <numerusform>%n Bytes eines unvollständigen letzten Eintrags übersprungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Begun</source>
        <comment>answer kind</comment>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Delayed 1 min</source>
        <comment>answer kind</comment>
        <translation>1 Min. verschoben</translation>
    </message>
    <message>
        <source>Delayed 5 min</source>
        <comment>answer kind</comment>
        <translation>5 Min. verschoben</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>answer kind</comment>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>answer kind</comment>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>answer kind</comment>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Stretch Now</source>
        <comment>answer kind</comment>
        <translation>Jetzt dehnen</translation>
    </message>
    <message>
        <source>Restored</source>
        <comment>answer kind</comment>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>Away</source>
        <comment>answer kind</comment>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Woken</source>
        <comment>answer kind</comment>
        <translation>Aufgewacht</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month name, year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Week from %1</source>
        <translation>Woche ab %1</translation>
    </message>
    <message>
        <source>no record</source>
        <comment>a cell of the table, read by a screen reader</comment>
        <translation>kein Eintrag</translation>
    </message>
    <message>
        <source>%1: no record</source>
        <comment>a bar&apos;s tip: the day, week or month</comment>
        <translation>%1: kein Eintrag</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a bar&apos;s tip: answer kind, count</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kinetra Statistics</source>
        <translation>Kinetra-Statistik</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Last &amp;7 days</source>
        <translation>Letzte &amp;7 Tage</translation>
    </message>
    <message>
        <source>Last &amp;30 days</source>
        <translation>Letzte &amp;30 Tage</translation>
    </message>
    <message>
        <source>Last 12 &amp;months</source>
        <translation>Letzte 12 &amp;Monate</translation>
    </message>
    <message>
        <source>&amp;Everything</source>
        <translation>&amp;Alles</translation>
    </message>
    <message>
        <source>No breaks recorded yet</source>
        <translation>Noch keine Pausen aufgezeichnet</translation>
    </message>
    <message>
        <source>Breaks begun by hour of the day</source>
        <translation>Begonnene Pausen nach Tagesstunde</translation>
    </message>
    <message>
        <source>Breaks begun</source>
        <translation>Begonnene Pausen</translation>
    </message>
    <message>
        <source>Chart of the breaks begun by hour of the day</source>
        <translation>Diagramm der begonnenen Pausen nach Tagesstunde</translation>
    </message>
    <message>
        <source>In this range</source>
        <translation>In diesem Zeitraum</translation>
    </message>
    <message>
        <source>The same as a ta&amp;ble:</source>
        <translation>Dasselbe als Ta&amp;belle:</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>Als CSV s&amp;peichern…</translation>
    </message>
    <message>
        <source>The &amp;daily table…</source>
        <translation>Tabelle je &amp;Tag…</translation>
    </message>
    <message>
        <source>Every &amp;record…</source>
        <translation>Jeder &amp;Eintrag…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Answers per day</source>
        <translation>Antworten pro Tag</translation>
    </message>
    <message>
        <source>Answers per week</source>
        <translation>Antworten pro Woche</translation>
    </message>
    <message>
        <source>Answers per month</source>
        <translation>Antworten pro Monat</translation>
    </message>
    <message>
        <source>Chart of the answers per day</source>
        <translation>Diagramm der Antworten pro Tag</translation>
    </message>
    <message>
        <source>Chart of the answers per week</source>
        <translation>Diagramm der Antworten pro Woche</translation>
    </message>
    <message>
        <source>Chart of the answers per month</source>
        <translation>Diagramm der Antworten pro Monat</translation>
    </message>
    <message>
        <source>%1 to %2: %3, %4. The table below holds the same numbers.</source>
        <comment>first day, last day, breaks, prompts</comment>
        <translation>%1 bis %2: %3, %4. Die Tabelle darunter enthält dieselben Zahlen.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln breaks taken</source>
        <translation>
            <numerusform>%Ln Pause gemacht</numerusform>
            <numerusform>%Ln Pausen gemacht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln prompts</source>
        <translation>
            <numerusform>%Ln Abfrage</numerusform>
            <numerusform>%Ln Abfragen</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the first column of the table</comment>
        <translation>Datum</translation>
    </message>
    <message numerus="yes">
        <source>%Ln breaks</source>
        <translation>
            <numerusform>%Ln Pause</numerusform>
            <numerusform>%Ln Pausen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <comment>a bar&apos;s tip: hour, next hour, breaks</comment>
        <translation>%1 bis %2: %3</translation>
    </message>
    <message>
        <source>Breaks taken: %1</source>
        <translation>Gemachte Pausen: %1</translation>
    </message>
    <message>
        <source>Prompts: %1</source>
        <translation>Abfragen: %1</translation>
    </message>
    <message>
        <source>Begun at once: %1 of prompts</source>
        <comment>a percentage</comment>
        <translation>Sofort begonnen: %1 der Abfragen</translation>
    </message>
    <message>
        <source>Longest run of days with a break: %1</source>
        <translation>Meiste Tage in Folge mit Pause: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln Tag</numerusform>
            <numerusform>%Ln Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Average breaks on a day with any: %1</source>
        <translation>Schnitt je Tag mit Pausen: %1</translation>
    </message>
    <message>
        <source>Most breaks begun: no break yet</source>
        <translation>Häufigste Pausenzeit: noch keine Pause</translation>
    </message>
    <message>
        <source>Most breaks begun: %1 to %2 (%3)</source>
        <comment>hour, next hour, breaks</comment>
        <translation>Häufigste Pausenzeit: %1 bis %2 (%3)</translation>
    </message>
    <message>
        <source>Left out: %1 out of range.</source>
        <translation>Ausgelassen: %1 außerhalb des gültigen Bereichs.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln records</source>
        <translation>
            <numerusform>%Ln Eintrag</numerusform>
            <numerusform>%Ln Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped: %1 of a torn last record.</source>
        <translation>Übersprungen: %1 eines unvollständigen letzten Eintrags.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln Byte</numerusform>
            <numerusform>%Ln Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV file</source>
        <comment>named in &quot;Could not write the CSV file &lt;path&gt;&quot;</comment>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>StretchFile</name>
    <message>
        <source>The %1 has %2 characters; at most %3 fit.</source>
        <translation>%1 hat %2 Zeichen; höchstens %3 passen hinein.</translation>
    </message>
    <message>
        <source>The %1 holds the character &quot;%2&quot;, which the file cannot store.</source>
        <translation>%1 enthält das Zeichen „%2“, das die Datei nicht speichern kann.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Der Titel</translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>Die Anleitung</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>E&amp;xit Kinetra</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Kinetra &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Stretch Now</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Jetzt &amp;dehnen</translation>
    </message>
    <message>
        <source>&amp;Pause Breaks</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Pausen &amp;aussetzen</translation>
    </message>
    <message>
        <source>For &amp;30 Minutes</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Für &amp;30 Minuten</translation>
    </message>
    <message>
        <source>For &amp;1 Hour</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Für &amp;1 Stunde</translation>
    </message>
    <message>
        <source>For &amp;2 Hours</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Für &amp;2 Stunden</translation>
    </message>
    <message>
        <source>Until &amp;Tomorrow</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Bis &amp;morgen</translation>
    </message>
    <message>
        <source>Until I &amp;Resume</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Bis zum &amp;Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Resume Breaks</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Pausen &amp;fortsetzen</translation>
    </message>
    <message>
        <source>S&amp;kip the Next Break</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Nächste Pause überspringen</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Optionen…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Statistik…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Start at &amp;Log-in</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Bei Anmeldung s&amp;tarten</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Options</source>
        <comment>the window named in &quot;Break due: waiting until you close Options&quot;</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <comment>the window named in &quot;Break due: waiting until you close Preferences&quot;</comment>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>frmControl</name>
    <message>
        <source>&amp;Begin Stretch</source>
        <translation>Dehnen &amp;beginnen</translation>
    </message>
    <message>
        <source>&amp;Cancel this Stretch</source>
        <translation>Pause &amp;abbrechen</translation>
    </message>
    <message>
        <source>Delay for &amp;1 Minute</source>
        <translation>&amp;1 Minute später</translation>
    </message>
    <message>
        <source>Delay for &amp;5 Minutes</source>
        <translation>&amp;5 Minuten später</translation>
    </message>
    <message>
        <source>Kinetra Control</source>
        <translation>Kinetra-Steuerung</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <translation>Zeit zum Dehnen</translation>
    </message>
    <message>
        <source>A few easy minutes for your body</source>
        <translation>Ein paar Minuten für Ihren Körper</translation>
    </message>
</context>
<context>
    <name>frmDone</name>
    <message numerus="yes">
        <source>Next stretch in %Ln minutes.</source>
        <translation>
            <numerusform>Nächste Dehnpause in %Ln Minute.</numerusform>
            <numerusform>Nächste Dehnpause in %Ln Minuten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmMainMenu</name>
    <message>
        <source>Title</source>
        <comment>placeholder of the exercise&apos;s title before a break</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>End this &amp;Session</source>
        <translation>Pause &amp;beenden</translation>
    </message>
    <message>
        <source>E&amp;xit Kinetra</source>
        <translation>Kinetra b&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Previous Stretch</source>
        <translation>&lt;&lt; &amp;Vorherige Übung</translation>
    </message>
    <message>
        <source>&amp;Next Stretch &gt;&gt;</source>
        <translation>&amp;Nächste Übung &gt;&gt;</translation>
    </message>
    <message>
        <source>The exercise of this break and the time left in it</source>
        <translation>Die Übung dieser Pause und ihre verbleibende Zeit</translation>
    </message>
    <message>
        <source>Time gone in this exercise</source>
        <translation>Verstrichene Zeit dieser Übung</translation>
    </message>
    <message>
        <source>The time left in this exercise and the exercises still to come</source>
        <translation>Die verbleibende Zeit dieser Übung und der noch folgenden Übungen</translation>
    </message>
    <message>
        <source>No exercise on show</source>
        <translation>Keine Übung angezeigt</translation>
    </message>
    <message>
        <source>No break on show</source>
        <translation>Keine Pause angezeigt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds left</source>
        <translation>
            <numerusform>Noch %Ln Sekunde</numerusform>
            <numerusform>Noch %Ln Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t locate the help file.</source>
        <translation>Die Hilfedatei wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Minutes between breaks:</source>
        <translation>Minuten zwischen Pausen:</translation>
    </message>
    <message>
        <source>Number of stretches per break:</source>
        <translation>Übungen pro Pause:</translation>
    </message>
    <message>
        <source>Enable sounds between stretches:</source>
        <translation>Töne zwischen den Übungen:</translation>
    </message>
    <message>
        <source>Enable 5 second Warning:</source>
        <translation>5-Sekunden-Warnung:</translation>
    </message>
    <message>
        <source>Enable sound when time to stretch:</source>
        <translation>Ton, wenn es Zeit zum Dehnen ist:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>&amp;Statistik…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>Start Kinetra when I &amp;log in</source>
        <translation>Kinetra bei der &amp;Anmeldung starten</translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>Off</source>
        <comment>no notice before a break</comment>
        <translation>Aus</translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds</source>
        <comment>notice before a break</comment>
        <translation>
            <numerusform>%Ln Sekunde</numerusform>
            <numerusform>%Ln Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Count time away from the computer as a break</source>
        <translation>Abwesenheit vom Computer als Pause &amp;zählen</translation>
    </message>
    <message>
        <source>Minutes &amp;away that count:</source>
        <translation>Abwesenheit ab (&amp;Minuten):</translation>
    </message>
    <message>
        <source>&amp;Hold the prompt back while I am busy</source>
        <translation>Abfrage zurück&amp;halten, während ich beschäftigt bin</translation>
    </message>
    <message>
        <source>For at &amp;most (minutes):</source>
        <translation>Höchs&amp;tens (Minuten):</translation>
    </message>
    <message>
        <source>&amp;No prompt at wake-up: a suspend counts as a break</source>
        <translation>&amp;Keine Abfrage nach Ruhezustand: er zählt als Pause</translation>
    </message>
    <message>
        <source>Notice &amp;before a break:</source>
        <translation>Hinweis &amp;vor einer Pause:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>no idle source</source>
        <translation>keine Quelle für die Leerlaufzeit</translation>
    </message>
    <message>
        <source>Unavailable here: %1</source>
        <comment>why the time away cannot be told</comment>
        <translation>Hier nicht verfügbar: %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>To get the most out of each of these stretches, please read the instructions carefully before you begin. As with all exercise programs, if you have a pre-existing medical condition, suffer from any physical or stress-related disorders or conditions, present or past, or are under the care of a physician or physical therapist, please check with them before trying these stretches.</source>
        <translation>Damit Sie von jeder Übung möglichst viel haben, lesen Sie bitte die Anleitung sorgfältig, bevor Sie beginnen. Wie bei allen Übungsprogrammen gilt: Wenn Sie eine Vorerkrankung haben, an körperlichen oder stressbedingten Beschwerden leiden oder gelitten haben oder in ärztlicher oder physiotherapeutischer Behandlung sind, fragen Sie dort bitte nach, bevor Sie diese Übungen ausprobieren.</translation>
    </message>
    <message>
        <source>Next Break will occur in</source>
        <comment>the start of a sentence ended by a number field and &quot;minutes.&quot;</comment>
        <translation>Nächste Pause in</translation>
    </message>
    <message>
        <source>minutes.</source>
        <comment>after the number field of &quot;Next Break will occur in&quot;; any number</comment>
        <translation>Minuten.</translation>
    </message>
    <message>
        <source>Number of stretches per break:</source>
        <translation>Übungen pro Pause:</translation>
    </message>
    <message>
        <source>&amp;Stretch Now</source>
        <translation>Jetzt &amp;dehnen</translation>
    </message>
    <message>
        <source>&amp;Wait to Stretch</source>
        <translation>&amp;Später dehnen</translation>
    </message>
</context>
<context>
    <name>kinetra-pack</name>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <translation>%1 ist keine Zahl: „%2“</translation>
    </message>
    <message>
        <source>%1 is a whole number from 1 to 100</source>
        <translation>%1 ist eine ganze Zahl von 1 bis 100</translation>
    </message>
    <message>
        <source>%1 is 0 to 600 seconds</source>
        <translation>%1 beträgt 0 bis 600 Sekunden</translation>
    </message>
    <message>
        <source>expected &quot;position = SECONDS&quot;</source>
        <translation>„position = SECONDS“ erwartet</translation>
    </message>
    <message>
        <source>the position time</source>
        <translation>die Positionszeit</translation>
    </message>
    <message>
        <source>the hold time</source>
        <translation>die Haltezeit</translation>
    </message>
    <message>
        <source>the number of holds</source>
        <translation>die Zahl der Haltephasen</translation>
    </message>
    <message>
        <source>the number of repetitions</source>
        <translation>die Zahl der Wiederholungen</translation>
    </message>
    <message>
        <source>a routine line is &quot;position = S&quot;, &quot;hold S xN ...&quot; or &quot;reps N pace=S ...&quot;</source>
        <translation>eine Zeile der Routine lautet „position = S“, „hold S xN ...“ oder „reps N pace=S ...“</translation>
    </message>
    <message>
        <source>the move time</source>
        <translation>die Bewegungszeit</translation>
    </message>
    <message>
        <source>the pace</source>
        <translation>das Tempo</translation>
    </message>
    <message>
        <source>unknown routine option &quot;%1&quot;</source>
        <translation>unbekannte Option der Routine „%1“</translation>
    </message>
    <message>
        <source>repetitions need a pace: &quot;pace=SECONDS&quot;</source>
        <translation>Wiederholungen brauchen ein Tempo: „pace=SECONDS“</translation>
    </message>
    <message>
        <source>a hold lasts more than 0 seconds</source>
        <translation>eine Haltephase dauert mehr als 0 Sekunden</translation>
    </message>
    <message>
        <source>text before the first section</source>
        <translation>Text vor dem ersten Abschnitt</translation>
    </message>
    <message>
        <source>expected &quot;key = value&quot;</source>
        <translation>„Schlüssel = Wert“ erwartet</translation>
    </message>
    <message>
        <source>a section heading ends with &quot;]&quot;</source>
        <translation>eine Abschnittsüberschrift endet mit „]“</translation>
    </message>
    <message>
        <source>the pose &quot;%1&quot; is described twice</source>
        <translation>die Pose „%1“ ist zweimal beschrieben</translation>
    </message>
    <message>
        <source>unknown section [%1]</source>
        <translation>unbekannter Abschnitt [%1]</translation>
    </message>
    <message>
        <source>seconds is more than 0 and at most 3600</source>
        <translation>seconds ist größer als 0 und höchstens 3600</translation>
    </message>
    <message>
        <source>playback is a whole number from 1 to 32767</source>
        <translation>playback ist eine ganze Zahl von 1 bis 32767</translation>
    </message>
    <message>
        <source>view is front, back, side, hands or face</source>
        <translation>view ist front, back, side, hands oder face</translation>
    </message>
    <message>
        <source>posture is seated or standing</source>
        <translation>posture ist seated oder standing</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>unbekannter Schlüssel „%1“</translation>
    </message>
    <message>
        <source>a sequence line is: pose move-seconds hold-seconds</source>
        <translation>eine Zeile der Sequenz lautet: Pose Bewegungssekunden Haltesekunden</translation>
    </message>
    <message>
        <source>move and hold times are 0 to 60 seconds</source>
        <translation>Bewegungs- und Haltezeiten betragen 0 bis 60 Sekunden</translation>
    </message>
    <message>
        <source>unknown joint &quot;%1&quot;; the joints are %2</source>
        <translation>unbekanntes Gelenk „%1“; die Gelenke sind %2</translation>
    </message>
    <message>
        <source>the %1 view has no joint &quot;%2&quot;; its joints are %3</source>
        <translation>die Ansicht %1 hat kein Gelenk „%2“; ihre Gelenke sind %3</translation>
    </message>
    <message>
        <source>%1: no pose named &quot;%2&quot;</source>
        <translation>%1: keine Pose namens „%2“</translation>
    </message>
    <message>
        <source>%1: the poses start from each other in a circle</source>
        <translation>%1: die Posen gehen im Kreis voneinander aus</translation>
    </message>
    <message>
        <source>%1: the exercise has no title</source>
        <translation>%1: die Übung hat keinen Titel</translation>
    </message>
    <message>
        <source>%1: the exercise has no instructions</source>
        <translation>%1: die Übung hat keine Anleitung</translation>
    </message>
    <message>
        <source>%1: the sequence needs at least two poses</source>
        <translation>%1: die Sequenz braucht mindestens zwei Posen</translation>
    </message>
    <message>
        <source>%1: the sequence lasts less than half a second</source>
        <translation>%1: die Sequenz dauert weniger als eine halbe Sekunde</translation>
    </message>
    <message>
        <source>the routine takes %1 s; the exercise is shown for %2 s.</source>
        <translation>die Routine dauert %1 s; die Übung wird %2 s lang gezeigt.</translation>
    </message>
    <message>
        <source>the position time of %1 s is too short to read the text and get into position (about %2 s).</source>
        <translation>die Positionszeit von %1 s ist zu kurz, um den Text zu lesen und die Position einzunehmen (etwa %2 s).</translation>
    </message>
    <message>
        <source>the loop of %1 s does not divide the showing time of %2 s.</source>
        <translation>die Schleife von %1 s geht nicht glatt in der Anzeigezeit von %2 s auf.</translation>
    </message>
    <message>
        <source>the figure holds %1 s %2 times; the routine asks for %3.</source>
        <translation>die Figur hält %1 s %2-mal; die Routine verlangt %3.</translation>
    </message>
    <message>
        <source>the figure shows %1 repetitions; the routine asks for %2.</source>
        <translation>die Figur zeigt %1 Wiederholungen; die Routine verlangt %2.</translation>
    </message>
    <message>
        <source>the figure&apos;s repetitions take %1 s; the routine&apos;s take %2 s.</source>
        <translation>die Wiederholungen der Figur dauern %1 s, die der Routine %2 s.</translation>
    </message>
    <message>
        <source>Usage: kinetra-pack COMMAND ...

Commands:
  build SOURCE OUT.DAT
      Draw the animation of an exercise source and write the exercise file.
  pack --title TITLE --instructions FILE --seconds S [--playback P] --animation ANIM OUT.DAT
      Make an exercise file from your own animation (any format the player
      reads, such as a looping GIF). The title has at most 64 characters, the
      instructions at most 1024; the playback speed is in percent (default 100).
  inspect FILE.DAT
      Show an exercise file: its size, texts, playback, showing time and animation.
  extract FILE.DAT OUT
      Write the animation of an exercise file to OUT.
  records TEXT OUT.DAT
      Write a record file from a text file: line n becomes record n (at most 26
      records of 64 characters).
  records --show FILE.DAT
      Print the records of a record file, one a line, numbered from 0.
  sheet OUT.png DIR [SOURCES]
      Draw a contact sheet of every exercise file KINTRA01.DAT ... KINTRA20.DAT in DIR,
      its frames at full size: with the folder of their sources, one frame for every
      pose of the sequence (the rest while the text is read, each hold and each side,
      each repetition); without it, every frame shown for a second or more.
  pictures DIR
      Draw the form pictures into DIR.
  icons DIR
      Draw the program icon into DIR as an icon theme&apos;s folders (NxN/apps/kinetra.png
      from 16 to 256 pixels and scalable/apps/kinetra.svg).
  strings DIR OUT
      Write the titles and instructions of the exercise sources NN-*.txt in DIR, as
      their exercise files store them, into the C++ file OUT for the translators
      (lupdate), each with its reading time.
  --help
      Show this text.

An exercise source is a plain text file (see data/exercises/ for examples):
  [exercise]      title, seconds, playback, view (front/back/side/hands/face),
                  posture (seated/standing), desk (yes/no)
  [instructions]  the text; lines are joined
  [routine]       what the text asks for, optional: &quot;position = SECONDS&quot;, then
                  lines of &quot;hold SECONDS xCOUNT [sides=N] [move=SECONDS]&quot; or
                  &quot;reps COUNT pace=SECONDS [sides=N]&quot;; build warns when it does
                  not fit the showing time or whole loops do not fill it
  [pose NAME]     joint = degrees, for the joints that differ from the resting
                  pose (&quot;rest&quot;), or from the pose named by &quot;from = OTHER&quot;
  [sequence]      lines of: POSE MOVE-SECONDS HOLD-SECONDS; the loop eases
                  from the last pose back to the first; the figure breathes
                  calmly through holds of 3 s or more
Joints: lean curl neck turn lookx looky eyes shrug breath lshoulder lelbow
  lwrist lhand rshoulder relbow rwrist rhand lhip lknee lankle rhip rknee
  rankle hipx hipy lbehind rbehind. Limb angles count from hanging down;
  positive is outward (front and back views) or forward (side view, facing
  right). In the front and back views &quot;l&quot; is the limb on the left of the
  picture: the text&apos;s right is the figure&apos;s limb on the viewer&apos;s right, as a
  person copies a screen. The back view has no face (no turn, lookx, looky or
  eyes) and draws an arm with lbehind or rbehind over the back and head. The
  side view also takes mirror (above 0.5: the scene seen from the other side,
  facing left, with the &quot;l&quot; limbs the near ones).
The hands view is a close-up of the forearms and hands; its joints are, for
  each hand, lx ly (the wrist, in pixels), lforearm (the direction the forearm
  points, from straight down: 90 right, 180 up), lwrist (the hand bent from the
  forearm&apos;s line, the same way round), lhand (0 fist ... 1 fingers straight),
  lspread (0 together ... 1 wide), lface (0 edge-on ... 1 seen flat) and
  lbehind (above 0.5: behind the other hand, in the lighter colour), the same
  with r, and shrug (both arms rise).
The face view is a close-up of the head and shoulders; its joints are turn,
  lookx, looky (the gaze: -1 ... 1), eyes, shrug, breath and cover (the palms
  from below the frame, 0, to cupped over the eyes with the elbows low, 1).
A joint the view does not draw is refused.

Outputs are written completely or not at all.
</source>
        <extracomment>What kinetra-pack --help prints. The command names, options and section and joint names stay as they are.</extracomment>
        <translation>Aufruf: kinetra-pack COMMAND ...

Befehle:
  build SOURCE OUT.DAT
      Die Animation einer Übungsquelle zeichnen und die Übungsdatei schreiben.
  pack --title TITLE --instructions FILE --seconds S [--playback P] --animation ANIM OUT.DAT
      Eine Übungsdatei aus Ihrer eigenen Animation machen (jedes Format, das der
      Player liest, etwa ein GIF in Endlosschleife). Der Titel hat höchstens 64
      Zeichen, die Anleitung höchstens 1024; die Wiedergabegeschwindigkeit ist in
      Prozent angegeben (Standard 100).
  inspect FILE.DAT
      Eine Übungsdatei zeigen: Größe, Texte, Wiedergabe, Anzeigezeit und Animation.
  extract FILE.DAT OUT
      Die Animation einer Übungsdatei nach OUT schreiben.
  records TEXT OUT.DAT
      Eine Datensatzdatei aus einer Textdatei schreiben: Zeile n wird Datensatz n
      (höchstens 26 Datensätze mit je 64 Zeichen).
  records --show FILE.DAT
      Die Datensätze einer Datensatzdatei ausgeben, einen pro Zeile, ab 0 nummeriert.
  sheet OUT.png DIR [SOURCES]
      Einen Kontaktbogen aller Übungsdateien KINTRA01.DAT ... KINTRA20.DAT in DIR
      zeichnen, die Bilder in voller Größe: mit dem Ordner ihrer Quellen ein Bild
      für jede Pose der Sequenz (die Ruhe, während der Text gelesen wird, jede
      Haltephase und jede Seite, jede Wiederholung); ohne ihn jedes Bild, das eine
      Sekunde oder länger gezeigt wird.
  pictures DIR
      Die Bilder der Formulare nach DIR zeichnen.
  icons DIR
      Das Programmsymbol nach DIR zeichnen, in die Ordner eines Symbolthemas
      (NxN/apps/kinetra.png von 16 bis 256 Pixel und scalable/apps/kinetra.svg).
  strings DIR OUT
      Die Titel und Anleitungen der Übungsquellen NN-*.txt in DIR, wie ihre
      Übungsdateien sie speichern, für die Übersetzer (lupdate) in die C++-Datei
      OUT schreiben, jeweils mit ihrer Lesezeit.
  --help
      Diesen Text anzeigen.

Eine Übungsquelle ist eine reine Textdatei (Beispiele in data/exercises/):
  [exercise]      title, seconds, playback, view (front/back/side/hands/face),
                  posture (seated/standing), desk (yes/no)
  [instructions]  der Text; Zeilen werden zusammengefügt
  [routine]       was der Text verlangt, optional: &quot;position = SECONDS&quot;, dann
                  Zeilen &quot;hold SECONDS xCOUNT [sides=N] [move=SECONDS]&quot; oder
                  &quot;reps COUNT pace=SECONDS [sides=N]&quot;; build warnt, wenn das
                  nicht in die Anzeigezeit passt oder ganze Schleifen sie nicht füllen
  [pose NAME]     Gelenk = Grad, für die Gelenke, die von der Ruhepose (&quot;rest&quot;)
                  abweichen oder von der Pose, die &quot;from = OTHER&quot; nennt
  [sequence]      Zeilen: POSE MOVE-SECONDS HOLD-SECONDS; die Schleife führt
                  sanft von der letzten Pose zurück zur ersten; die Figur atmet
                  ruhig durch Haltephasen von 3 s oder mehr
Gelenke: lean curl neck turn lookx looky eyes shrug breath lshoulder lelbow
  lwrist lhand rshoulder relbow rwrist rhand lhip lknee lankle rhip rknee
  rankle hipx hipy lbehind rbehind. Gliedmaßenwinkel zählen ab hängend;
  positiv ist nach außen (Vorder- und Rückansicht) oder nach vorn (Seitenansicht,
  nach rechts blickend). In der Vorder- und Rückansicht ist &quot;l&quot; die Gliedmaße
  links im Bild: das Rechts des Textes ist die Gliedmaße der Figur rechts vom
  Betrachter, wie man einen Bildschirm nachahmt. Die Rückansicht hat kein Gesicht
  (kein turn, lookx, looky oder eyes) und zeichnet einen Arm mit lbehind oder
  rbehind über Rücken und Kopf. Die Seitenansicht nimmt auch mirror (über 0.5:
  die Szene von der anderen Seite gesehen, nach links blickend, mit den &quot;l&quot;-
  Gliedmaßen vorn).
Die Ansicht hands ist eine Nahaufnahme der Unterarme und Hände; ihre Gelenke sind,
  für jede Hand, lx ly (das Handgelenk, in Pixeln), lforearm (die Richtung des
  Unterarms, von senkrecht unten: 90 rechts, 180 oben), lwrist (die Hand aus der
  Linie des Unterarms gebeugt, in derselben Richtung), lhand (0 Faust ... 1 Finger
  gestreckt), lspread (0 geschlossen ... 1 weit), lface (0 von der Kante ... 1
  flach gesehen) und lbehind (über 0.5: hinter der anderen Hand, in der helleren
  Farbe), dasselbe mit r, und shrug (beide Arme heben sich).
Die Ansicht face ist eine Nahaufnahme von Kopf und Schultern; ihre Gelenke sind turn,
  lookx, looky (der Blick: -1 ... 1), eyes, shrug, breath und cover (die
  Handflächen von unterhalb des Bildes, 0, bis über die Augen gewölbt mit tief
  liegenden Ellbogen, 1).
Ein Gelenk, das die Ansicht nicht zeichnet, wird abgelehnt.

Ausgaben werden vollständig oder gar nicht geschrieben.
</translation>
    </message>
    <message>
        <source>Cannot read the %1 %2: %3</source>
        <translation>%1 %2 kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>Cannot encode the picture %1</source>
        <translation>Das Bild %1 kann nicht kodiert werden</translation>
    </message>
    <message>
        <source>build needs SOURCE and OUT.DAT</source>
        <translation>build braucht SOURCE und OUT.DAT</translation>
    </message>
    <message>
        <source>source</source>
        <translation>Quelldatei</translation>
    </message>
    <message>
        <source>Warning: %1: %2</source>
        <translation>Warnung: %1: %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>pack writes one file; &quot;%1&quot; is one too many</source>
        <translation>pack schreibt eine Datei; „%1“ ist eine zu viel</translation>
    </message>
    <message>
        <source>pack needs --title, --instructions, --seconds, --animation and OUT.DAT</source>
        <translation>pack braucht --title, --instructions, --seconds, --animation und OUT.DAT</translation>
    </message>
    <message>
        <source>The showing time &quot;%1&quot; is not a number of seconds from above 0 to 3600.</source>
        <translation>Die Anzeigezeit „%1“ ist keine Zahl von Sekunden über 0 bis 3600.</translation>
    </message>
    <message>
        <source>The playback &quot;%1&quot; is not a speed in percent (a whole number, not 0).</source>
        <translation>Die Wiedergabe „%1“ ist keine Geschwindigkeit in Prozent (eine ganze Zahl, nicht 0).</translation>
    </message>
    <message>
        <source>instructions file</source>
        <translation>Anleitungsdatei</translation>
    </message>
    <message>
        <source>The animation %1 does not exist.</source>
        <translation>Die Animation %1 existiert nicht.</translation>
    </message>
    <message>
        <source>animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>The animation %1 is not a picture or animation the player can show.</source>
        <translation>Die Animation %1 ist kein Bild und keine Animation, die der Player zeigen kann.</translation>
    </message>
    <message>
        <source>inspect needs FILE.DAT</source>
        <translation>inspect braucht FILE.DAT</translation>
    </message>
    <message>
        <source>exercise file</source>
        <translation>Übungsdatei</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>Bytes: %1</translation>
    </message>
    <message>
        <source>Warning: shorter than the %1 bytes of the head</source>
        <translation>Warnung: kürzer als die %1 Bytes des Kopfs</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Titel: %1</translation>
    </message>
    <message>
        <source>Instructions: %1</source>
        <translation>Anleitung: %1</translation>
    </message>
    <message>
        <source>Playback: %1 (not available)</source>
        <translation>Wiedergabe: %1 (nicht verfügbar)</translation>
    </message>
    <message>
        <source>Playback: %1</source>
        <translation>Wiedergabe: %1</translation>
    </message>
    <message>
        <source>Showing time: %1 s</source>
        <translation>Anzeigezeit: %1 s</translation>
    </message>
    <message>
        <source>Animation: none</source>
        <translation>Animation: keine</translation>
    </message>
    <message>
        <source>Animation: %1 bytes, not readable</source>
        <translation>Animation: %1 Bytes, nicht lesbar</translation>
    </message>
    <message numerus="yes">
        <source>Animation: %1 bytes, %2, %3 x %4, %n frame(s), loop %5 s</source>
        <translation>
            <numerusform>Animation: %1 Bytes, %2, %3 x %4, %n Bild, Schleife %5 s</numerusform>
            <numerusform>Animation: %1 Bytes, %2, %3 x %4, %n Bilder, Schleife %5 s</numerusform>
        </translation>
    </message>
    <message>
        <source>extract needs FILE.DAT and OUT</source>
        <translation>extract braucht FILE.DAT und OUT</translation>
    </message>
    <message>
        <source>%1 is not an exercise file: it has %2 bytes, fewer than the %3 of its head.</source>
        <translation>%1 ist keine Übungsdatei: Sie hat %2 Bytes, weniger als die %3 ihres Kopfs.</translation>
    </message>
    <message>
        <source>The record file %1 does not exist.</source>
        <translation>Die Datensatzdatei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>records needs TEXT and OUT.DAT, or --show FILE.DAT</source>
        <translation>records braucht TEXT und OUT.DAT oder --show FILE.DAT</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a record file holds at most %3.</source>
        <translation>%1 hat %2 Zeilen; eine Datensatzdatei fasst höchstens %3.</translation>
    </message>
    <message>
        <source>Line %1 of %2 has %3 characters; a record holds at most %4.</source>
        <translation>Zeile %1 von %2 hat %3 Zeichen; ein Datensatz fasst höchstens %4.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds the character &quot;%3&quot;, which a record cannot store.</source>
        <translation>Zeile %1 von %2 enthält das Zeichen „%3“, das ein Datensatz nicht speichern kann.</translation>
    </message>
    <message>
        <source>sheet needs OUT.png and DIR, and optionally SOURCES</source>
        <translation>sheet braucht OUT.png und DIR, wahlweise auch SOURCES</translation>
    </message>
    <message>
        <source>The directory %1 does not exist.</source>
        <translation>Das Verzeichnis %1 existiert nicht.</translation>
    </message>
    <message>
        <source>There are no exercise files KINTRA01.DAT ... KINTRA20.DAT in %1.</source>
        <translation>In %1 gibt es keine Übungsdateien KINTRA01.DAT ... KINTRA20.DAT.</translation>
    </message>
    <message>
        <source>pictures needs DIR</source>
        <translation>pictures braucht DIR</translation>
    </message>
    <message>
        <source>Cannot make the directory %1</source>
        <translation>Das Verzeichnis %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>icons needs DIR</source>
        <translation>icons braucht DIR</translation>
    </message>
    <message>
        <source>strings needs DIR and OUT</source>
        <translation>strings braucht DIR und OUT</translation>
    </message>
    <message>
        <source>There are no exercise sources NN-*.txt in %1.</source>
        <translation>In %1 gibt es keine Übungsquellen NN-*.txt.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>Run &quot;kinetra-pack --help&quot; for the commands.</source>
        <translation>„kinetra-pack --help“ listet die Befehle auf.</translation>
    </message>
    <message>
        <source>Could not encode the animation: %1</source>
        <translation>Die Animation konnte nicht kodiert werden: %1</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>strings file</source>
        <translation>Übersetzungsquelle</translation>
    </message>
</context>
</TS>
