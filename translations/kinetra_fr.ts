<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AnswerLog</name>
    <message>
        <source>Cannot write to the answer log %1: %2</source>
        <translation>Impossible d&apos;écrire dans le journal des réponses %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>The last record of the answer log %1 was cut short: its %2 of %n bytes were dropped so that the answers after it can be read.</source>
        <translation>
            <numerusform>Le dernier enregistrement du journal des réponses %1 était tronqué&#xa0;: %2 octet sur %n a été écarté pour que les réponses suivantes puissent être lues.</numerusform>
            <numerusform>Le dernier enregistrement du journal des réponses %1 était tronqué&#xa0;: %2 octets sur %n ont été écartés pour que les réponses suivantes puissent être lues.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnswerStats</name>
    <message>
        <source>Cannot read the answer log %1: %2</source>
        <translation>Impossible de lire le journal des réponses %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>begun</source>
        <extracomment>Column headings of the printed statistics (kinetra --statistics)</extracomment>
        <translation>commencées</translation>
    </message>
    <message>
        <source>delayed 1 min</source>
        <translation>reportées 1 min</translation>
    </message>
    <message>
        <source>delayed 5 min</source>
        <translation>reportées 5 min</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulées</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sans réponse</translation>
    </message>
    <message>
        <source>other</source>
        <translation>autres</translation>
    </message>
    <message>
        <source>stretch now</source>
        <translation>s&apos;étirer maintenant</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>restaurées</translation>
    </message>
    <message>
        <source>away</source>
        <translation>absence</translation>
    </message>
    <message>
        <source>woken</source>
        <translation>réveil</translation>
    </message>
    <message>
        <source>date</source>
        <extracomment>The date column&apos;s heading of the printed statistics</extracomment>
        <translation>date</translation>
    </message>
    <message>
        <source>total</source>
        <extracomment>The row of the totals of the printed statistics</extracomment>
        <translation>total</translation>
    </message>
    <message>
        <source>Breaks taken:</source>
        <translation>Pauses prises&#xa0;:</translation>
    </message>
    <message>
        <source>Prompts:</source>
        <translation>Rappels&#xa0;:</translation>
    </message>
    <message>
        <source>Begun at once:</source>
        <translation>Commencées aussitôt&#xa0;:</translation>
    </message>
    <message>
        <source>Longest run of days with a break:</source>
        <translation>Plus longue série de jours avec une pause&#xa0;:</translation>
    </message>
    <message>
        <source>Average breaks on a day with any:</source>
        <translation>Moyenne des pauses les jours avec pause&#xa0;:</translation>
    </message>
    <message>
        <source>Most breaks begun:</source>
        <translation>Le plus de pauses commencées&#xa0;:</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Écartés&#xa0;:</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Ignorés&#xa0;:</translation>
    </message>
    <message>
        <source>%1 to %2 (%3)

</source>
        <translation>Du %1 au %2 (%3)

</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of prompts</source>
        <translation>%1&#xa0;% des rappels</translation>
    </message>
    <message>
        <source>%1-%2 (%3)</source>
        <extracomment>The hour of the day in which most breaks began: from %1 to %2, and how many (%3)</extracomment>
        <translation>%1-%2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) out of range</source>
        <translation>
            <numerusform>%n enregistrement hors période</numerusform>
            <numerusform>%n enregistrements hors période</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) of a torn last record</source>
        <translation>
            <numerusform>%n octet d&apos;un dernier enregistrement tronqué</numerusform>
            <numerusform>%n octets d&apos;un dernier enregistrement tronqué</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Could not write the %1 %2: %3</source>
        <translation>Impossible d&apos;écrire %1 %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>a log-in entry cannot hold a path with %1</source>
        <translation>une entrée de démarrage ne peut pas contenir un chemin avec %1</translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation>un retour chariot</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un saut de ligne</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>un caractère de contrôle</translation>
    </message>
    <message>
        <source>desktop sessions do not find a program whose path holds a percent sign (%)</source>
        <translation>les sessions de bureau ne trouvent pas un programme dont le chemin contient un signe pour cent (%)</translation>
    </message>
    <message>
        <source>Could not remove the log-in entry %1: %2</source>
        <translation>Impossible de supprimer l&apos;entrée de démarrage %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Kinetra cannot start at log-in from %1: %2. Move Kinetra to a folder without one.</source>
        <translation>Kinetra ne peut pas se lancer à la connexion depuis %1&#xa0;: %2. Déplacez Kinetra dans un dossier dont le chemin n&apos;en contient pas.</translation>
    </message>
    <message>
        <source>Could not make the directory %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>log-in entry</source>
        <comment>named in &quot;Could not write the log-in entry &lt;path&gt;&quot;</comment>
        <translation>l&apos;entrée de démarrage</translation>
    </message>
    <message>
        <source>Reminds you to take a stretching break</source>
        <extracomment>The comment of the log-in (autostart) entry, which a session&apos;s settings list</extracomment>
        <translation>Vous rappelle de faire une pause pour vous étirer</translation>
    </message>
</context>
<context>
    <name>BreakCycle</name>
    <message>
        <source>A window of Kinetra is open: close it first.</source>
        <translation>Une fenêtre de Kinetra est ouverte&#xa0;: fermez-la d&apos;abord.</translation>
    </message>
    <message>
        <source>Kinetra is ending.</source>
        <translation>Kinetra se ferme.</translation>
    </message>
    <message>
        <source>The break prompt is open: answer it first.</source>
        <translation>Le rappel de pause est ouvert&#xa0;: répondez-y d&apos;abord.</translation>
    </message>
    <message>
        <source>The break prompt is open: answer it to begin the break.</source>
        <translation>Le rappel de pause est ouvert&#xa0;: répondez-y pour commencer la pause.</translation>
    </message>
    <message>
        <source>A break is already running.</source>
        <translation>Une pause est déjà en cours.</translation>
    </message>
    <message>
        <source>A pause cannot last less than no time.</source>
        <translation>Une suspension ne peut pas avoir une durée négative.</translation>
    </message>
    <message>
        <source>Breaks are already paused until you resume them.</source>
        <translation>Les pauses sont déjà suspendues jusqu&apos;à ce que vous les repreniez.</translation>
    </message>
    <message>
        <source>Breaks are already paused for longer, until %1.</source>
        <translation>Les pauses sont déjà suspendues plus longtemps, jusqu&apos;à %1.</translation>
    </message>
    <message>
        <source>Breaks are not paused.</source>
        <translation>Les pauses ne sont pas suspendues.</translation>
    </message>
    <message>
        <source>Breaks are paused: there is no next break to skip.</source>
        <translation>Les pauses sont suspendues&#xa0;: il n&apos;y a pas de prochaine pause à sauter.</translation>
    </message>
    <message>
        <source>A break is running: the next wait begins when it ends.</source>
        <translation>Une pause est en cours&#xa0;: la prochaine attente commencera à sa fin.</translation>
    </message>
    <message>
        <source>There are no breaks: the interval is 0.</source>
        <translation>Aucune pause&#xa0;: l&apos;intervalle est de 0.</translation>
    </message>
    <message>
        <source>Kinetra: time to stretch</source>
        <translation>Kinetra&#xa0;: l&apos;heure de s&apos;étirer</translation>
    </message>
    <message>
        <source>Kinetra: Finished!</source>
        <translation>Kinetra&#xa0;: Terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Stretch %1 of %2: %3</source>
        <translation>Étirement %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <translation>Pauses suspendues jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Breaks paused until you resume</source>
        <translation>Pauses suspendues jusqu&apos;à la reprise</translation>
    </message>
    <message>
        <source>No breaks: the interval is 0</source>
        <translation>Aucune pause&#xa0;: l&apos;intervalle est de 0</translation>
    </message>
    <message>
        <source>Break waits: %1</source>
        <translation>Pause en attente&#xa0;: %1</translation>
    </message>
    <message>
        <source>Away: counted as a break</source>
        <translation>Absence&#xa0;: comptée comme une pause</translation>
    </message>
    <message>
        <source>Break due: waiting until you close %1</source>
        <translation>L&apos;heure de la pause&#xa0;: en attente de la fermeture de la fenêtre %1</translation>
    </message>
    <message>
        <source>Break due now</source>
        <translation>C&apos;est l&apos;heure de la pause</translation>
    </message>
    <message>
        <source>Next stretch in less than a minute (at %1)</source>
        <translation>Prochaine pause dans moins d&apos;une minute (à %1)</translation>
    </message>
    <message numerus="yes">
        <source>Next stretch in %n minute(s) (at %1)</source>
        <translation>
            <numerusform>Prochaine pause dans %n minute (à %1)</numerusform>
            <numerusform>Prochaine pause dans %n minutes (à %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreakSession</name>
    <message>
        <source>The settings cannot be saved. The break goes on, but the exercise it has reached will not be remembered.</source>
        <translation>Les paramètres ne peuvent pas être enregistrés. La pause continue, mais l&apos;exercice atteint ne sera pas retenu.</translation>
    </message>
</context>
<context>
    <name>Busy</name>
    <message>
        <source>camera in use</source>
        <translation>caméra utilisée</translation>
    </message>
    <message>
        <source>do not disturb</source>
        <translation>ne pas déranger</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>micro utilisé</translation>
    </message>
    <message>
        <source>fullscreen window</source>
        <translation>fenêtre en plein écran</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Cannot read the exercise file %1: %2</source>
        <translation>Impossible de lire le fichier d&apos;exercice %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ControlAdaptor</name>
    <message>
        <source>No method %1 in %2</source>
        <translation>Aucune méthode %1 dans %2</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>&apos;%1&apos; with another command: one at a time</source>
        <translation>«&#xa0;%1&#xa0;» avec une autre commande&#xa0;: une seule à la fois</translation>
    </message>
    <message>
        <source>--pause needs a time: 30m, 1h, a number of minutes, tomorrow or forever</source>
        <translation>--pause demande une durée&#xa0;: 30m, 1h, un nombre de minutes, tomorrow ou forever</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time to pause for: 30m, 1h, a number of minutes (a year at most), tomorrow or forever</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une durée de suspension&#xa0;: 30m, 1h, un nombre de minutes (un an au plus), tomorrow ou forever</translation>
    </message>
    <message>
        <source>unknown switch &apos;%1&apos; with a command to the running Kinetra</source>
        <translation>option inconnue «&#xa0;%1&#xa0;» avec une commande adressée à Kinetra en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>--json and --follow go with --status</source>
        <translation>--json et --follow vont avec --status</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json va avec --status</translation>
    </message>
    <message>
        <source>--follow goes with --status --json</source>
        <translation>--follow va avec --status --json</translation>
    </message>
    <message>
        <source>nothing owns %1 on the session bus</source>
        <translation>%1 n&apos;a pas de propriétaire sur le bus de session</translation>
    </message>
    <message>
        <source>the running Kinetra did not answer</source>
        <translation>Kinetra en cours d&apos;exécution n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>Kinetra is not running (%1)</source>
        <translation>Kinetra n&apos;est pas lancé (%1)</translation>
    </message>
    <message>
        <source>the running Kinetra answered with nothing</source>
        <translation>Kinetra en cours d&apos;exécution a renvoyé une réponse vide</translation>
    </message>
    <message>
        <source>could not listen to the session bus: %1</source>
        <translation>impossible d&apos;écouter le bus de session&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>Why no running copy was found: what the session bus said, and what the socket said</extracomment>
        <translation>%1, et %2</translation>
    </message>
    <message>
        <source>the running Kinetra&apos;s answer could not be read</source>
        <translation>la réponse de Kinetra en cours d&apos;exécution est illisible</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A panel&apos;s short text: the minutes to the next break</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message>
        <source>due</source>
        <extracomment>A panel&apos;s short text: the break is due</extracomment>
        <translation>c&apos;est l&apos;heure</translation>
    </message>
    <message>
        <source>break due</source>
        <extracomment>A panel&apos;s short text: the break prompt is open</extracomment>
        <translation>l&apos;heure de la pause</translation>
    </message>
    <message>
        <source>break %1/%2</source>
        <extracomment>A panel&apos;s short text: a break plays its stretch %1 of %2</extracomment>
        <translation>pause %1/%2</translation>
    </message>
    <message>
        <source>break</source>
        <extracomment>A panel&apos;s short text: a break plays</extracomment>
        <translation>pause</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>A panel&apos;s short text: breaks are paused</extracomment>
        <translation>suspendu</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A panel&apos;s short text: no breaks come</extracomment>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>there is no session bus</source>
        <translation>il n&apos;y a pas de bus de session</translation>
    </message>
</context>
<context>
    <name>ControlSocket</name>
    <message>
        <source>no socket at %1</source>
        <translation>aucune socket à %1</translation>
    </message>
    <message>
        <source>no copy answers on %1</source>
        <translation>aucune instance ne répond sur %1</translation>
    </message>
    <message>
        <source>%1 is held by another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
</context>
<context>
    <name>ControlSocketServer</name>
    <message>
        <source>A request is: %1 METHOD [SECONDS]</source>
        <translation>Une requête s&apos;écrit&#xa0;: %1 MÉTHODE [SECONDES]</translation>
    </message>
    <message>
        <source>Kinetra has not begun its break cycle yet.</source>
        <translation>Kinetra n&apos;a pas encore commencé son cycle de pauses.</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 ne prend aucun argument</translation>
    </message>
    <message numerus="yes">
        <source>%n followers are listening already.</source>
        <translation>
            <numerusform>%n abonné écoute déjà.</numerusform>
            <numerusform>%n abonnés écoutent déjà.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause takes a number of seconds</source>
        <translation>Pause prend un nombre de secondes</translation>
    </message>
</context>
<context>
    <name>ConvertDat</name>
    <message>
        <source>The helper library %1 (%2) has no routine CONVERTDAT.</source>
        <translation>La bibliothèque d&apos;aide %1 (%2) n&apos;a pas de routine CONVERTDAT.</translation>
    </message>
    <message>
        <source>The helper library %1 was not found beside the program or on the library search path.</source>
        <translation>La bibliothèque d&apos;aide %1 est introuvable, ni à côté du programme ni dans le chemin de recherche des bibliothèques.</translation>
    </message>
    <message>
        <source>The temporary directory %1 does not exist, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>Le dossier temporaire %1 n&apos;existe pas&#xa0;: aucune animation ne peut être affichée. Définissez TMPDIR sur un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <source>The temporary directory %1 is not a directory, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>Le dossier temporaire %1 n&apos;est pas un dossier&#xa0;: aucune animation ne peut être affichée. Définissez TMPDIR sur un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <source>The temporary directory %1 cannot be written, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>Le dossier temporaire %1 n&apos;est pas accessible en écriture&#xa0;: aucune animation ne peut être affichée. Définissez TMPDIR sur un dossier où vous pouvez écrire.</translation>
    </message>
</context>
<context>
    <name>DesktopNotice</name>
    <message numerus="yes">
        <source>Stretch break in %n minute(s)</source>
        <translation>
            <numerusform>Pause étirements dans %n minute</numerusform>
            <numerusform>Pause étirements dans %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stretch break in %n second(s)</source>
        <translation>
            <numerusform>Pause étirements dans %n seconde</numerusform>
            <numerusform>Pause étirements dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Delay 5 Minutes</source>
        <extracomment>A button of the desktop notification shown before a break</extracomment>
        <translation>Reporter de 5 minutes</translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>Sauter cette pause</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Neck side tilt</source>
        <comment>KINTRA01 title</comment>
        <extracomment>Exercise 01&apos;s title, above its instructions.</extracomment>
        <translation>Inclinaison latérale du cou</translation>
    </message>
    <message>
        <source>Sit tall. Slowly tilt your head, right ear towards your right shoulder, keeping the shoulder down. Hold for fifteen seconds, then tilt to the left. Go only as far as is comfortable; stop if you feel pain, dizziness or tingling.</source>
        <comment>KINTRA01 instructions</comment>
        <extracomment>Exercise 01&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Dos droit. Inclinez lentement la tête, l&apos;oreille droite vers l&apos;épaule droite, en gardant l&apos;épaule basse. Tenez quinze secondes, puis inclinez-la vers la gauche. Restez dans une amplitude confortable&#xa0;; arrêtez en cas de douleur, de vertige ou de fourmillements.</translation>
    </message>
    <message>
        <source>Wrist stretch</source>
        <comment>KINTRA02 title</comment>
        <extracomment>Exercise 02&apos;s title, above its instructions.</extracomment>
        <translation>Étirement des poignets</translation>
    </message>
    <message>
        <source>Stretch your right arm out in front, elbow straight, fingers up. Draw the fingers gently back with your other hand and hold for fifteen seconds. Then change hands. Stop if you feel pain or tingling.</source>
        <comment>KINTRA02 instructions</comment>
        <extracomment>Exercise 02&apos;s instructions. Reading time: 10.5 s: the instructions are read in that time while the figure waits, about 35 words at 200 words a minute (Japanese and Chinese: about 87 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Tendez le bras droit devant vous, coude tendu, doigts vers le haut. Tirez-les doucement vers vous avec l&apos;autre main et tenez quinze secondes. Puis changez de main. Arrêtez en cas de douleur ou de fourmillements.</translation>
    </message>
    <message>
        <source>Shoulder shrugs</source>
        <comment>KINTRA03 title</comment>
        <extracomment>Exercise 03&apos;s title, above its instructions.</extracomment>
        <translation>Haussements d&apos;épaules</translation>
    </message>
    <message>
        <source>Let your arms hang loosely. Breathe in and lift both shoulders towards your ears. Hold for two seconds, then breathe out and let them drop. Repeat eight times at an easy pace, keeping your jaw loose. Stop if it hurts.</source>
        <comment>KINTRA03 instructions</comment>
        <extracomment>Exercise 03&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Laissez les bras pendre librement. Inspirez et montez les deux épaules vers les oreilles. Tenez deux secondes, puis expirez et laissez-les retomber. Répétez huit fois à un rythme tranquille, la mâchoire détendue. Arrêtez si vous avez mal.</translation>
    </message>
    <message>
        <source>Seated side bend</source>
        <comment>KINTRA04 title</comment>
        <extracomment>Exercise 04&apos;s title, above its instructions.</extracomment>
        <translation>Flexion latérale assise</translation>
    </message>
    <message>
        <source>Sit tall. Raise your right arm over your head and lean slowly to the left, feeling a stretch along your right side. Hold for fifteen seconds, come up and change sides. Leave it out if you have back trouble; stop at any pain.</source>
        <comment>KINTRA04 instructions</comment>
        <extracomment>Exercise 04&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Dos droit. Levez le bras droit au-dessus de la tête et penchez-vous lentement à gauche pour étirer le flanc droit. Tenez quinze secondes, redressez-vous et changez de côté. Abstenez-vous en cas de problèmes de dos&#xa0;; arrêtez à la moindre douleur.</translation>
    </message>
    <message>
        <source>Look over your shoulder</source>
        <comment>KINTRA05 title</comment>
        <extracomment>Exercise 05&apos;s title, above its instructions.</extracomment>
        <translation>Regard par-dessus l&apos;épaule</translation>
    </message>
    <message>
        <source>Sit tall, chin level. Slowly turn your head to look over your right shoulder, only as far as is comfortable, and hold for ten seconds. Turn back, then do the same to the left. Never force the turn; stop if you feel pain or dizziness.</source>
        <comment>KINTRA05 instructions</comment>
        <extracomment>Exercise 05&apos;s instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Dos droit, menton à l&apos;horizontale. Tournez lentement la tête pour regarder par-dessus l&apos;épaule droite, seulement jusqu&apos;où c&apos;est confortable, et tenez dix secondes. Revenez, puis faites de même à gauche. Ne forcez jamais la rotation&#xa0;; arrêtez en cas de douleur ou de vertige.</translation>
    </message>
    <message>
        <source>Fist and spread</source>
        <comment>KINTRA06 title</comment>
        <extracomment>Exercise 06&apos;s title, above its instructions.</extracomment>
        <translation>Poing fermé, doigts écartés</translation>
    </message>
    <message>
        <source>Raise your hands in front of you. Make a soft fist for two seconds, then spread your fingers wide for two seconds. Six times, then let your hands rest. Never squeeze hard; stop if it hurts.</source>
        <comment>KINTRA06 instructions</comment>
        <extracomment>Exercise 06&apos;s instructions. Reading time: 11 s: the instructions are read in that time while the figure waits, about 36 words at 200 words a minute (Japanese and Chinese: about 91 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Levez les mains devant vous. Fermez doucement le poing deux secondes, puis écartez grand les doigts deux secondes. Six fois, puis laissez reposer les mains. Ne serrez jamais fort&#xa0;; arrêtez si vous avez mal.</translation>
    </message>
    <message>
        <source>Upper back stretch</source>
        <comment>KINTRA07 title</comment>
        <extracomment>Exercise 07&apos;s title, above its instructions.</extracomment>
        <translation>Étirement du haut du dos</translation>
    </message>
    <message>
        <source>Link your fingers and stretch your arms out in front at shoulder height. Round your upper back, let your head drop a little and push your hands away. Hold for fifteen seconds, then sit up slowly. Twice. Stop if you feel pain.</source>
        <comment>KINTRA07 instructions</comment>
        <extracomment>Exercise 07&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Entrecroisez les doigts et tendez les bras devant vous à hauteur d&apos;épaules. Arrondissez le haut du dos, laissez un peu tomber la tête et poussez les mains vers l&apos;avant. Tenez quinze secondes, puis redressez-vous lentement. Deux fois. Arrêtez en cas de douleur.</translation>
    </message>
    <message>
        <source>Leg lift and ankle flex</source>
        <comment>KINTRA08 title</comment>
        <extracomment>Exercise 08&apos;s title, above its instructions.</extracomment>
        <translation>Jambe levée, cheville fléchie</translation>
    </message>
    <message>
        <source>Sit tall and hold the sides of your seat. Straighten your right knee and pull your toes towards you; hold for five seconds. Point your toes away, hold again, then lower the foot. Change legs. Stop if your knee hurts.</source>
        <comment>KINTRA08 instructions</comment>
        <extracomment>Exercise 08&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Dos droit, agrippez les bords du siège. Tendez la jambe droite et tirez les orteils vers vous&#xa0;; tenez cinq secondes. Pointez les orteils vers l&apos;avant, tenez encore, puis reposez le pied. Changez de jambe. Arrêtez si le genou fait mal.</translation>
    </message>
    <message>
        <source>Cross-body shoulder stretch</source>
        <comment>KINTRA09 title</comment>
        <extracomment>Exercise 09&apos;s title, above its instructions.</extracomment>
        <translation>Étirement de l&apos;épaule, bras croisé</translation>
    </message>
    <message>
        <source>Bring your right arm across your chest. With your left hand, hold it above the elbow and draw it gently closer until you feel a stretch in the shoulder. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.</source>
        <comment>KINTRA09 instructions</comment>
        <extracomment>Exercise 09&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Amenez le bras droit en travers de la poitrine. De la main gauche, saisissez-le au-dessus du coude et rapprochez-le doucement jusqu&apos;à sentir un étirement dans l&apos;épaule. Tenez quinze secondes, puis changez de bras et tenez de nouveau. Arrêtez en cas de douleur.</translation>
    </message>
    <message>
        <source>Calf raises</source>
        <comment>KINTRA10 title</comment>
        <extracomment>Exercise 10&apos;s title, above its instructions.</extracomment>
        <translation>Montées sur la pointe des pieds</translation>
    </message>
    <message>
        <source>Stand tall, holding your desk or a wall, not a chair that may roll. Rise slowly onto your toes, hold two seconds, lower slowly. Eight times. Stop if your feet or calves hurt.</source>
        <comment>KINTRA10 instructions</comment>
        <extracomment>Exercise 10&apos;s instructions. Reading time: 10 s: the instructions are read in that time while the figure waits, about 33 words at 200 words a minute (Japanese and Chinese: about 83 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Debout, tenez-vous au bureau ou au mur, jamais à une chaise à roulettes. Montez lentement sur les pointes, tenez deux secondes, redescendez lentement. Huit fois. Arrêtez si vos pieds ou mollets font mal.</translation>
    </message>
    <message>
        <source>Chest opener</source>
        <comment>KINTRA11 title</comment>
        <extracomment>Exercise 11&apos;s title, above its instructions.</extracomment>
        <translation>Ouverture de la poitrine</translation>
    </message>
    <message>
        <source>Stand tall, feet hip-width apart; with knee or balance problems, sit on the front of your chair instead. Link your hands behind your back, gently straighten your arms, draw your shoulders back and lift your chest. Hold for twenty seconds, breathing slowly. Stop if it hurts.</source>
        <comment>KINTRA11 instructions</comment>
        <extracomment>Exercise 11&apos;s instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Debout, pieds à largeur de hanches&#xa0;; en cas de problème de genou ou d&apos;équilibre, asseyez-vous au bord de la chaise. Joignez les mains dans le dos, bras doucement tendus, épaules en arrière, poitrine ouverte. Tenez vingt secondes en respirant lentement. Arrêtez si vous avez mal.</translation>
    </message>
    <message>
        <source>Standing back bend</source>
        <comment>KINTRA12 title</comment>
        <extracomment>Exercise 12&apos;s title, above its instructions.</extracomment>
        <translation>Extension du dos debout</translation>
    </message>
    <message>
        <source>Stand by your desk, ready to hold it, hands on your lower back. With soft knees, lean back a little, looking ahead, for ten seconds. Twice. Leave it out if you have back trouble; stop if you feel pain or dizziness.</source>
        <comment>KINTRA12 instructions</comment>
        <extracomment>Exercise 12&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Debout près du bureau pour vous y retenir, mains sur le bas du dos. Genoux souples, penchez-vous un peu en arrière, regard droit devant, dix secondes. Deux fois. Abstenez-vous en cas de problèmes de dos&#xa0;; arrêtez en cas de douleur ou de vertige.</translation>
    </message>
    <message>
        <source>Slow breathing</source>
        <comment>KINTRA13 title</comment>
        <extracomment>Exercise 13&apos;s title, above its instructions.</extracomment>
        <translation>Respiration lente</translation>
    </message>
    <message>
        <source>Rest your hands on your belly. Breathe in slowly through your nose for a count of four, feeling your belly widen. Breathe out gently for a count of six. Four times at your own pace. Stop and breathe normally if you feel light-headed.</source>
        <comment>KINTRA13 instructions</comment>
        <extracomment>Exercise 13&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Posez les mains sur le ventre. Inspirez lentement par le nez sur quatre temps&#xa0;: le ventre se gonfle. Expirez doucement sur six temps. Quatre fois, à votre rythme. Arrêtez et respirez normalement si la tête vous tourne.</translation>
    </message>
    <message>
        <source>Triceps stretch</source>
        <comment>KINTRA14 title</comment>
        <extracomment>Exercise 14&apos;s title, above its instructions.</extracomment>
        <translation>Étirement des triceps</translation>
    </message>
    <message>
        <source>Raise your right arm, bend the elbow and let your hand slide down behind your head towards your back, the elbow pointing up. Only go as far as is comfortable. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.</source>
        <comment>KINTRA14 instructions</comment>
        <extracomment>Exercise 14&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Levez le bras droit, pliez le coude et laissez la main glisser derrière la tête vers le dos, coude pointé vers le haut. N&apos;allez que jusqu&apos;où c&apos;est confortable. Tenez quinze secondes, puis changez de bras et tenez de nouveau. Arrêtez en cas de douleur.</translation>
    </message>
    <message>
        <source>Slow nod</source>
        <comment>KINTRA15 title</comment>
        <extracomment>Exercise 15&apos;s title, above its instructions.</extracomment>
        <translation>Hochement de tête lent</translation>
    </message>
    <message>
        <source>Sit tall. Slowly lower your chin towards your chest until you feel a gentle stretch in the back of your neck, and hold for fifteen seconds. Then lift your head slowly and look up a little, without tipping it far back. Stop if you feel pain or dizziness.</source>
        <comment>KINTRA15 instructions</comment>
        <extracomment>Exercise 15&apos;s instructions. Reading time: 14.5 s: the instructions are read in that time while the figure waits, about 48 words at 200 words a minute (Japanese and Chinese: about 120 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Dos droit. Baissez lentement le menton vers la poitrine jusqu&apos;à sentir un léger étirement de la nuque, et tenez quinze secondes. Puis relevez lentement la tête et regardez un peu vers le haut, sans la basculer loin en arrière. Arrêtez en cas de douleur ou de vertige.</translation>
    </message>
    <message>
        <source>Knee hug</source>
        <comment>KINTRA16 title</comment>
        <extracomment>Exercise 16&apos;s title, above its instructions.</extracomment>
        <translation>Genou contre la poitrine</translation>
    </message>
    <message>
        <source>Sit tall. Lift your right knee towards your chest and hold your shin with both hands, back straight. Hold for ten seconds, breathing easily, then lower the foot and do the same with the left leg. Stop if you feel pain.</source>
        <comment>KINTRA16 instructions</comment>
        <extracomment>Exercise 16&apos;s instructions. Reading time: 12.5 s: the instructions are read in that time while the figure waits, about 41 words at 200 words a minute (Japanese and Chinese: about 104 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Dos droit. Montez le genou droit vers la poitrine et tenez le tibia à deux mains, sans arrondir le dos. Tenez dix secondes en respirant calmement, puis reposez le pied et passez à la jambe gauche. Arrêtez en cas de douleur.</translation>
    </message>
    <message>
        <source>Shoulder blade squeeze</source>
        <comment>KINTRA17 title</comment>
        <extracomment>Exercise 17&apos;s title, above its instructions.</extracomment>
        <translation>Rapprochement des omoplates</translation>
    </message>
    <message>
        <source>Sit tall, away from the chair back, elbows bent and forearms pointing forward. Draw your elbows back and gently squeeze your shoulder blades together. Hold for five seconds, then release. Repeat five times. Stop if you feel pain.</source>
        <comment>KINTRA17 instructions</comment>
        <extracomment>Exercise 17&apos;s instructions. Reading time: 11.5 s: the instructions are read in that time while the figure waits, about 38 words at 200 words a minute (Japanese and Chinese: about 95 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Dos droit, décollé du dossier, coudes pliés, avant-bras vers l&apos;avant. Tirez les coudes en arrière et serrez doucement les omoplates l&apos;une contre l&apos;autre. Tenez cinq secondes, puis relâchez. Répétez cinq fois. Arrêtez en cas de douleur.</translation>
    </message>
    <message>
        <source>Eye rest</source>
        <comment>KINTRA18 title</comment>
        <extracomment>Exercise 18&apos;s title, above its instructions.</extracomment>
        <translation>Repos des yeux</translation>
    </message>
    <message>
        <source>Look at something far away for fifteen seconds. Then, head still, look slowly up, down, left and right, two seconds each. Close your eyes and cover them lightly with your palms for ten seconds, then blink and look back. Stop if your eyes hurt.</source>
        <comment>KINTRA18 instructions</comment>
        <extracomment>Exercise 18&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Regardez au loin quinze secondes. Puis, tête immobile, regardez lentement en haut, en bas, à gauche, à droite, deux secondes par direction. Fermez les yeux, couvrez-les doucement des paumes dix secondes, puis clignez des yeux et revenez à l&apos;écran. Arrêtez si vos yeux font mal.</translation>
    </message>
    <message>
        <source>Reach for the ceiling</source>
        <comment>KINTRA19 title</comment>
        <extracomment>Exercise 19&apos;s title, above its instructions.</extracomment>
        <translation>Bras vers le plafond</translation>
    </message>
    <message>
        <source>Link your fingers and raise your arms above your head, palms to the ceiling. Reach up as if growing taller and hold for fifteen seconds, breathing calmly. Lower your arms slowly. Twice. Stop if your shoulders or back hurt.</source>
        <comment>KINTRA19 instructions</comment>
        <extracomment>Exercise 19&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Doigts entrecroisés, levez les bras au-dessus de la tête, paumes vers le plafond. Étirez-vous comme pour grandir et tenez quinze secondes en respirant calmement. Baissez lentement les bras. Deux fois. Arrêtez si vos épaules ou votre dos font mal.</translation>
    </message>
    <message>
        <source>Seated forward fold</source>
        <comment>KINTRA20 title</comment>
        <extracomment>Exercise 20&apos;s title, above its instructions.</extracomment>
        <translation>Flexion avant assise</translation>
    </message>
    <message>
        <source>Push your chair back and sit near its front, feet apart. Breathe out and fold forward slowly, head and arms hanging. Rest for twenty seconds, then roll up slowly, head last. Leave it out if you have back trouble; stop if you feel dizzy.</source>
        <comment>KINTRA20 instructions</comment>
        <extracomment>Exercise 20&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Reculez la chaise, asseyez-vous près du bord, pieds écartés. Expirez et penchez-vous lentement en avant, tête et bras pendants. Restez vingt secondes, puis déroulez-vous lentement, la tête en dernier. Abstenez-vous en cas de problèmes de dos&#xa0;; arrêtez si la tête vous tourne.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kinetra Help</source>
        <translation>Aide de Kinetra</translation>
    </message>
</context>
<context>
    <name>IdleTime</name>
    <message>
        <source>no X server</source>
        <translation>pas de serveur X</translation>
    </message>
    <message>
        <source>the X server has no screen-saver extension</source>
        <translation>le serveur X n&apos;a pas l&apos;extension d&apos;économiseur d&apos;écran</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>pas de bus de session</translation>
    </message>
    <message>
        <source>the desktop does not tell the idle time</source>
        <translation>le bureau n&apos;indique pas le temps d&apos;inactivité</translation>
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
        <translation>%1 sur %2 · reste %3</translation>
    </message>
    <message>
        <source>Whole break · %1 left</source>
        <translation>Toute la pause · reste %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not read the settings file %1</source>
        <translation>Impossible de lire le fichier de paramètres %1</translation>
    </message>
    <message>
        <source>settings file</source>
        <comment>named in &quot;Could not write the settings file &lt;path&gt;&quot;</comment>
        <translation>le fichier de paramètres</translation>
    </message>
    <message>
        <source>record file</source>
        <comment>named in &quot;Could not write the record file &lt;path&gt;&quot;</comment>
        <translation>le fichier d&apos;enregistrements</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>There is no private runtime directory for this user.</source>
        <translation>Il n&apos;y a pas de dossier d&apos;exécution privé pour cet utilisateur.</translation>
    </message>
    <message>
        <source>Could not make the directory %1: %2</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a directory of this user&apos;s own.</source>
        <translation>%1 n&apos;est pas un dossier appartenant à cet utilisateur.</translation>
    </message>
    <message>
        <source>%1 is open to other users and could not be closed: %2</source>
        <translation>%1 est accessible à d&apos;autres utilisateurs et n&apos;a pas pu être fermé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The path %1 is too long for a local socket.</source>
        <translation>Le chemin %1 est trop long pour une socket locale.</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <translation>Impossible de verrouiller %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not listen on %1: %2</source>
        <translation>Impossible d&apos;écouter sur %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>A 256 color display is recommended for using Kinetra.</source>
        <translation>Un affichage en 256 couleurs est recommandé pour utiliser Kinetra.</translation>
    </message>
    <message>
        <source>There are no stretches on the disk.</source>
        <translation>Il n&apos;y a aucun étirement sur le disque.</translation>
    </message>
    <message>
        <source>Error at Start Up %1</source>
        <extracomment>A message box: %1 is what went wrong</extracomment>
        <translation>Erreur au démarrage %1</translation>
    </message>
</context>
<context>
    <name>StartupForms</name>
    <message>
        <source>%1 – next stretch at %2</source>
        <extracomment>The minimised main window&apos;s title: the program&apos;s name and the time of the next break</extracomment>
        <translation>%1 – prochaine pause à %2</translation>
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
        <translation>Utilisation&#xa0;: kinetra [-STARTUP] [-QWM]
              kinetra --statistics [--days N] [--csv [--records]]
              kinetra --statistics --window
              kinetra --status [--json [--follow]]
              kinetra --pause DURÉE | --resume | --skip | --stretch-now
              kinetra --version | --help

  -STARTUP       démarrer réduit, sans la fenêtre de démarrage
  -QWM           mode diagnostic&#xa0;: traces sur la sortie d&apos;erreur, un rappel de pause
                 toutes les quelques secondes
  --statistics   afficher ce que dit le journal des réponses&#xa0;: les réponses par jour
                 et les totaux
  --days N       seulement les N derniers jours, aujourd&apos;hui compris, aucun avant le
                 premier enregistrement (sans cette option&#xa0;: chaque jour depuis le
                 premier enregistrement)
  --csv          les réponses par jour en CSV (RFC 4180, fins de ligne CRLF), avec
                 l&apos;en-tête
                 date,begun,delayed_1,delayed_5,cancelled,no_answer,other,
                 stretch_now,restored,away,woken
  --records      avec --csv&#xa0;: une ligne par enregistrement, date,time,code,answer
  --window       ouvrir la fenêtre des statistiques au lieu d&apos;afficher
  --status       afficher ce que fait Kinetra en cours d&apos;exécution (la phrase de
                 l&apos;icône d&apos;état)
  --json         avec --status&#xa0;: un objet JSON, avec le texte, l&apos;infobulle et la
                 classe d&apos;un panneau
  --follow       avec --json&#xa0;: une ligne de plus à chaque changement, jusqu&apos;à la fin
                 de Kinetra
  --pause DURÉE  aucune pause pendant 30m, 1h, un nombre de minutes, jusqu&apos;à demain
                 (tomorrow&#xa0;: le prochain minuit) ou pour toujours (forever&#xa0;: jusqu&apos;à
                 --resume)
  --resume       terminer la suspension&#xa0;: la prochaine pause vient après un
                 intervalle complet
  --skip         sauter la prochaine pause&#xa0;: un intervalle complet à partir de
                 maintenant
  --stretch-now  commencer une pause maintenant
  --version      afficher la version
  --help         afficher ce texte

Les commandes adressées à Kinetra en cours d&apos;exécution l&apos;atteignent par le bus de
session, ou sans lui par sa socket d&apos;instance unique. Elles se terminent avec 0 une
fois la commande faite, 1 quand Kinetra ne peut pas agir maintenant (la raison sur la
sortie d&apos;erreur), 2 pour un argument incorrect et 3 quand aucun Kinetra n&apos;est lancé.
</translation>
    </message>
    <message>
        <source>--days needs a whole number of days, 1 or more, not &apos;%1&apos;</source>
        <translation>--days demande un nombre entier de jours, 1 ou plus, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown switch &apos;%1&apos; with --statistics (kinetra --help lists them)</source>
        <translation>option inconnue «&#xa0;%1&#xa0;» avec --statistics (kinetra --help les énumère)</translation>
    </message>
    <message>
        <source>--records goes with --csv</source>
        <translation>--records va avec --csv</translation>
    </message>
    <message>
        <source>No breaks recorded yet (no answer log at %1).</source>
        <translation>Aucune pause enregistrée pour l&apos;instant (pas de journal des réponses dans %1).</translation>
    </message>
    <message>
        <source>Answer log: %1</source>
        <translation>Journal des réponses&#xa0;: %1</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>unknown switch %1; kinetra --help lists the switches</source>
        <translation>option inconnue %1&#xa0;; kinetra --help énumère les options</translation>
    </message>
    <message>
        <source>there is no display to open (DISPLAY is not set); kinetra --help lists what works without one</source>
        <translation>aucun affichage à ouvrir (DISPLAY n&apos;est pas défini)&#xa0;; kinetra --help indique ce qui fonctionne sans affichage</translation>
    </message>
    <message numerus="yes">
        <source>left out %n record(s) out of range</source>
        <translation>
            <numerusform>écarté&#xa0;: %n enregistrement hors période</numerusform>
            <numerusform>écartés&#xa0;: %n enregistrements hors période</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n byte(s) of a torn last record</source>
        <translation>
            <numerusform>ignoré&#xa0;: %n octet d&apos;un dernier enregistrement tronqué</numerusform>
            <numerusform>ignorés&#xa0;: %n octets d&apos;un dernier enregistrement tronqué</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Begun</source>
        <comment>answer kind</comment>
        <translation>Commencées</translation>
    </message>
    <message>
        <source>Delayed 1 min</source>
        <comment>answer kind</comment>
        <translation>Reportées 1 min</translation>
    </message>
    <message>
        <source>Delayed 5 min</source>
        <comment>answer kind</comment>
        <translation>Reportées 5 min</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>answer kind</comment>
        <translation>Annulées</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>answer kind</comment>
        <translation>Sans réponse</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>answer kind</comment>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Stretch Now</source>
        <comment>answer kind</comment>
        <translation>S&apos;étirer maintenant</translation>
    </message>
    <message>
        <source>Restored</source>
        <comment>answer kind</comment>
        <translation>Restaurées</translation>
    </message>
    <message>
        <source>Away</source>
        <comment>answer kind</comment>
        <translation>Absence</translation>
    </message>
    <message>
        <source>Woken</source>
        <comment>answer kind</comment>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month name, year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Week from %1</source>
        <translation>Semaine du %1</translation>
    </message>
    <message>
        <source>no record</source>
        <comment>a cell of the table, read by a screen reader</comment>
        <translation>aucun enregistrement</translation>
    </message>
    <message>
        <source>%1: no record</source>
        <comment>a bar&apos;s tip: the day, week or month</comment>
        <translation>%1&#xa0;: aucun enregistrement</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a bar&apos;s tip: answer kind, count</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Kinetra Statistics</source>
        <translation>Statistiques de Kinetra</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <source>Last &amp;7 days</source>
        <translation>&amp;7 derniers jours</translation>
    </message>
    <message>
        <source>Last &amp;30 days</source>
        <translation>&amp;30 derniers jours</translation>
    </message>
    <message>
        <source>Last 12 &amp;months</source>
        <translation>12 derniers &amp;mois</translation>
    </message>
    <message>
        <source>&amp;Everything</source>
        <translation>&amp;Tout</translation>
    </message>
    <message>
        <source>No breaks recorded yet</source>
        <translation>Aucune pause enregistrée pour l&apos;instant</translation>
    </message>
    <message>
        <source>Breaks begun by hour of the day</source>
        <translation>Pauses commencées par heure de la journée</translation>
    </message>
    <message>
        <source>Breaks begun</source>
        <translation>Pauses commencées</translation>
    </message>
    <message>
        <source>Chart of the breaks begun by hour of the day</source>
        <translation>Graphique des pauses commencées par heure de la journée</translation>
    </message>
    <message>
        <source>In this range</source>
        <translation>Sur cette période</translation>
    </message>
    <message>
        <source>The same as a ta&amp;ble:</source>
        <translation>Les mêmes données en ta&amp;bleau&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>&amp;Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>The &amp;daily table…</source>
        <translation>Le tableau &amp;quotidien…</translation>
    </message>
    <message>
        <source>Every &amp;record…</source>
        <translation>Tous les enre&amp;gistrements…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Answers per day</source>
        <translation>Réponses par jour</translation>
    </message>
    <message>
        <source>Answers per week</source>
        <translation>Réponses par semaine</translation>
    </message>
    <message>
        <source>Answers per month</source>
        <translation>Réponses par mois</translation>
    </message>
    <message>
        <source>Chart of the answers per day</source>
        <translation>Graphique des réponses par jour</translation>
    </message>
    <message>
        <source>Chart of the answers per week</source>
        <translation>Graphique des réponses par semaine</translation>
    </message>
    <message>
        <source>Chart of the answers per month</source>
        <translation>Graphique des réponses par mois</translation>
    </message>
    <message>
        <source>%1 to %2: %3, %4. The table below holds the same numbers.</source>
        <comment>first day, last day, breaks, prompts</comment>
        <translation>Du %1 au %2&#xa0;: %3, %4. Le tableau ci-dessous donne les mêmes chiffres.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln breaks taken</source>
        <translation>
            <numerusform>%Ln pause prise</numerusform>
            <numerusform>%Ln pauses prises</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln prompts</source>
        <translation>
            <numerusform>%Ln rappel</numerusform>
            <numerusform>%Ln rappels</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the first column of the table</comment>
        <translation>Date</translation>
    </message>
    <message numerus="yes">
        <source>%Ln breaks</source>
        <translation>
            <numerusform>%Ln pause</numerusform>
            <numerusform>%Ln pauses</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <comment>a bar&apos;s tip: hour, next hour, breaks</comment>
        <translation>De %1 à %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Breaks taken: %1</source>
        <translation>Pauses prises&#xa0;: %1</translation>
    </message>
    <message>
        <source>Prompts: %1</source>
        <translation>Rappels&#xa0;: %1</translation>
    </message>
    <message>
        <source>Begun at once: %1 of prompts</source>
        <comment>a percentage</comment>
        <translation>Commencées aussitôt&#xa0;: %1 des rappels</translation>
    </message>
    <message>
        <source>Longest run of days with a break: %1</source>
        <translation>Plus longue série de jours avec une pause&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln jour</numerusform>
            <numerusform>%Ln jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Average breaks on a day with any: %1</source>
        <translation>Moyenne des pauses les jours avec pause&#xa0;: %1</translation>
    </message>
    <message>
        <source>Most breaks begun: no break yet</source>
        <translation>Le plus de pauses commencées&#xa0;: aucune pause pour l&apos;instant</translation>
    </message>
    <message>
        <source>Most breaks begun: %1 to %2 (%3)</source>
        <comment>hour, next hour, breaks</comment>
        <translation>Le plus de pauses commencées&#xa0;: de %1 à %2 (%3)</translation>
    </message>
    <message>
        <source>Left out: %1 out of range.</source>
        <translation>Écartés&#xa0;: %1 hors période.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln records</source>
        <translation>
            <numerusform>%Ln enregistrement</numerusform>
            <numerusform>%Ln enregistrements</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped: %1 of a torn last record.</source>
        <translation>Ignorés&#xa0;: %1 d&apos;un dernier enregistrement tronqué.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln octet</numerusform>
            <numerusform>%Ln octets</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV file</source>
        <comment>named in &quot;Could not write the CSV file &lt;path&gt;&quot;</comment>
        <translation>le fichier CSV</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>StretchFile</name>
    <message>
        <source>The %1 has %2 characters; at most %3 fit.</source>
        <translation>Trop de caractères dans %1&#xa0;: %2&#xa0;; %3 au plus.</translation>
    </message>
    <message>
        <source>The %1 holds the character &quot;%2&quot;, which the file cannot store.</source>
        <translation>Le fichier ne peut pas stocker le caractère «&#xa0;%2&#xa0;» contenu dans %1.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>le titre</translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>les instructions</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>E&amp;xit Kinetra</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Quitter Kinetra</translation>
    </message>
    <message>
        <source>&amp;Stretch Now</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;S&apos;étirer maintenant</translation>
    </message>
    <message>
        <source>&amp;Pause Breaks</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Sus&amp;pendre les pauses</translation>
    </message>
    <message>
        <source>For &amp;30 Minutes</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Pendant &amp;30 minutes</translation>
    </message>
    <message>
        <source>For &amp;1 Hour</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Pendant &amp;1 heure</translation>
    </message>
    <message>
        <source>For &amp;2 Hours</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Pendant &amp;2 heures</translation>
    </message>
    <message>
        <source>Until &amp;Tomorrow</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Jusqu&apos;à &amp;demain</translation>
    </message>
    <message>
        <source>Until I &amp;Resume</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Jusqu&apos;à la &amp;reprise</translation>
    </message>
    <message>
        <source>&amp;Resume Breaks</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Reprendre les pauses</translation>
    </message>
    <message>
        <source>S&amp;kip the Next Break</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Sa&amp;uter la prochaine pause</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Options…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Pré&amp;férences…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>S&amp;tatistiques…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Start at &amp;Log-in</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Lancer à la &amp;connexion</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Options</source>
        <comment>the window named in &quot;Break due: waiting until you close Options&quot;</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Preferences</source>
        <comment>the window named in &quot;Break due: waiting until you close Preferences&quot;</comment>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>frmControl</name>
    <message>
        <source>&amp;Begin Stretch</source>
        <translation>&amp;Commencer la pause</translation>
    </message>
    <message>
        <source>&amp;Cancel this Stretch</source>
        <translation>&amp;Annuler cette pause</translation>
    </message>
    <message>
        <source>Delay for &amp;1 Minute</source>
        <translation>Reporter de &amp;1 minute</translation>
    </message>
    <message>
        <source>Delay for &amp;5 Minutes</source>
        <translation>Reporter de &amp;5 minutes</translation>
    </message>
    <message>
        <source>Kinetra Control</source>
        <translation>Contrôle de Kinetra</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <translation>L&apos;heure de s&apos;étirer</translation>
    </message>
    <message>
        <source>A few easy minutes for your body</source>
        <translation>Quelques minutes pour votre corps</translation>
    </message>
</context>
<context>
    <name>frmDone</name>
    <message numerus="yes">
        <source>Next stretch in %Ln minutes.</source>
        <translation>
            <numerusform>Prochaine pause dans %Ln minute.</numerusform>
            <numerusform>Prochaine pause dans %Ln minutes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Terminé&#xa0;!</translation>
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
        <translation>Titre</translation>
    </message>
    <message>
        <source>End this &amp;Session</source>
        <translation>&amp;Terminer la séance</translation>
    </message>
    <message>
        <source>E&amp;xit Kinetra</source>
        <translation>&amp;Quitter Kinetra</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Previous Stretch</source>
        <translation>&lt;&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next Stretch &gt;&gt;</source>
        <translation>&amp;Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>The exercise of this break and the time left in it</source>
        <translation>L&apos;exercice de cette pause et le temps qu&apos;il lui reste</translation>
    </message>
    <message>
        <source>Time gone in this exercise</source>
        <translation>Temps écoulé de cet exercice</translation>
    </message>
    <message>
        <source>The time left in this exercise and the exercises still to come</source>
        <translation>Le temps restant de cet exercice et des exercices à venir</translation>
    </message>
    <message>
        <source>No exercise on show</source>
        <translation>Aucun exercice affiché</translation>
    </message>
    <message>
        <source>No break on show</source>
        <translation>Aucune pause affichée</translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds left</source>
        <translation>
            <numerusform>%Ln seconde restante</numerusform>
            <numerusform>%Ln secondes restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t locate the help file.</source>
        <translation>Impossible de trouver le fichier d&apos;aide.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Minutes between breaks:</source>
        <translation>Minutes entre les pauses&#xa0;:</translation>
    </message>
    <message>
        <source>Number of stretches per break:</source>
        <translation>Étirements par pause&#xa0;:</translation>
    </message>
    <message>
        <source>Enable sounds between stretches:</source>
        <translation>Son entre les étirements&#xa0;:</translation>
    </message>
    <message>
        <source>Enable 5 second Warning:</source>
        <translation>Avertissement à 5 secondes&#xa0;:</translation>
    </message>
    <message>
        <source>Enable sound when time to stretch:</source>
        <translation>Son à l&apos;heure de la pause&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>S&amp;tatistiques…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <translation>P&amp;références…</translation>
    </message>
    <message>
        <source>Start Kinetra when I &amp;log in</source>
        <translation>Lancer Kinetra à la &amp;connexion</translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>Off</source>
        <comment>no notice before a break</comment>
        <translation>Désactivé</translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds</source>
        <comment>notice before a break</comment>
        <translation>
            <numerusform>%Ln seconde</numerusform>
            <numerusform>%Ln secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;Count time away from the computer as a break</source>
        <translation>&amp;Compter l&apos;absence du poste comme une pause</translation>
    </message>
    <message>
        <source>Minutes &amp;away that count:</source>
        <translation>Minutes d&apos;&amp;absence comptées&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Hold the prompt back while I am busy</source>
        <translation>&amp;Différer le rappel si je ne suis pas disponible</translation>
    </message>
    <message>
        <source>For at &amp;most (minutes):</source>
        <translation>Au &amp;maximum (minutes)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;No prompt at wake-up: a suspend counts as a break</source>
        <translation>&amp;Sans rappel au réveil&#xa0;: la veille vaut une pause</translation>
    </message>
    <message>
        <source>Notice &amp;before a break:</source>
        <translation>&amp;Préavis avant une pause&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>no idle source</source>
        <translation>aucune source d&apos;inactivité</translation>
    </message>
    <message>
        <source>Unavailable here: %1</source>
        <comment>why the time away cannot be told</comment>
        <translation>Indisponible ici&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>To get the most out of each of these stretches, please read the instructions carefully before you begin. As with all exercise programs, if you have a pre-existing medical condition, suffer from any physical or stress-related disorders or conditions, present or past, or are under the care of a physician or physical therapist, please check with them before trying these stretches.</source>
        <translation>Pour profiter pleinement de chacun de ces étirements, lisez attentivement les instructions avant de commencer. Comme pour tout programme d&apos;exercices, si vous avez un problème de santé préexistant, souffrez ou avez souffert de troubles physiques ou liés au stress, ou si un médecin ou un kinésithérapeute vous suit, demandez-lui conseil avant d&apos;essayer ces étirements.</translation>
    </message>
    <message>
        <source>Next Break will occur in</source>
        <comment>the start of a sentence ended by a number field and &quot;minutes.&quot;</comment>
        <translation>Prochaine pause dans</translation>
    </message>
    <message>
        <source>minutes.</source>
        <comment>after the number field of &quot;Next Break will occur in&quot;; any number</comment>
        <translation>minutes.</translation>
    </message>
    <message>
        <source>Number of stretches per break:</source>
        <translation>Étirements par pause&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Stretch Now</source>
        <translation>&amp;Maintenant</translation>
    </message>
    <message>
        <source>&amp;Wait to Stretch</source>
        <translation>&amp;Plus tard</translation>
    </message>
</context>
<context>
    <name>kinetra-pack</name>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <translation>%1 n&apos;est pas un nombre&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is a whole number from 1 to 100</source>
        <translation>%1 est un nombre entier de 1 à 100</translation>
    </message>
    <message>
        <source>%1 is 0 to 600 seconds</source>
        <translation>%1 va de 0 à 600 secondes</translation>
    </message>
    <message>
        <source>expected &quot;position = SECONDS&quot;</source>
        <translation>«&#xa0;position = SECONDS&#xa0;» attendu</translation>
    </message>
    <message>
        <source>the position time</source>
        <translation>le temps de mise en position</translation>
    </message>
    <message>
        <source>the hold time</source>
        <translation>le temps de tenue</translation>
    </message>
    <message>
        <source>the number of holds</source>
        <translation>le nombre de tenues</translation>
    </message>
    <message>
        <source>the number of repetitions</source>
        <translation>le nombre de répétitions</translation>
    </message>
    <message>
        <source>a routine line is &quot;position = S&quot;, &quot;hold S xN ...&quot; or &quot;reps N pace=S ...&quot;</source>
        <translation>une ligne de routine s&apos;écrit «&#xa0;position = S&#xa0;», «&#xa0;hold S xN ...&#xa0;» ou «&#xa0;reps N pace=S ...&#xa0;»</translation>
    </message>
    <message>
        <source>the move time</source>
        <translation>le temps de mouvement</translation>
    </message>
    <message>
        <source>the pace</source>
        <translation>le rythme</translation>
    </message>
    <message>
        <source>unknown routine option &quot;%1&quot;</source>
        <translation>option de routine inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>repetitions need a pace: &quot;pace=SECONDS&quot;</source>
        <translation>les répétitions demandent un rythme&#xa0;: «&#xa0;pace=SECONDS&#xa0;»</translation>
    </message>
    <message>
        <source>a hold lasts more than 0 seconds</source>
        <translation>une tenue dure plus de 0 seconde</translation>
    </message>
    <message>
        <source>text before the first section</source>
        <translation>texte avant la première section</translation>
    </message>
    <message>
        <source>expected &quot;key = value&quot;</source>
        <translation>«&#xa0;key = value&#xa0;» attendu</translation>
    </message>
    <message>
        <source>a section heading ends with &quot;]&quot;</source>
        <translation>un en-tête de section se termine par «&#xa0;]&#xa0;»</translation>
    </message>
    <message>
        <source>the pose &quot;%1&quot; is described twice</source>
        <translation>la pose «&#xa0;%1&#xa0;» est décrite deux fois</translation>
    </message>
    <message>
        <source>unknown section [%1]</source>
        <translation>section inconnue [%1]</translation>
    </message>
    <message>
        <source>seconds is more than 0 and at most 3600</source>
        <translation>seconds est supérieur à 0 et au plus 3600</translation>
    </message>
    <message>
        <source>playback is a whole number from 1 to 32767</source>
        <translation>playback est un nombre entier de 1 à 32767</translation>
    </message>
    <message>
        <source>view is front, back, side, hands or face</source>
        <translation>view vaut front, back, side, hands ou face</translation>
    </message>
    <message>
        <source>posture is seated or standing</source>
        <translation>posture vaut seated ou standing</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>clé inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a sequence line is: pose move-seconds hold-seconds</source>
        <translation>une ligne de séquence s&apos;écrit&#xa0;: pose secondes-de-mouvement secondes-de-tenue</translation>
    </message>
    <message>
        <source>move and hold times are 0 to 60 seconds</source>
        <translation>les temps de mouvement et de tenue vont de 0 à 60 secondes</translation>
    </message>
    <message>
        <source>unknown joint &quot;%1&quot;; the joints are %2</source>
        <translation>articulation inconnue «&#xa0;%1&#xa0;»&#xa0;; les articulations sont %2</translation>
    </message>
    <message>
        <source>the %1 view has no joint &quot;%2&quot;; its joints are %3</source>
        <translation>la vue %1 n&apos;a pas d&apos;articulation «&#xa0;%2&#xa0;»&#xa0;; ses articulations sont %3</translation>
    </message>
    <message>
        <source>%1: no pose named &quot;%2&quot;</source>
        <translation>%1&#xa0;: aucune pose nommée «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: the poses start from each other in a circle</source>
        <translation>%1&#xa0;: les poses partent les unes des autres en cercle</translation>
    </message>
    <message>
        <source>%1: the exercise has no title</source>
        <translation>%1&#xa0;: l&apos;exercice n&apos;a pas de titre</translation>
    </message>
    <message>
        <source>%1: the exercise has no instructions</source>
        <translation>%1&#xa0;: l&apos;exercice n&apos;a pas d&apos;instructions</translation>
    </message>
    <message>
        <source>%1: the sequence needs at least two poses</source>
        <translation>%1&#xa0;: la séquence demande au moins deux poses</translation>
    </message>
    <message>
        <source>%1: the sequence lasts less than half a second</source>
        <translation>%1&#xa0;: la séquence dure moins d&apos;une demi-seconde</translation>
    </message>
    <message>
        <source>the routine takes %1 s; the exercise is shown for %2 s.</source>
        <translation>la routine prend %1 s&#xa0;; l&apos;exercice est affiché %2 s.</translation>
    </message>
    <message>
        <source>the position time of %1 s is too short to read the text and get into position (about %2 s).</source>
        <translation>le temps de mise en position de %1 s est trop court pour lire le texte et se mettre en position (environ %2 s).</translation>
    </message>
    <message>
        <source>the loop of %1 s does not divide the showing time of %2 s.</source>
        <translation>la boucle de %1 s ne divise pas la durée d&apos;affichage de %2 s.</translation>
    </message>
    <message>
        <source>the figure holds %1 s %2 times; the routine asks for %3.</source>
        <translation>la figure tient %1 s %2 fois&#xa0;; la routine demande %3.</translation>
    </message>
    <message>
        <source>the figure shows %1 repetitions; the routine asks for %2.</source>
        <translation>la figure montre %1 répétitions&#xa0;; la routine en demande %2.</translation>
    </message>
    <message>
        <source>the figure&apos;s repetitions take %1 s; the routine&apos;s take %2 s.</source>
        <translation>les répétitions de la figure prennent %1 s&#xa0;; celles de la routine %2 s.</translation>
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
        <translation>Utilisation&#xa0;: kinetra-pack COMMANDE ...

Commandes&#xa0;:
  build SOURCE OUT.DAT
      Dessiner l&apos;animation d&apos;une source d&apos;exercice et écrire le fichier d&apos;exercice.
  pack --title TITLE --instructions FILE --seconds S [--playback P] --animation ANIM OUT.DAT
      Créer un fichier d&apos;exercice à partir de votre propre animation (tout format que
      le lecteur lit, par exemple un GIF en boucle). Le titre a au plus 64 caractères,
      les instructions au plus 1024&#xa0;; la vitesse de lecture est en pour cent (100 par
      défaut).
  inspect FILE.DAT
      Afficher un fichier d&apos;exercice&#xa0;: sa taille, ses textes, sa lecture, sa durée
      d&apos;affichage et son animation.
  extract FILE.DAT OUT
      Écrire l&apos;animation d&apos;un fichier d&apos;exercice dans OUT.
  records TEXT OUT.DAT
      Écrire un fichier d&apos;enregistrements à partir d&apos;un fichier texte&#xa0;: la ligne n
      devient l&apos;enregistrement n (au plus 26 enregistrements de 64 caractères).
  records --show FILE.DAT
      Afficher les enregistrements d&apos;un fichier d&apos;enregistrements, un par ligne,
      numérotés à partir de 0.
  sheet OUT.png DIR [SOURCES]
      Dessiner une planche de chaque fichier d&apos;exercice KINTRA01.DAT ... KINTRA20.DAT
      de DIR, ses images en taille réelle&#xa0;: avec le dossier de leurs sources, une image
      pour chaque pose de la séquence (le repos pendant la lecture du texte, chaque
      tenue et chaque côté, chaque répétition)&#xa0;; sans lui, chaque image affichée une
      seconde ou plus.
  pictures DIR
      Dessiner les images des fenêtres dans DIR.
  icons DIR
      Dessiner l&apos;icône du programme dans DIR sous forme des dossiers d&apos;un thème d&apos;icônes
      (NxN/apps/kinetra.png de 16 à 256 pixels et scalable/apps/kinetra.svg).
  strings DIR OUT
      Écrire les titres et les instructions des sources d&apos;exercice NN-*.txt de DIR,
      tels que leurs fichiers d&apos;exercice les stockent, dans le fichier C++ OUT pour
      les traducteurs (lupdate), chacun avec son temps de lecture.
  --help
      Afficher ce texte.

Une source d&apos;exercice est un fichier texte brut (voir data/exercises/ pour des exemples)&#xa0;:
  [exercise]      title, seconds, playback, view (front/back/side/hands/face),
                  posture (seated/standing), desk (yes/no)
  [instructions]  le texte&#xa0;; les lignes sont jointes
  [routine]       ce que demande le texte, facultatif&#xa0;: «&#xa0;position = SECONDS&#xa0;», puis
                  des lignes «&#xa0;hold SECONDS xCOUNT [sides=N] [move=SECONDS]&#xa0;» ou
                  «&#xa0;reps COUNT pace=SECONDS [sides=N]&#xa0;»&#xa0;; build avertit quand elle ne
                  tient pas dans la durée d&apos;affichage ou que des boucles entières ne
                  la remplissent pas
  [pose NAME]     articulation = degrés, pour les articulations qui diffèrent de la
                  pose de repos («&#xa0;rest&#xa0;»), ou de la pose nommée par «&#xa0;from = OTHER&#xa0;»
  [sequence]      des lignes POSE MOVE-SECONDS HOLD-SECONDS&#xa0;; la boucle revient en
                  douceur de la dernière pose à la première&#xa0;; la figure respire
                  calmement pendant les tenues de 3 s ou plus
Articulations&#xa0;: lean curl neck turn lookx looky eyes shrug breath lshoulder lelbow
  lwrist lhand rshoulder relbow rwrist rhand lhip lknee lankle rhip rknee
  rankle hipx hipy lbehind rbehind. Les angles des membres se comptent depuis la
  position pendante&#xa0;; le sens positif va vers l&apos;extérieur (vues de face et de dos)
  ou vers l&apos;avant (vue de profil, tournée vers la droite). Dans les vues de face et
  de dos, «&#xa0;l&#xa0;» est le membre à gauche de l&apos;image&#xa0;: la droite du texte est le membre
  de la figure à droite pour celui qui regarde, comme une personne imite un écran.
  La vue de dos n&apos;a pas de visage (ni turn, lookx, looky ou eyes) et dessine un bras
  avec lbehind ou rbehind par-dessus le dos et la tête. La vue de profil accepte
  aussi mirror (au-dessus de 0.5&#xa0;: la scène vue de l&apos;autre côté, tournée vers la
  gauche, avec les membres «&#xa0;l&#xa0;» au premier plan).
La vue hands est un gros plan des avant-bras et des mains&#xa0;; ses articulations sont,
  pour chaque main, lx ly (le poignet, en pixels), lforearm (la direction de
  l&apos;avant-bras, depuis la verticale vers le bas&#xa0;: 90 à droite, 180 en haut), lwrist
  (la main pliée par rapport à l&apos;axe de l&apos;avant-bras, dans le même sens), lhand
  (0 poing ... 1 doigts tendus), lspread (0 serrés ... 1 écartés), lface (0 de
  chant ... 1 vue à plat) et lbehind (au-dessus de 0.5&#xa0;: derrière l&apos;autre main, dans
  la couleur plus claire), les mêmes avec r, et shrug (les deux bras montent).
La vue face est un gros plan de la tête et des épaules&#xa0;; ses articulations sont turn,
  lookx, looky (le regard&#xa0;: -1 ... 1), eyes, shrug, breath et cover (les paumes,
  depuis le bas du cadre, 0, jusqu&apos;en coupe sur les yeux, coudes bas, 1).
Une articulation que la vue ne dessine pas est refusée.

Les sorties sont écrites entièrement ou pas du tout.
</translation>
    </message>
    <message>
        <source>Cannot read the %1 %2: %3</source>
        <translation>Impossible de lire %1 %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cannot encode the picture %1</source>
        <translation>Impossible d&apos;encoder l&apos;image %1</translation>
    </message>
    <message>
        <source>build needs SOURCE and OUT.DAT</source>
        <translation>build demande SOURCE et OUT.DAT</translation>
    </message>
    <message>
        <source>source</source>
        <translation>la source</translation>
    </message>
    <message>
        <source>Warning: %1: %2</source>
        <translation>Avertissement&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>pack writes one file; &quot;%1&quot; is one too many</source>
        <translation>pack écrit un seul fichier&#xa0;; «&#xa0;%1&#xa0;» est en trop</translation>
    </message>
    <message>
        <source>pack needs --title, --instructions, --seconds, --animation and OUT.DAT</source>
        <translation>pack demande --title, --instructions, --seconds, --animation et OUT.DAT</translation>
    </message>
    <message>
        <source>The showing time &quot;%1&quot; is not a number of seconds from above 0 to 3600.</source>
        <translation>La durée d&apos;affichage «&#xa0;%1&#xa0;» n&apos;est pas un nombre de secondes supérieur à 0 et au plus 3600.</translation>
    </message>
    <message>
        <source>The playback &quot;%1&quot; is not a speed in percent (a whole number, not 0).</source>
        <translation>La lecture «&#xa0;%1&#xa0;» n&apos;est pas une vitesse en pour cent (un nombre entier, pas 0).</translation>
    </message>
    <message>
        <source>instructions file</source>
        <translation>le fichier d&apos;instructions</translation>
    </message>
    <message>
        <source>The animation %1 does not exist.</source>
        <translation>L&apos;animation %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>animation</source>
        <translation>l&apos;animation</translation>
    </message>
    <message>
        <source>The animation %1 is not a picture or animation the player can show.</source>
        <translation>L&apos;animation %1 n&apos;est pas une image ou une animation que le lecteur peut afficher.</translation>
    </message>
    <message>
        <source>inspect needs FILE.DAT</source>
        <translation>inspect demande FILE.DAT</translation>
    </message>
    <message>
        <source>exercise file</source>
        <translation>le fichier d&apos;exercice</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>Octets&#xa0;: %1</translation>
    </message>
    <message>
        <source>Warning: shorter than the %1 bytes of the head</source>
        <translation>Avertissement&#xa0;: plus court que les %1 octets de l&apos;en-tête</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Titre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Instructions: %1</source>
        <translation>Instructions&#xa0;: %1</translation>
    </message>
    <message>
        <source>Playback: %1 (not available)</source>
        <translation>Lecture&#xa0;: %1 (non disponible)</translation>
    </message>
    <message>
        <source>Playback: %1</source>
        <translation>Lecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Showing time: %1 s</source>
        <translation>Durée d&apos;affichage&#xa0;: %1 s</translation>
    </message>
    <message>
        <source>Animation: none</source>
        <translation>Animation&#xa0;: aucune</translation>
    </message>
    <message>
        <source>Animation: %1 bytes, not readable</source>
        <translation>Animation&#xa0;: %1 octets, illisible</translation>
    </message>
    <message numerus="yes">
        <source>Animation: %1 bytes, %2, %3 x %4, %n frame(s), loop %5 s</source>
        <translation>
            <numerusform>Animation&#xa0;: %1 octets, %2, %3 x %4, %n image, boucle de %5 s</numerusform>
            <numerusform>Animation&#xa0;: %1 octets, %2, %3 x %4, %n images, boucle de %5 s</numerusform>
        </translation>
    </message>
    <message>
        <source>extract needs FILE.DAT and OUT</source>
        <translation>extract demande FILE.DAT et OUT</translation>
    </message>
    <message>
        <source>%1 is not an exercise file: it has %2 bytes, fewer than the %3 of its head.</source>
        <translation>%1 n&apos;est pas un fichier d&apos;exercice&#xa0;: il a %2 octets, moins que les %3 de son en-tête.</translation>
    </message>
    <message>
        <source>The record file %1 does not exist.</source>
        <translation>Le fichier d&apos;enregistrements %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>records needs TEXT and OUT.DAT, or --show FILE.DAT</source>
        <translation>records demande TEXT et OUT.DAT, ou --show FILE.DAT</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>le fichier texte</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a record file holds at most %3.</source>
        <translation>%1 a %2 lignes&#xa0;; un fichier d&apos;enregistrements en contient au plus %3.</translation>
    </message>
    <message>
        <source>Line %1 of %2 has %3 characters; a record holds at most %4.</source>
        <translation>La ligne %1 de %2 a %3 caractères&#xa0;; un enregistrement en contient au plus %4.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds the character &quot;%3&quot;, which a record cannot store.</source>
        <translation>La ligne %1 de %2 contient le caractère «&#xa0;%3&#xa0;», qu&apos;un enregistrement ne peut pas stocker.</translation>
    </message>
    <message>
        <source>sheet needs OUT.png and DIR, and optionally SOURCES</source>
        <translation>sheet demande OUT.png et DIR, et éventuellement SOURCES</translation>
    </message>
    <message>
        <source>The directory %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>There are no exercise files KINTRA01.DAT ... KINTRA20.DAT in %1.</source>
        <translation>Il n&apos;y a aucun fichier d&apos;exercice KINTRA01.DAT ... KINTRA20.DAT dans %1.</translation>
    </message>
    <message>
        <source>pictures needs DIR</source>
        <translation>pictures demande DIR</translation>
    </message>
    <message>
        <source>Cannot make the directory %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>icons needs DIR</source>
        <translation>icons demande DIR</translation>
    </message>
    <message>
        <source>strings needs DIR and OUT</source>
        <translation>strings demande DIR et OUT</translation>
    </message>
    <message>
        <source>There are no exercise sources NN-*.txt in %1.</source>
        <translation>Il n&apos;y a aucune source d&apos;exercice NN-*.txt dans %1.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Run &quot;kinetra-pack --help&quot; for the commands.</source>
        <translation>Lancez «&#xa0;kinetra-pack --help&#xa0;» pour voir les commandes.</translation>
    </message>
    <message>
        <source>Could not encode the animation: %1</source>
        <translation>Impossible d&apos;encoder l&apos;animation&#xa0;: %1</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>l&apos;image</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>l&apos;icône</translation>
    </message>
    <message>
        <source>strings file</source>
        <translation>le fichier de textes</translation>
    </message>
</context>
</TS>
