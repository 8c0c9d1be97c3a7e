<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AnswerLog</name>
    <message>
        <source>Cannot write to the answer log %1: %2</source>
        <translation>No se puede escribir en el historial de respuestas %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The last record of the answer log %1 was cut short: its %2 of %n bytes were dropped so that the answers after it can be read.</source>
        <translation>
            <numerusform>El último registro del historial de respuestas %1 estaba incompleto: se descartaron sus %2 de %n byte para poder leer las respuestas posteriores.</numerusform>
            <numerusform>El último registro del historial de respuestas %1 estaba incompleto: se descartaron sus %2 de %n bytes para poder leer las respuestas posteriores.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnswerStats</name>
    <message>
        <source>Cannot read the answer log %1: %2</source>
        <translation>No se puede leer el historial de respuestas %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>begun</source>
        <extracomment>Column headings of the printed statistics (kinetra --statistics)</extracomment>
        <translation>empezados</translation>
    </message>
    <message>
        <source>delayed 1 min</source>
        <translation>aplazados 1 min</translation>
    </message>
    <message>
        <source>delayed 5 min</source>
        <translation>aplazados 5 min</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelados</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>other</source>
        <translation>otros</translation>
    </message>
    <message>
        <source>stretch now</source>
        <translation>estirar ahora</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>restaurados</translation>
    </message>
    <message>
        <source>away</source>
        <translation>ausencia</translation>
    </message>
    <message>
        <source>woken</source>
        <translation>reactivación</translation>
    </message>
    <message>
        <source>date</source>
        <extracomment>The date column&apos;s heading of the printed statistics</extracomment>
        <translation>fecha</translation>
    </message>
    <message>
        <source>total</source>
        <extracomment>The row of the totals of the printed statistics</extracomment>
        <translation>total</translation>
    </message>
    <message>
        <source>Breaks taken:</source>
        <translation>Descansos realizados:</translation>
    </message>
    <message>
        <source>Prompts:</source>
        <translation>Avisos:</translation>
    </message>
    <message>
        <source>Begun at once:</source>
        <translation>Empezados al instante:</translation>
    </message>
    <message>
        <source>Longest run of days with a break:</source>
        <translation>Racha más larga con descanso:</translation>
    </message>
    <message>
        <source>Average breaks on a day with any:</source>
        <translation>Media de descansos por día activo:</translation>
    </message>
    <message>
        <source>Most breaks begun:</source>
        <translation>Hora con más descansos:</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Excluidos:</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Omitidos:</translation>
    </message>
    <message>
        <source>%1 to %2 (%3)

</source>
        <translation>%1 a %2 (%3)

</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of prompts</source>
        <translation>%1 % de los avisos</translation>
    </message>
    <message>
        <source>%1-%2 (%3)</source>
        <extracomment>The hour of the day in which most breaks began: from %1 to %2, and how many (%3)</extracomment>
        <translation>%1-%2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) out of range</source>
        <translation>
            <numerusform>%n registro fuera del periodo</numerusform>
            <numerusform>%n registros fuera del periodo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) of a torn last record</source>
        <translation>
            <numerusform>%n byte de un último registro incompleto</numerusform>
            <numerusform>%n bytes de un último registro incompleto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Could not write the %1 %2: %3</source>
        <translation>No se pudo escribir %1 %2: %3</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>a log-in entry cannot hold a path with %1</source>
        <translation>una entrada de inicio de sesión no puede contener una ruta con %1</translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation>un retorno de carro</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un salto de línea</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>un carácter de control</translation>
    </message>
    <message>
        <source>desktop sessions do not find a program whose path holds a percent sign (%)</source>
        <translation>las sesiones de escritorio no encuentran un programa cuya ruta contiene un signo de porcentaje (%)</translation>
    </message>
    <message>
        <source>Could not remove the log-in entry %1: %2</source>
        <translation>No se pudo eliminar la entrada de inicio de sesión %1: %2</translation>
    </message>
    <message>
        <source>Kinetra cannot start at log-in from %1: %2. Move Kinetra to a folder without one.</source>
        <translation>Kinetra no puede iniciarse con la sesión desde %1: %2. Mueva Kinetra a una carpeta sin ese carácter.</translation>
    </message>
    <message>
        <source>Could not make the directory %1</source>
        <translation>No se pudo crear el directorio %1</translation>
    </message>
    <message>
        <source>log-in entry</source>
        <comment>named in &quot;Could not write the log-in entry &lt;path&gt;&quot;</comment>
        <translation>la entrada de inicio de sesión</translation>
    </message>
    <message>
        <source>Reminds you to take a stretching break</source>
        <extracomment>The comment of the log-in (autostart) entry, which a session&apos;s settings list</extracomment>
        <translation>Le recuerda hacer un descanso para estirarse</translation>
    </message>
</context>
<context>
    <name>BreakCycle</name>
    <message>
        <source>A window of Kinetra is open: close it first.</source>
        <translation>Hay una ventana de Kinetra abierta: ciérrela primero.</translation>
    </message>
    <message>
        <source>Kinetra is ending.</source>
        <translation>Kinetra se está cerrando.</translation>
    </message>
    <message>
        <source>The break prompt is open: answer it first.</source>
        <translation>El aviso de descanso está abierto: respóndalo primero.</translation>
    </message>
    <message>
        <source>The break prompt is open: answer it to begin the break.</source>
        <translation>El aviso de descanso está abierto: respóndalo para empezar el descanso.</translation>
    </message>
    <message>
        <source>A break is already running.</source>
        <translation>Ya hay un descanso en curso.</translation>
    </message>
    <message>
        <source>A pause cannot last less than no time.</source>
        <translation>Una pausa no puede durar menos que nada.</translation>
    </message>
    <message>
        <source>Breaks are already paused until you resume them.</source>
        <translation>Los descansos ya están en pausa hasta que los reanude.</translation>
    </message>
    <message>
        <source>Breaks are already paused for longer, until %1.</source>
        <translation>Los descansos ya están en pausa por más tiempo, hasta las %1.</translation>
    </message>
    <message>
        <source>Breaks are not paused.</source>
        <translation>Los descansos no están en pausa.</translation>
    </message>
    <message>
        <source>Breaks are paused: there is no next break to skip.</source>
        <translation>Los descansos están en pausa: no hay un próximo descanso que omitir.</translation>
    </message>
    <message>
        <source>A break is running: the next wait begins when it ends.</source>
        <translation>Hay un descanso en curso: la próxima espera empieza cuando termine.</translation>
    </message>
    <message>
        <source>There are no breaks: the interval is 0.</source>
        <translation>No hay descansos: el intervalo es 0.</translation>
    </message>
    <message>
        <source>Kinetra: time to stretch</source>
        <translation>Kinetra: hora de estirarse</translation>
    </message>
    <message>
        <source>Kinetra: Finished!</source>
        <translation>Kinetra: ¡Terminado!</translation>
    </message>
    <message>
        <source>Stretch %1 of %2: %3</source>
        <translation>Estiramiento %1 de %2: %3</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <translation>Descansos en pausa hasta las %1</translation>
    </message>
    <message>
        <source>Breaks paused until you resume</source>
        <translation>Descansos en pausa hasta que los reanude</translation>
    </message>
    <message>
        <source>No breaks: the interval is 0</source>
        <translation>Sin descansos: el intervalo es 0</translation>
    </message>
    <message>
        <source>Break waits: %1</source>
        <translation>El descanso espera: %1</translation>
    </message>
    <message>
        <source>Away: counted as a break</source>
        <translation>Ausencia: contada como descanso</translation>
    </message>
    <message>
        <source>Break due: waiting until you close %1</source>
        <translation>Descanso pendiente: esperando a que cierre %1</translation>
    </message>
    <message>
        <source>Break due now</source>
        <translation>Descanso pendiente ahora</translation>
    </message>
    <message>
        <source>Next stretch in less than a minute (at %1)</source>
        <translation>Próximo descanso en menos de un minuto (a las %1)</translation>
    </message>
    <message numerus="yes">
        <source>Next stretch in %n minute(s) (at %1)</source>
        <translation>
            <numerusform>Próximo descanso en %n minuto (a las %1)</numerusform>
            <numerusform>Próximo descanso en %n minutos (a las %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreakSession</name>
    <message>
        <source>The settings cannot be saved. The break goes on, but the exercise it has reached will not be remembered.</source>
        <translation>No se puede guardar la configuración. El descanso continúa, pero no se recordará el ejercicio al que ha llegado.</translation>
    </message>
</context>
<context>
    <name>Busy</name>
    <message>
        <source>camera in use</source>
        <translation>cámara en uso</translation>
    </message>
    <message>
        <source>do not disturb</source>
        <translation>no molestar</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>micrófono en uso</translation>
    </message>
    <message>
        <source>fullscreen window</source>
        <translation>ventana a pantalla completa</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Cannot read the exercise file %1: %2</source>
        <translation>No se puede leer el archivo de ejercicio %1: %2</translation>
    </message>
</context>
<context>
    <name>ControlAdaptor</name>
    <message>
        <source>No method %1 in %2</source>
        <translation>No existe el método %1 en %2</translation>
    </message>
</context>
<context>
    <name>ControlCommand</name>
    <message>
        <source>&apos;%1&apos; with another command: one at a time</source>
        <translation>«%1» junto con otra orden: de una en una</translation>
    </message>
    <message>
        <source>--pause needs a time: 30m, 1h, a number of minutes, tomorrow or forever</source>
        <translation>--pause necesita un tiempo: 30m, 1h, un número de minutos, tomorrow o forever</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time to pause for: 30m, 1h, a number of minutes (a year at most), tomorrow or forever</source>
        <translation>«%1» no es un tiempo de pausa válido: 30m, 1h, un número de minutos (un año como máximo), tomorrow o forever</translation>
    </message>
    <message>
        <source>unknown switch &apos;%1&apos; with a command to the running Kinetra</source>
        <translation>opción desconocida «%1» con una orden para el Kinetra en ejecución</translation>
    </message>
    <message>
        <source>--json and --follow go with --status</source>
        <translation>--json y --follow van con --status</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json va con --status</translation>
    </message>
    <message>
        <source>--follow goes with --status --json</source>
        <translation>--follow va con --status --json</translation>
    </message>
    <message>
        <source>nothing owns %1 on the session bus</source>
        <translation>ningún proceso tiene el nombre %1 en el bus de sesión</translation>
    </message>
    <message>
        <source>the running Kinetra did not answer</source>
        <translation>el Kinetra en ejecución no respondió</translation>
    </message>
    <message>
        <source>Kinetra is not running (%1)</source>
        <translation>Kinetra no se está ejecutando (%1)</translation>
    </message>
    <message>
        <source>the running Kinetra answered with nothing</source>
        <translation>el Kinetra en ejecución respondió sin contenido</translation>
    </message>
    <message>
        <source>could not listen to the session bus: %1</source>
        <translation>no se pudo escuchar en el bus de sesión: %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>Why no running copy was found: what the session bus said, and what the socket said</extracomment>
        <translation>%1, y %2</translation>
    </message>
    <message>
        <source>the running Kinetra&apos;s answer could not be read</source>
        <translation>no se pudo leer la respuesta del Kinetra en ejecución</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>no se pudo escribir en la salida estándar</translation>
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
        <translation>pendiente</translation>
    </message>
    <message>
        <source>break due</source>
        <extracomment>A panel&apos;s short text: the break prompt is open</extracomment>
        <translation>descanso pendiente</translation>
    </message>
    <message>
        <source>break %1/%2</source>
        <extracomment>A panel&apos;s short text: a break plays its stretch %1 of %2</extracomment>
        <translation>descanso %1/%2</translation>
    </message>
    <message>
        <source>break</source>
        <extracomment>A panel&apos;s short text: a break plays</extracomment>
        <translation>descanso</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>A panel&apos;s short text: breaks are paused</extracomment>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A panel&apos;s short text: no breaks come</extracomment>
        <translation>inactivo</translation>
    </message>
    <message>
        <source>there is no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
</context>
<context>
    <name>ControlSocket</name>
    <message>
        <source>no socket at %1</source>
        <translation>no hay ningún socket en %1</translation>
    </message>
    <message>
        <source>no copy answers on %1</source>
        <translation>ninguna copia responde en %1</translation>
    </message>
    <message>
        <source>%1 is held by another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
</context>
<context>
    <name>ControlSocketServer</name>
    <message>
        <source>A request is: %1 METHOD [SECONDS]</source>
        <translation>Una petición es: %1 MÉTODO [SEGUNDOS]</translation>
    </message>
    <message>
        <source>Kinetra has not begun its break cycle yet.</source>
        <translation>Kinetra aún no ha empezado su ciclo de descansos.</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 no admite argumentos</translation>
    </message>
    <message numerus="yes">
        <source>%n followers are listening already.</source>
        <translation>
            <numerusform>Ya hay %n seguidor escuchando.</numerusform>
            <numerusform>Ya hay %n seguidores escuchando.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause takes a number of seconds</source>
        <translation>Pause necesita un número de segundos</translation>
    </message>
</context>
<context>
    <name>ConvertDat</name>
    <message>
        <source>The helper library %1 (%2) has no routine CONVERTDAT.</source>
        <translation>La biblioteca auxiliar %1 (%2) no tiene la rutina CONVERTDAT.</translation>
    </message>
    <message>
        <source>The helper library %1 was not found beside the program or on the library search path.</source>
        <translation>No se encontró la biblioteca auxiliar %1 junto al programa ni en la ruta de búsqueda de bibliotecas.</translation>
    </message>
    <message>
        <source>The temporary directory %1 does not exist, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>El directorio temporal %1 no existe, por lo que no se puede mostrar ninguna animación. Asigne a TMPDIR un directorio en el que pueda escribir.</translation>
    </message>
    <message>
        <source>The temporary directory %1 is not a directory, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>El directorio temporal %1 no es un directorio, por lo que no se puede mostrar ninguna animación. Asigne a TMPDIR un directorio en el que pueda escribir.</translation>
    </message>
    <message>
        <source>The temporary directory %1 cannot be written, so no animation can be shown. Set TMPDIR to a directory you can write to.</source>
        <translation>No se puede escribir en el directorio temporal %1, por lo que no se puede mostrar ninguna animación. Asigne a TMPDIR un directorio en el que pueda escribir.</translation>
    </message>
</context>
<context>
    <name>DesktopNotice</name>
    <message numerus="yes">
        <source>Stretch break in %n minute(s)</source>
        <translation>
            <numerusform>Descanso para estirarse en %n minuto</numerusform>
            <numerusform>Descanso para estirarse en %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stretch break in %n second(s)</source>
        <translation>
            <numerusform>Descanso para estirarse en %n segundo</numerusform>
            <numerusform>Descanso para estirarse en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Delay 5 Minutes</source>
        <extracomment>A button of the desktop notification shown before a break</extracomment>
        <translation>Aplazar 5 minutos</translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>Omitir este descanso</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Neck side tilt</source>
        <comment>KINTRA01 title</comment>
        <extracomment>Exercise 01&apos;s title, above its instructions.</extracomment>
        <translation>Inclinación lateral del cuello</translation>
    </message>
    <message>
        <source>Sit tall. Slowly tilt your head, right ear towards your right shoulder, keeping the shoulder down. Hold for fifteen seconds, then tilt to the left. Go only as far as is comfortable; stop if you feel pain, dizziness or tingling.</source>
        <comment>KINTRA01 instructions</comment>
        <extracomment>Exercise 01&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Espalda recta. Incline despacio la cabeza, oreja derecha hacia el hombro derecho, sin subir el hombro. Mantenga quince segundos y repita hacia la izquierda. Llegue solo hasta donde le resulte cómodo; pare si siente dolor, mareo u hormigueo.</translation>
    </message>
    <message>
        <source>Wrist stretch</source>
        <comment>KINTRA02 title</comment>
        <extracomment>Exercise 02&apos;s title, above its instructions.</extracomment>
        <translation>Estiramiento de muñeca</translation>
    </message>
    <message>
        <source>Stretch your right arm out in front, elbow straight, fingers up. Draw the fingers gently back with your other hand and hold for fifteen seconds. Then change hands. Stop if you feel pain or tingling.</source>
        <comment>KINTRA02 instructions</comment>
        <extracomment>Exercise 02&apos;s instructions. Reading time: 10.5 s: the instructions are read in that time while the figure waits, about 35 words at 200 words a minute (Japanese and Chinese: about 87 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Extienda el brazo derecho al frente, codo recto, dedos arriba. Con la otra mano, lleve los dedos suavemente hacia atrás y mantenga quince segundos. Luego cambie de mano. Pare si siente dolor u hormigueo.</translation>
    </message>
    <message>
        <source>Shoulder shrugs</source>
        <comment>KINTRA03 title</comment>
        <extracomment>Exercise 03&apos;s title, above its instructions.</extracomment>
        <translation>Encogimiento de hombros</translation>
    </message>
    <message>
        <source>Let your arms hang loosely. Breathe in and lift both shoulders towards your ears. Hold for two seconds, then breathe out and let them drop. Repeat eight times at an easy pace, keeping your jaw loose. Stop if it hurts.</source>
        <comment>KINTRA03 instructions</comment>
        <extracomment>Exercise 03&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Deje los brazos sueltos. Tome aire y suba ambos hombros hacia las orejas. Mantenga dos segundos; luego suelte el aire y déjelos caer. Repita ocho veces a un ritmo tranquilo, con la mandíbula relajada. Pare si le duele.</translation>
    </message>
    <message>
        <source>Seated side bend</source>
        <comment>KINTRA04 title</comment>
        <extracomment>Exercise 04&apos;s title, above its instructions.</extracomment>
        <translation>Inclinación lateral en la silla</translation>
    </message>
    <message>
        <source>Sit tall. Raise your right arm over your head and lean slowly to the left, feeling a stretch along your right side. Hold for fifteen seconds, come up and change sides. Leave it out if you have back trouble; stop at any pain.</source>
        <comment>KINTRA04 instructions</comment>
        <extracomment>Exercise 04&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Espalda recta. Levante el brazo derecho sobre la cabeza e inclínese despacio hacia la izquierda, estirando el costado derecho. Mantenga quince segundos, vuelva al centro y cambie de lado. No lo haga si tiene problemas de espalda; pare ante cualquier dolor.</translation>
    </message>
    <message>
        <source>Look over your shoulder</source>
        <comment>KINTRA05 title</comment>
        <extracomment>Exercise 05&apos;s title, above its instructions.</extracomment>
        <translation>Mirar por encima del hombro</translation>
    </message>
    <message>
        <source>Sit tall, chin level. Slowly turn your head to look over your right shoulder, only as far as is comfortable, and hold for ten seconds. Turn back, then do the same to the left. Never force the turn; stop if you feel pain or dizziness.</source>
        <comment>KINTRA05 instructions</comment>
        <extracomment>Exercise 05&apos;s instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Espalda recta, barbilla paralela al suelo. Gire despacio la cabeza para mirar por encima del hombro derecho, solo hasta donde le resulte cómodo, y mantenga diez segundos. Vuelva al centro y repita hacia la izquierda. No fuerce el giro; pare si siente dolor o mareo.</translation>
    </message>
    <message>
        <source>Fist and spread</source>
        <comment>KINTRA06 title</comment>
        <extracomment>Exercise 06&apos;s title, above its instructions.</extracomment>
        <translation>Puño y dedos abiertos</translation>
    </message>
    <message>
        <source>Raise your hands in front of you. Make a soft fist for two seconds, then spread your fingers wide for two seconds. Six times, then let your hands rest. Never squeeze hard; stop if it hurts.</source>
        <comment>KINTRA06 instructions</comment>
        <extracomment>Exercise 06&apos;s instructions. Reading time: 11 s: the instructions are read in that time while the figure waits, about 36 words at 200 words a minute (Japanese and Chinese: about 91 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Levante las manos al frente. Cierre el puño suavemente dos segundos y luego abra bien los dedos otros dos segundos. Seis veces; después deje descansar las manos. No apriete con fuerza; pare si le duele.</translation>
    </message>
    <message>
        <source>Upper back stretch</source>
        <comment>KINTRA07 title</comment>
        <extracomment>Exercise 07&apos;s title, above its instructions.</extracomment>
        <translation>Estiramiento de la espalda alta</translation>
    </message>
    <message>
        <source>Link your fingers and stretch your arms out in front at shoulder height. Round your upper back, let your head drop a little and push your hands away. Hold for fifteen seconds, then sit up slowly. Twice. Stop if you feel pain.</source>
        <comment>KINTRA07 instructions</comment>
        <extracomment>Exercise 07&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Entrelace los dedos y extienda los brazos al frente, a la altura de los hombros. Redondee la espalda alta, deje caer un poco la cabeza y aleje las manos. Mantenga quince segundos y enderécese despacio. Dos veces. Pare si siente dolor.</translation>
    </message>
    <message>
        <source>Leg lift and ankle flex</source>
        <comment>KINTRA08 title</comment>
        <extracomment>Exercise 08&apos;s title, above its instructions.</extracomment>
        <translation>Elevación de pierna y tobillo</translation>
    </message>
    <message>
        <source>Sit tall and hold the sides of your seat. Straighten your right knee and pull your toes towards you; hold for five seconds. Point your toes away, hold again, then lower the foot. Change legs. Stop if your knee hurts.</source>
        <comment>KINTRA08 instructions</comment>
        <extracomment>Exercise 08&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Espalda recta; sujete los lados del asiento. Extienda la pierna derecha y flexione el pie hacia usted; mantenga cinco segundos. Estire la punta, mantenga de nuevo y baje el pie. Cambie de pierna. Pare si le duele la rodilla.</translation>
    </message>
    <message>
        <source>Cross-body shoulder stretch</source>
        <comment>KINTRA09 title</comment>
        <extracomment>Exercise 09&apos;s title, above its instructions.</extracomment>
        <translation>Estiramiento cruzado de hombro</translation>
    </message>
    <message>
        <source>Bring your right arm across your chest. With your left hand, hold it above the elbow and draw it gently closer until you feel a stretch in the shoulder. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.</source>
        <comment>KINTRA09 instructions</comment>
        <extracomment>Exercise 09&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Cruce el brazo derecho por delante del pecho. Con la mano izquierda, sujételo por encima del codo y acérquelo suavemente hasta notar el estiramiento en el hombro. Mantenga quince segundos; luego cambie de brazo y mantenga otra vez. Pare si siente dolor.</translation>
    </message>
    <message>
        <source>Calf raises</source>
        <comment>KINTRA10 title</comment>
        <extracomment>Exercise 10&apos;s title, above its instructions.</extracomment>
        <translation>Elevación de talones</translation>
    </message>
    <message>
        <source>Stand tall, holding your desk or a wall, not a chair that may roll. Rise slowly onto your toes, hold two seconds, lower slowly. Eight times. Stop if your feet or calves hurt.</source>
        <comment>KINTRA10 instructions</comment>
        <extracomment>Exercise 10&apos;s instructions. Reading time: 10 s: the instructions are read in that time while the figure waits, about 33 words at 200 words a minute (Japanese and Chinese: about 83 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>De pie, sujete la mesa o una pared, no una silla con ruedas. Suba despacio de puntillas, mantenga dos segundos y baje despacio. Ocho veces. Pare si le duelen pies o pantorrillas.</translation>
    </message>
    <message>
        <source>Chest opener</source>
        <comment>KINTRA11 title</comment>
        <extracomment>Exercise 11&apos;s title, above its instructions.</extracomment>
        <translation>Apertura de pecho</translation>
    </message>
    <message>
        <source>Stand tall, feet hip-width apart; with knee or balance problems, sit on the front of your chair instead. Link your hands behind your back, gently straighten your arms, draw your shoulders back and lift your chest. Hold for twenty seconds, breathing slowly. Stop if it hurts.</source>
        <comment>KINTRA11 instructions</comment>
        <extracomment>Exercise 11&apos;s instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>De pie, pies al ancho de las caderas; con problemas de rodilla o equilibrio, siéntese al borde de la silla. Entrelace las manos a la espalda, estire suavemente los brazos, lleve los hombros atrás y saque pecho. Mantenga veinte segundos, respirando despacio. Pare si le duele.</translation>
    </message>
    <message>
        <source>Standing back bend</source>
        <comment>KINTRA12 title</comment>
        <extracomment>Exercise 12&apos;s title, above its instructions.</extracomment>
        <translation>Extensión de espalda de pie</translation>
    </message>
    <message>
        <source>Stand by your desk, ready to hold it, hands on your lower back. With soft knees, lean back a little, looking ahead, for ten seconds. Twice. Leave it out if you have back trouble; stop if you feel pain or dizziness.</source>
        <comment>KINTRA12 instructions</comment>
        <extracomment>Exercise 12&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>De pie junto a la mesa para poder sujetarse, manos en la zona lumbar. Rodillas relajadas, inclínese un poco hacia atrás mirando al frente, diez segundos. Dos veces. No lo haga si tiene problemas de espalda; pare si siente dolor o mareo.</translation>
    </message>
    <message>
        <source>Slow breathing</source>
        <comment>KINTRA13 title</comment>
        <extracomment>Exercise 13&apos;s title, above its instructions.</extracomment>
        <translation>Respiración lenta</translation>
    </message>
    <message>
        <source>Rest your hands on your belly. Breathe in slowly through your nose for a count of four, feeling your belly widen. Breathe out gently for a count of six. Four times at your own pace. Stop and breathe normally if you feel light-headed.</source>
        <comment>KINTRA13 instructions</comment>
        <extracomment>Exercise 13&apos;s instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Apoye las manos en el abdomen. Tome aire despacio por la nariz contando hasta cuatro y note cómo se expande el abdomen. Suelte el aire suavemente contando hasta seis. Cuatro veces, a su ritmo. Si se marea, pare y respire con normalidad.</translation>
    </message>
    <message>
        <source>Triceps stretch</source>
        <comment>KINTRA14 title</comment>
        <extracomment>Exercise 14&apos;s title, above its instructions.</extracomment>
        <translation>Estiramiento de tríceps</translation>
    </message>
    <message>
        <source>Raise your right arm, bend the elbow and let your hand slide down behind your head towards your back, the elbow pointing up. Only go as far as is comfortable. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.</source>
        <comment>KINTRA14 instructions</comment>
        <extracomment>Exercise 14&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Levante el brazo derecho, doble el codo y deslice la mano por detrás de la cabeza hacia la espalda, codo arriba. Llegue solo hasta donde le resulte cómodo. Mantenga quince segundos; luego cambie de brazo y mantenga otra vez. Pare si siente dolor.</translation>
    </message>
    <message>
        <source>Slow nod</source>
        <comment>KINTRA15 title</comment>
        <extracomment>Exercise 15&apos;s title, above its instructions.</extracomment>
        <translation>Flexión lenta del cuello</translation>
    </message>
    <message>
        <source>Sit tall. Slowly lower your chin towards your chest until you feel a gentle stretch in the back of your neck, and hold for fifteen seconds. Then lift your head slowly and look up a little, without tipping it far back. Stop if you feel pain or dizziness.</source>
        <comment>KINTRA15 instructions</comment>
        <extracomment>Exercise 15&apos;s instructions. Reading time: 14.5 s: the instructions are read in that time while the figure waits, about 48 words at 200 words a minute (Japanese and Chinese: about 120 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Siéntese con la espalda recta. Baje despacio la barbilla hacia el pecho hasta notar un ligero estiramiento en la nuca y mantenga quince segundos. Luego levante despacio la cabeza y mire un poco hacia arriba, sin echarla muy atrás. Pare si siente dolor o mareo.</translation>
    </message>
    <message>
        <source>Knee hug</source>
        <comment>KINTRA16 title</comment>
        <extracomment>Exercise 16&apos;s title, above its instructions.</extracomment>
        <translation>Rodilla al pecho</translation>
    </message>
    <message>
        <source>Sit tall. Lift your right knee towards your chest and hold your shin with both hands, back straight. Hold for ten seconds, breathing easily, then lower the foot and do the same with the left leg. Stop if you feel pain.</source>
        <comment>KINTRA16 instructions</comment>
        <extracomment>Exercise 16&apos;s instructions. Reading time: 12.5 s: the instructions are read in that time while the figure waits, about 41 words at 200 words a minute (Japanese and Chinese: about 104 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Siéntese con la espalda recta. Lleve la rodilla derecha hacia el pecho y sujete la espinilla con ambas manos, sin encorvarse. Mantenga diez segundos respirando con calma; luego baje el pie y repita con la pierna izquierda. Pare si siente dolor.</translation>
    </message>
    <message>
        <source>Shoulder blade squeeze</source>
        <comment>KINTRA17 title</comment>
        <extracomment>Exercise 17&apos;s title, above its instructions.</extracomment>
        <translation>Juntar los omóplatos</translation>
    </message>
    <message>
        <source>Sit tall, away from the chair back, elbows bent and forearms pointing forward. Draw your elbows back and gently squeeze your shoulder blades together. Hold for five seconds, then release. Repeat five times. Stop if you feel pain.</source>
        <comment>KINTRA17 instructions</comment>
        <extracomment>Exercise 17&apos;s instructions. Reading time: 11.5 s: the instructions are read in that time while the figure waits, about 38 words at 200 words a minute (Japanese and Chinese: about 95 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Siéntese con la espalda recta, sin apoyarse en el respaldo, codos doblados y antebrazos hacia delante. Lleve los codos atrás y junte suavemente los omóplatos. Mantenga cinco segundos y suelte. Repita cinco veces. Pare si siente dolor.</translation>
    </message>
    <message>
        <source>Eye rest</source>
        <comment>KINTRA18 title</comment>
        <extracomment>Exercise 18&apos;s title, above its instructions.</extracomment>
        <translation>Descanso para los ojos</translation>
    </message>
    <message>
        <source>Look at something far away for fifteen seconds. Then, head still, look slowly up, down, left and right, two seconds each. Close your eyes and cover them lightly with your palms for ten seconds, then blink and look back. Stop if your eyes hurt.</source>
        <comment>KINTRA18 instructions</comment>
        <extracomment>Exercise 18&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Mire algo lejano quince segundos. Luego, sin mover la cabeza, mire despacio arriba, abajo, izquierda y derecha, dos segundos cada una. Cierre los ojos y cúbralos suavemente con las palmas diez segundos; después parpadee y vuelva a mirar. Pare si le duelen los ojos.</translation>
    </message>
    <message>
        <source>Reach for the ceiling</source>
        <comment>KINTRA19 title</comment>
        <extracomment>Exercise 19&apos;s title, above its instructions.</extracomment>
        <translation>Brazos hacia el techo</translation>
    </message>
    <message>
        <source>Link your fingers and raise your arms above your head, palms to the ceiling. Reach up as if growing taller and hold for fifteen seconds, breathing calmly. Lower your arms slowly. Twice. Stop if your shoulders or back hurt.</source>
        <comment>KINTRA19 instructions</comment>
        <extracomment>Exercise 19&apos;s instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Entrelace los dedos y suba los brazos sobre la cabeza, palmas hacia el techo. Estírese como si creciera y mantenga quince segundos, respirando con calma. Baje los brazos despacio. Dos veces. Pare si le duelen hombros o espalda.</translation>
    </message>
    <message>
        <source>Seated forward fold</source>
        <comment>KINTRA20 title</comment>
        <extracomment>Exercise 20&apos;s title, above its instructions.</extracomment>
        <translation>Flexión hacia delante en la silla</translation>
    </message>
    <message>
        <source>Push your chair back and sit near its front, feet apart. Breathe out and fold forward slowly, head and arms hanging. Rest for twenty seconds, then roll up slowly, head last. Leave it out if you have back trouble; stop if you feel dizzy.</source>
        <comment>KINTRA20 instructions</comment>
        <extracomment>Exercise 20&apos;s instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.</extracomment>
        <translation>Retire la silla y siéntese cerca del borde, pies separados. Suelte el aire e inclínese despacio hacia delante, cabeza y brazos colgando. Descanse veinte segundos y luego incorpórese despacio, cabeza al final. No lo haga si tiene problemas de espalda; pare si se marea.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kinetra Help</source>
        <translation>Ayuda de Kinetra</translation>
    </message>
</context>
<context>
    <name>IdleTime</name>
    <message>
        <source>no X server</source>
        <translation>no hay servidor X</translation>
    </message>
    <message>
        <source>the X server has no screen-saver extension</source>
        <translation>el servidor X no tiene la extensión de salvapantallas</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <source>the desktop does not tell the idle time</source>
        <translation>el escritorio no informa del tiempo de inactividad</translation>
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
        <translation>%1 de %2 · quedan %3</translation>
    </message>
    <message>
        <source>Whole break · %1 left</source>
        <translation>Todo el descanso · quedan %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not read the settings file %1</source>
        <translation>No se pudo leer el archivo de configuración %1</translation>
    </message>
    <message>
        <source>settings file</source>
        <comment>named in &quot;Could not write the settings file &lt;path&gt;&quot;</comment>
        <translation>el archivo de configuración</translation>
    </message>
    <message>
        <source>record file</source>
        <comment>named in &quot;Could not write the record file &lt;path&gt;&quot;</comment>
        <translation>el archivo de registros</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>There is no private runtime directory for this user.</source>
        <translation>No hay un directorio de ejecución privado para este usuario.</translation>
    </message>
    <message>
        <source>Could not make the directory %1: %2</source>
        <translation>No se pudo crear el directorio %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a directory of this user&apos;s own.</source>
        <translation>%1 no es un directorio propio de este usuario.</translation>
    </message>
    <message>
        <source>%1 is open to other users and could not be closed: %2</source>
        <translation>%1 está abierto a otros usuarios y no se pudo cerrar: %2</translation>
    </message>
    <message>
        <source>The path %1 is too long for a local socket.</source>
        <translation>La ruta %1 es demasiado larga para un socket local.</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <translation>No se pudo bloquear %1: %2</translation>
    </message>
    <message>
        <source>Could not listen on %1: %2</source>
        <translation>No se pudo escuchar en %1: %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>A 256 color display is recommended for using Kinetra.</source>
        <translation>Se recomienda una pantalla de 256 colores para usar Kinetra.</translation>
    </message>
    <message>
        <source>There are no stretches on the disk.</source>
        <translation>No hay estiramientos en el disco.</translation>
    </message>
    <message>
        <source>Error at Start Up %1</source>
        <extracomment>A message box: %1 is what went wrong</extracomment>
        <translation>Error al iniciar %1</translation>
    </message>
</context>
<context>
    <name>StartupForms</name>
    <message>
        <source>%1 – next stretch at %2</source>
        <extracomment>The minimised main window&apos;s title: the program&apos;s name and the time of the next break</extracomment>
        <translation>%1 – próximo descanso a las %2</translation>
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
        <translation>Uso: kinetra [-STARTUP] [-QWM]
     kinetra --statistics [--days N] [--csv [--records]]
     kinetra --statistics --window
     kinetra --status [--json [--follow]]
     kinetra --pause WHEN | --resume | --skip | --stretch-now
     kinetra --version | --help

  -STARTUP       inicia minimizado, sin el formulario de inicio
  -QWM           modo de diagnóstico: trazas en la salida de error, un aviso de
                 descanso cada pocos segundos
  --statistics   muestra lo que dice el historial de respuestas: las respuestas
                 por día y los totales
  --days N       solo los últimos N días, hoy incluido, ninguno antes del primer
                 registro (sin esta opción: todos los días desde el primer registro)
  --csv          las respuestas por día en CSV (RFC 4180, fin de línea CRLF), con
                 la cabecera
                 date,begun,delayed_1,delayed_5,cancelled,no_answer,other,
                 stretch_now,restored,away,woken
  --records      con --csv: una fila por registro, date,time,code,answer
  --window       abre la ventana de estadísticas en lugar de mostrarlas aquí
  --status       muestra qué hace el Kinetra en ejecución (la frase del icono de
                 estado)
  --json         con --status: un objeto JSON con el texto, la información sobre
                 herramientas y la clase para un panel
  --follow       con --json: una línea más en cada cambio, hasta que Kinetra termine
  --pause WHEN   sin descansos durante 30m, 1h, un número de minutos, hasta
                 tomorrow (la próxima medianoche) o forever (hasta --resume)
  --resume       termina la pausa: el próximo descanso llega tras un intervalo
                 completo
  --skip         omite el próximo descanso: un intervalo completo a partir de ahora
  --stretch-now  empieza un descanso ahora
  --version      muestra la versión
  --help         muestra este texto

Las órdenes llegan al Kinetra en ejecución por el bus de sesión o, si no lo hay,
por su socket de instancia única. Terminan con 0 si se han cumplido, 1 si no
puede actuar ahora (el motivo, en la salida de error), 2 ante un argumento
incorrecto y 3 si no hay ningún Kinetra en ejecución.
</translation>
    </message>
    <message>
        <source>--days needs a whole number of days, 1 or more, not &apos;%1&apos;</source>
        <translation>--days necesita un número entero de días, 1 o más, no «%1»</translation>
    </message>
    <message>
        <source>unknown switch &apos;%1&apos; with --statistics (kinetra --help lists them)</source>
        <translation>opción desconocida «%1» con --statistics (kinetra --help las enumera)</translation>
    </message>
    <message>
        <source>--records goes with --csv</source>
        <translation>--records va con --csv</translation>
    </message>
    <message>
        <source>No breaks recorded yet (no answer log at %1).</source>
        <translation>Aún no hay descansos registrados (no hay historial de respuestas en %1).</translation>
    </message>
    <message>
        <source>Answer log: %1</source>
        <translation>Historial de respuestas: %1</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>no se pudo escribir en la salida estándar</translation>
    </message>
    <message>
        <source>unknown switch %1; kinetra --help lists the switches</source>
        <translation>opción desconocida %1; kinetra --help enumera las opciones</translation>
    </message>
    <message>
        <source>there is no display to open (DISPLAY is not set); kinetra --help lists what works without one</source>
        <translation>no hay ninguna pantalla que abrir (DISPLAY no está definida); kinetra --help enumera lo que funciona sin ella</translation>
    </message>
    <message numerus="yes">
        <source>left out %n record(s) out of range</source>
        <translation>
            <numerusform>se excluyó %n registro fuera del periodo</numerusform>
            <numerusform>se excluyeron %n registros fuera del periodo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n byte(s) of a torn last record</source>
        <translation>
            <numerusform>se omitió %n byte de un último registro incompleto</numerusform>
            <numerusform>se omitieron %n bytes de un último registro incompleto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Begun</source>
        <comment>answer kind</comment>
        <translation>Empezados</translation>
    </message>
    <message>
        <source>Delayed 1 min</source>
        <comment>answer kind</comment>
        <translation>Aplazados 1 min</translation>
    </message>
    <message>
        <source>Delayed 5 min</source>
        <comment>answer kind</comment>
        <translation>Aplazados 5 min</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>answer kind</comment>
        <translation>Cancelados</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>answer kind</comment>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>answer kind</comment>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Stretch Now</source>
        <comment>answer kind</comment>
        <translation>Estirar ahora</translation>
    </message>
    <message>
        <source>Restored</source>
        <comment>answer kind</comment>
        <translation>Restaurados</translation>
    </message>
    <message>
        <source>Away</source>
        <comment>answer kind</comment>
        <translation>Ausencia</translation>
    </message>
    <message>
        <source>Woken</source>
        <comment>answer kind</comment>
        <translation>Reactivación</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month name, year</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Week from %1</source>
        <translation>Semana del %1</translation>
    </message>
    <message>
        <source>no record</source>
        <comment>a cell of the table, read by a screen reader</comment>
        <translation>sin registros</translation>
    </message>
    <message>
        <source>%1: no record</source>
        <comment>a bar&apos;s tip: the day, week or month</comment>
        <translation>%1: sin registros</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a bar&apos;s tip: answer kind, count</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kinetra Statistics</source>
        <translation>Estadísticas de Kinetra</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Last &amp;7 days</source>
        <translation>Últimos &amp;7 días</translation>
    </message>
    <message>
        <source>Last &amp;30 days</source>
        <translation>Últimos &amp;30 días</translation>
    </message>
    <message>
        <source>Last 12 &amp;months</source>
        <translation>Últimos 12 &amp;meses</translation>
    </message>
    <message>
        <source>&amp;Everything</source>
        <translation>&amp;Todo</translation>
    </message>
    <message>
        <source>No breaks recorded yet</source>
        <translation>Aún no hay descansos registrados</translation>
    </message>
    <message>
        <source>Breaks begun by hour of the day</source>
        <translation>Descansos empezados por hora del día</translation>
    </message>
    <message>
        <source>Breaks begun</source>
        <translation>Descansos empezados</translation>
    </message>
    <message>
        <source>Chart of the breaks begun by hour of the day</source>
        <translation>Gráfico de los descansos empezados por hora del día</translation>
    </message>
    <message>
        <source>In this range</source>
        <translation>En este periodo</translation>
    </message>
    <message>
        <source>The same as a ta&amp;ble:</source>
        <translation>Lo mismo en ta&amp;bla:</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>&amp;Guardar como CSV…</translation>
    </message>
    <message>
        <source>The &amp;daily table…</source>
        <translation>La tabla &amp;diaria…</translation>
    </message>
    <message>
        <source>Every &amp;record…</source>
        <translation>Todos los &amp;registros…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Answers per day</source>
        <translation>Respuestas por día</translation>
    </message>
    <message>
        <source>Answers per week</source>
        <translation>Respuestas por semana</translation>
    </message>
    <message>
        <source>Answers per month</source>
        <translation>Respuestas por mes</translation>
    </message>
    <message>
        <source>Chart of the answers per day</source>
        <translation>Gráfico de las respuestas por día</translation>
    </message>
    <message>
        <source>Chart of the answers per week</source>
        <translation>Gráfico de las respuestas por semana</translation>
    </message>
    <message>
        <source>Chart of the answers per month</source>
        <translation>Gráfico de las respuestas por mes</translation>
    </message>
    <message>
        <source>%1 to %2: %3, %4. The table below holds the same numbers.</source>
        <comment>first day, last day, breaks, prompts</comment>
        <translation>Del %1 al %2: %3, %4. La tabla de abajo contiene las mismas cifras.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln breaks taken</source>
        <translation>
            <numerusform>%Ln descanso realizado</numerusform>
            <numerusform>%Ln descansos realizados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln prompts</source>
        <translation>
            <numerusform>%Ln aviso</numerusform>
            <numerusform>%Ln avisos</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the first column of the table</comment>
        <translation>Fecha</translation>
    </message>
    <message numerus="yes">
        <source>%Ln breaks</source>
        <translation>
            <numerusform>%Ln descanso</numerusform>
            <numerusform>%Ln descansos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <comment>a bar&apos;s tip: hour, next hour, breaks</comment>
        <translation>De %1 a %2: %3</translation>
    </message>
    <message>
        <source>Breaks taken: %1</source>
        <translation>Descansos realizados: %1</translation>
    </message>
    <message>
        <source>Prompts: %1</source>
        <translation>Avisos: %1</translation>
    </message>
    <message>
        <source>Begun at once: %1 of prompts</source>
        <comment>a percentage</comment>
        <translation>Empezados al instante: %1 de los avisos</translation>
    </message>
    <message>
        <source>Longest run of days with a break: %1</source>
        <translation>Racha más larga de días con descanso: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln día</numerusform>
            <numerusform>%Ln días</numerusform>
        </translation>
    </message>
    <message>
        <source>Average breaks on a day with any: %1</source>
        <translation>Media de descansos por día con alguno: %1</translation>
    </message>
    <message>
        <source>Most breaks begun: no break yet</source>
        <translation>Hora con más descansos: aún ninguno</translation>
    </message>
    <message>
        <source>Most breaks begun: %1 to %2 (%3)</source>
        <comment>hour, next hour, breaks</comment>
        <translation>Hora con más descansos: de %1 a %2 (%3)</translation>
    </message>
    <message>
        <source>Left out: %1 out of range.</source>
        <translation>Excluidos: %1 fuera del periodo.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln records</source>
        <translation>
            <numerusform>%Ln registro</numerusform>
            <numerusform>%Ln registros</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped: %1 of a torn last record.</source>
        <translation>Omitidos: %1 de un último registro incompleto.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV file</source>
        <comment>named in &quot;Could not write the CSV file &lt;path&gt;&quot;</comment>
        <translation>el archivo CSV</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>StretchFile</name>
    <message>
        <source>The %1 has %2 characters; at most %3 fit.</source>
        <translation>El %1 tiene %2 caracteres; caben como máximo %3.</translation>
    </message>
    <message>
        <source>The %1 holds the character &quot;%2&quot;, which the file cannot store.</source>
        <translation>El %1 contiene el carácter «%2», que el archivo no puede guardar.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>texto de las instrucciones</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>E&amp;xit Kinetra</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Sa&amp;lir de Kinetra</translation>
    </message>
    <message>
        <source>&amp;Stretch Now</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Estirar ahora</translation>
    </message>
    <message>
        <source>&amp;Pause Breaks</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Pausar descansos</translation>
    </message>
    <message>
        <source>For &amp;30 Minutes</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Durante &amp;30 minutos</translation>
    </message>
    <message>
        <source>For &amp;1 Hour</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Durante &amp;1 hora</translation>
    </message>
    <message>
        <source>For &amp;2 Hours</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Durante &amp;2 horas</translation>
    </message>
    <message>
        <source>Until &amp;Tomorrow</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Hasta &amp;mañana</translation>
    </message>
    <message>
        <source>Until I &amp;Resume</source>
        <extracomment>A command of the Pause Breaks submenu of the status icon&apos;s menu</extracomment>
        <translation>Hasta que los &amp;reanude</translation>
    </message>
    <message>
        <source>&amp;Resume Breaks</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Reanudar descansos</translation>
    </message>
    <message>
        <source>S&amp;kip the Next Break</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Omitir el próximo &amp;descanso</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>&amp;Opciones…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Pre&amp;ferencias…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Es&amp;tadísticas…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Start at &amp;Log-in</source>
        <extracomment>A command of the status icon&apos;s menu</extracomment>
        <translation>Iniciar con la &amp;sesión</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Options</source>
        <comment>the window named in &quot;Break due: waiting until you close Options&quot;</comment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Preferences</source>
        <comment>the window named in &quot;Break due: waiting until you close Preferences&quot;</comment>
        <translation>Preferencias</translation>
    </message>
</context>
<context>
    <name>frmControl</name>
    <message>
        <source>&amp;Begin Stretch</source>
        <translation>&amp;Empezar descanso</translation>
    </message>
    <message>
        <source>&amp;Cancel this Stretch</source>
        <translation>&amp;Cancelar este descanso</translation>
    </message>
    <message>
        <source>Delay for &amp;1 Minute</source>
        <translation>Aplazar &amp;1 minuto</translation>
    </message>
    <message>
        <source>Delay for &amp;5 Minutes</source>
        <translation>Aplazar &amp;5 minutos</translation>
    </message>
    <message>
        <source>Kinetra Control</source>
        <translation>Control de Kinetra</translation>
    </message>
    <message>
        <source>Time to stretch</source>
        <translation>Hora de estirarse</translation>
    </message>
    <message>
        <source>A few easy minutes for your body</source>
        <translation>Unos minutos de calma para su cuerpo</translation>
    </message>
</context>
<context>
    <name>frmDone</name>
    <message numerus="yes">
        <source>Next stretch in %Ln minutes.</source>
        <translation>
            <numerusform>Próximo descanso en %Ln minuto.</numerusform>
            <numerusform>Próximo descanso en %Ln minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>¡Terminado!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmMainMenu</name>
    <message>
        <source>Title</source>
        <comment>placeholder of the exercise&apos;s title before a break</comment>
        <translation>Título</translation>
    </message>
    <message>
        <source>End this &amp;Session</source>
        <translation>&amp;Terminar sesión</translation>
    </message>
    <message>
        <source>E&amp;xit Kinetra</source>
        <translation>Sa&amp;lir de Kinetra</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Previous Stretch</source>
        <translation>&lt;&lt; &amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next Stretch &gt;&gt;</source>
        <translation>&amp;Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <source>The exercise of this break and the time left in it</source>
        <translation>El ejercicio de este descanso y el tiempo que le queda</translation>
    </message>
    <message>
        <source>Time gone in this exercise</source>
        <translation>Tiempo transcurrido en este ejercicio</translation>
    </message>
    <message>
        <source>The time left in this exercise and the exercises still to come</source>
        <translation>El tiempo que queda de este ejercicio y de los ejercicios siguientes</translation>
    </message>
    <message>
        <source>No exercise on show</source>
        <translation>Ningún ejercicio en pantalla</translation>
    </message>
    <message>
        <source>No break on show</source>
        <translation>Ningún descanso en pantalla</translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds left</source>
        <translation>
            <numerusform>Queda %Ln segundo</numerusform>
            <numerusform>Quedan %Ln segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t locate the help file.</source>
        <translation>No se encontró el archivo de ayuda.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Minutes between breaks:</source>
        <translation>Minutos entre descansos:</translation>
    </message>
    <message>
        <source>Number of stretches per break:</source>
        <translation>Estiramientos por descanso:</translation>
    </message>
    <message>
        <source>Enable sounds between stretches:</source>
        <translation>Sonido entre estiramientos:</translation>
    </message>
    <message>
        <source>Enable 5 second Warning:</source>
        <translation>Advertencia de 5 segundos:</translation>
    </message>
    <message>
        <source>Enable sound when time to stretch:</source>
        <translation>Sonido a la hora de estirarse:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Stat&amp;istics…</source>
        <translation>Es&amp;tadísticas…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <translation>Pre&amp;ferencias…</translation>
    </message>
    <message>
        <source>Start Kinetra when I &amp;log in</source>
        <translation>Iniciar Kinetra con la &amp;sesión</translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>Off</source>
        <comment>no notice before a break</comment>
        <translation>Desactivada</translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds</source>
        <comment>notice before a break</comment>
        <translation>
            <numerusform>%Ln segundo</numerusform>
            <numerusform>%Ln segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>&amp;Count time away from the computer as a break</source>
        <translation>&amp;Contar el tiempo lejos del equipo como descanso</translation>
    </message>
    <message>
        <source>Minutes &amp;away that count:</source>
        <translation>Minutos de &amp;ausencia que cuentan:</translation>
    </message>
    <message>
        <source>&amp;Hold the prompt back while I am busy</source>
        <translation>&amp;Retrasar el aviso mientras esté ocupado</translation>
    </message>
    <message>
        <source>For at &amp;most (minutes):</source>
        <translation>Como &amp;máximo (minutos):</translation>
    </message>
    <message>
        <source>&amp;No prompt at wake-up: a suspend counts as a break</source>
        <translation>&amp;Sin aviso al reactivar: la suspensión es un descanso</translation>
    </message>
    <message>
        <source>Notice &amp;before a break:</source>
        <translation>Notificación &amp;previa al descanso:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>no idle source</source>
        <translation>no hay fuente de inactividad</translation>
    </message>
    <message>
        <source>Unavailable here: %1</source>
        <comment>why the time away cannot be told</comment>
        <translation>No disponible aquí: %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>To get the most out of each of these stretches, please read the instructions carefully before you begin. As with all exercise programs, if you have a pre-existing medical condition, suffer from any physical or stress-related disorders or conditions, present or past, or are under the care of a physician or physical therapist, please check with them before trying these stretches.</source>
        <translation>Para sacar el máximo provecho de cada uno de estos estiramientos, lea atentamente las instrucciones antes de empezar. Como en cualquier programa de ejercicios, si tiene una enfermedad previa, sufre o ha sufrido algún trastorno o afección física o relacionada con el estrés, o está bajo el cuidado de un médico o fisioterapeuta, consúltele antes de probar estos estiramientos.</translation>
    </message>
    <message>
        <source>Next Break will occur in</source>
        <comment>the start of a sentence ended by a number field and &quot;minutes.&quot;</comment>
        <translation>El próximo descanso será dentro de</translation>
    </message>
    <message>
        <source>minutes.</source>
        <comment>after the number field of &quot;Next Break will occur in&quot;; any number</comment>
        <translation>minutos.</translation>
    </message>
    <message>
        <source>Number of stretches per break:</source>
        <translation>Estiramientos por descanso:</translation>
    </message>
    <message>
        <source>&amp;Stretch Now</source>
        <translation>Estirar &amp;ahora</translation>
    </message>
    <message>
        <source>&amp;Wait to Stretch</source>
        <translation>&amp;Esperar</translation>
    </message>
</context>
<context>
    <name>kinetra-pack</name>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <translation>%1 no es un número: «%2»</translation>
    </message>
    <message>
        <source>%1 is a whole number from 1 to 100</source>
        <translation>%1 es un número entero de 1 a 100</translation>
    </message>
    <message>
        <source>%1 is 0 to 600 seconds</source>
        <translation>%1 es de 0 a 600 segundos</translation>
    </message>
    <message>
        <source>expected &quot;position = SECONDS&quot;</source>
        <translation>se esperaba «position = SECONDS»</translation>
    </message>
    <message>
        <source>the position time</source>
        <translation>el tiempo de posición</translation>
    </message>
    <message>
        <source>the hold time</source>
        <translation>el tiempo de mantenimiento</translation>
    </message>
    <message>
        <source>the number of holds</source>
        <translation>el número de mantenimientos</translation>
    </message>
    <message>
        <source>the number of repetitions</source>
        <translation>el número de repeticiones</translation>
    </message>
    <message>
        <source>a routine line is &quot;position = S&quot;, &quot;hold S xN ...&quot; or &quot;reps N pace=S ...&quot;</source>
        <translation>una línea de la rutina es «position = S», «hold S xN ...» o «reps N pace=S ...»</translation>
    </message>
    <message>
        <source>the move time</source>
        <translation>el tiempo de movimiento</translation>
    </message>
    <message>
        <source>the pace</source>
        <translation>el ritmo</translation>
    </message>
    <message>
        <source>unknown routine option &quot;%1&quot;</source>
        <translation>opción de rutina desconocida «%1»</translation>
    </message>
    <message>
        <source>repetitions need a pace: &quot;pace=SECONDS&quot;</source>
        <translation>las repeticiones necesitan un ritmo: «pace=SECONDS»</translation>
    </message>
    <message>
        <source>a hold lasts more than 0 seconds</source>
        <translation>un mantenimiento dura más de 0 segundos</translation>
    </message>
    <message>
        <source>text before the first section</source>
        <translation>texto antes de la primera sección</translation>
    </message>
    <message>
        <source>expected &quot;key = value&quot;</source>
        <translation>se esperaba «clave = valor»</translation>
    </message>
    <message>
        <source>a section heading ends with &quot;]&quot;</source>
        <translation>un encabezado de sección termina con «]»</translation>
    </message>
    <message>
        <source>the pose &quot;%1&quot; is described twice</source>
        <translation>la postura «%1» está descrita dos veces</translation>
    </message>
    <message>
        <source>unknown section [%1]</source>
        <translation>sección desconocida [%1]</translation>
    </message>
    <message>
        <source>seconds is more than 0 and at most 3600</source>
        <translation>seconds es mayor que 0 y como máximo 3600</translation>
    </message>
    <message>
        <source>playback is a whole number from 1 to 32767</source>
        <translation>playback es un número entero de 1 a 32767</translation>
    </message>
    <message>
        <source>view is front, back, side, hands or face</source>
        <translation>view es front, back, side, hands o face</translation>
    </message>
    <message>
        <source>posture is seated or standing</source>
        <translation>posture es seated o standing</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>clave desconocida «%1»</translation>
    </message>
    <message>
        <source>a sequence line is: pose move-seconds hold-seconds</source>
        <translation>una línea de la secuencia es: postura segundos-de-movimiento segundos-de-mantenimiento</translation>
    </message>
    <message>
        <source>move and hold times are 0 to 60 seconds</source>
        <translation>los tiempos de movimiento y de mantenimiento son de 0 a 60 segundos</translation>
    </message>
    <message>
        <source>unknown joint &quot;%1&quot;; the joints are %2</source>
        <translation>articulación desconocida «%1»; las articulaciones son %2</translation>
    </message>
    <message>
        <source>the %1 view has no joint &quot;%2&quot;; its joints are %3</source>
        <translation>la vista %1 no tiene la articulación «%2»; sus articulaciones son %3</translation>
    </message>
    <message>
        <source>%1: no pose named &quot;%2&quot;</source>
        <translation>%1: no hay ninguna postura llamada «%2»</translation>
    </message>
    <message>
        <source>%1: the poses start from each other in a circle</source>
        <translation>%1: las posturas parten unas de otras en círculo</translation>
    </message>
    <message>
        <source>%1: the exercise has no title</source>
        <translation>%1: el ejercicio no tiene título</translation>
    </message>
    <message>
        <source>%1: the exercise has no instructions</source>
        <translation>%1: el ejercicio no tiene instrucciones</translation>
    </message>
    <message>
        <source>%1: the sequence needs at least two poses</source>
        <translation>%1: la secuencia necesita al menos dos posturas</translation>
    </message>
    <message>
        <source>%1: the sequence lasts less than half a second</source>
        <translation>%1: la secuencia dura menos de medio segundo</translation>
    </message>
    <message>
        <source>the routine takes %1 s; the exercise is shown for %2 s.</source>
        <translation>la rutina dura %1 s; el ejercicio se muestra durante %2 s.</translation>
    </message>
    <message>
        <source>the position time of %1 s is too short to read the text and get into position (about %2 s).</source>
        <translation>el tiempo de posición de %1 s es demasiado corto para leer el texto y colocarse en posición (unos %2 s).</translation>
    </message>
    <message>
        <source>the loop of %1 s does not divide the showing time of %2 s.</source>
        <translation>el bucle de %1 s no divide el tiempo de exposición de %2 s.</translation>
    </message>
    <message>
        <source>the figure holds %1 s %2 times; the routine asks for %3.</source>
        <translation>la figura mantiene %1 s %2 veces; la rutina pide %3.</translation>
    </message>
    <message>
        <source>the figure shows %1 repetitions; the routine asks for %2.</source>
        <translation>la figura muestra %1 repeticiones; la rutina pide %2.</translation>
    </message>
    <message>
        <source>the figure&apos;s repetitions take %1 s; the routine&apos;s take %2 s.</source>
        <translation>las repeticiones de la figura duran %1 s; las de la rutina, %2 s.</translation>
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
        <translation>Uso: kinetra-pack COMMAND ...

Órdenes:
  build SOURCE OUT.DAT
      Dibuja la animación de una fuente de ejercicio y escribe el archivo de
      ejercicio.
  pack --title TITLE --instructions FILE --seconds S [--playback P] --animation ANIM OUT.DAT
      Crea un archivo de ejercicio a partir de una animación propia (cualquier
      formato que lea el reproductor, como un GIF en bucle). El título tiene como
      máximo 64 caracteres y las instrucciones como máximo 1024; la velocidad de
      reproducción va en porcentaje (100 de forma predeterminada).
  inspect FILE.DAT
      Muestra un archivo de ejercicio: su tamaño, textos, reproducción, tiempo de
      exposición y animación.
  extract FILE.DAT OUT
      Escribe la animación de un archivo de ejercicio en OUT.
  records TEXT OUT.DAT
      Escribe un archivo de registros a partir de un archivo de texto: la línea n
      pasa a ser el registro n (como máximo 26 registros de 64 caracteres).
  records --show FILE.DAT
      Muestra los registros de un archivo de registros, uno por línea, numerados
      desde 0.
  sheet OUT.png DIR [SOURCES]
      Dibuja una hoja de contactos de cada archivo de ejercicio KINTRA01.DAT ...
      KINTRA20.DAT de DIR, con sus fotogramas a tamaño real: con la carpeta de sus
      fuentes, un fotograma por cada postura de la secuencia (el reposo mientras
      se lee el texto, cada mantenimiento y cada lado, cada repetición); sin ella,
      cada fotograma que se muestra un segundo o más.
  pictures DIR
      Dibuja las imágenes de los formularios en DIR.
  icons DIR
      Dibuja el icono del programa en DIR como las carpetas de un tema de iconos
      (NxN/apps/kinetra.png de 16 a 256 píxeles y scalable/apps/kinetra.svg).
  strings DIR OUT
      Escribe los títulos y las instrucciones de las fuentes de ejercicio
      NN-*.txt de DIR, tal como los guardan sus archivos de ejercicio, en el
      archivo C++ OUT para los traductores (lupdate), cada uno con su tiempo de
      lectura.
  --help
      Muestra este texto.

Una fuente de ejercicio es un archivo de texto plano (hay ejemplos en
data/exercises/):
  [exercise]      title, seconds, playback, view (front/back/side/hands/face),
                  posture (seated/standing), desk (yes/no)
  [instructions]  el texto; las líneas se unen
  [routine]       lo que pide el texto, opcional: «position = SECONDS» y luego
                  líneas «hold SECONDS xCOUNT [sides=N] [move=SECONDS]» o
                  «reps COUNT pace=SECONDS [sides=N]»; build avisa cuando no cabe
                  en el tiempo de exposición o los bucles enteros no lo llenan
  [pose NAME]     articulación = grados, para las articulaciones que difieren de
                  la postura de reposo («rest») o de la postura indicada con
                  «from = OTHER»
  [sequence]      líneas de: POSE MOVE-SECONDS HOLD-SECONDS; el bucle vuelve
                  suavemente de la última postura a la primera; la figura respira
                  con calma durante los mantenimientos de 3 s o más
Articulaciones: lean curl neck turn lookx looky eyes shrug breath lshoulder lelbow
  lwrist lhand rshoulder relbow rwrist rhand lhip lknee lankle rhip rknee
  rankle hipx hipy lbehind rbehind. Los ángulos de las extremidades se cuentan
  desde la posición colgante; el sentido positivo es hacia fuera (vistas
  frontal y trasera) o hacia delante (vista lateral, mirando a la derecha). En
  las vistas frontal y trasera, «l» es la extremidad de la izquierda de la
  imagen: la derecha del texto es la extremidad de la figura a la derecha de
  quien mira, como cuando una persona imita una pantalla. La vista trasera no
  tiene cara (ni turn, lookx, looky ni eyes) y dibuja un brazo con lbehind o
  rbehind por encima de la espalda y la cabeza. La vista lateral admite además
  mirror (por encima de 0.5: la escena vista desde el otro lado, mirando a la
  izquierda, con las extremidades «l» como las cercanas).
La vista hands es un primer plano de los antebrazos y las manos; sus
  articulaciones son, para cada mano, lx ly (la muñeca, en píxeles), lforearm
  (la dirección a la que apunta el antebrazo, desde abajo: 90 derecha, 180
  arriba), lwrist (la mano doblada respecto a la línea del antebrazo, en el
  mismo sentido), lhand (0 puño ... 1 dedos estirados), lspread (0 juntos ... 1
  separados), lface (0 de canto ... 1 vista de plano) y lbehind (por encima de
  0.5: detrás de la otra mano, en el color más claro), lo mismo con r, y shrug
  (ambos brazos suben).
La vista face es un primer plano de la cabeza y los hombros; sus articulaciones
  son turn, lookx, looky (la mirada: -1 ... 1), eyes, shrug, breath y cover (las
  palmas desde debajo del marco, 0, hasta ahuecadas sobre los ojos con los
  codos bajos, 1).
Se rechaza una articulación que la vista no dibuja.

Las salidas se escriben completas o no se escriben.
</translation>
    </message>
    <message>
        <source>Cannot read the %1 %2: %3</source>
        <translation>No se puede leer %1 %2: %3</translation>
    </message>
    <message>
        <source>Cannot encode the picture %1</source>
        <translation>No se puede codificar la imagen %1</translation>
    </message>
    <message>
        <source>build needs SOURCE and OUT.DAT</source>
        <translation>build necesita SOURCE y OUT.DAT</translation>
    </message>
    <message>
        <source>source</source>
        <translation>el archivo fuente</translation>
    </message>
    <message>
        <source>Warning: %1: %2</source>
        <translation>Aviso: %1: %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>pack writes one file; &quot;%1&quot; is one too many</source>
        <translation>pack escribe un solo archivo; «%1» sobra</translation>
    </message>
    <message>
        <source>pack needs --title, --instructions, --seconds, --animation and OUT.DAT</source>
        <translation>pack necesita --title, --instructions, --seconds, --animation y OUT.DAT</translation>
    </message>
    <message>
        <source>The showing time &quot;%1&quot; is not a number of seconds from above 0 to 3600.</source>
        <translation>El tiempo de exposición «%1» no es un número de segundos mayor que 0 y hasta 3600.</translation>
    </message>
    <message>
        <source>The playback &quot;%1&quot; is not a speed in percent (a whole number, not 0).</source>
        <translation>La reproducción «%1» no es una velocidad en porcentaje (un número entero distinto de 0).</translation>
    </message>
    <message>
        <source>instructions file</source>
        <translation>el archivo de instrucciones</translation>
    </message>
    <message>
        <source>The animation %1 does not exist.</source>
        <translation>La animación %1 no existe.</translation>
    </message>
    <message>
        <source>animation</source>
        <translation>la animación</translation>
    </message>
    <message>
        <source>The animation %1 is not a picture or animation the player can show.</source>
        <translation>La animación %1 no es una imagen ni una animación que el reproductor pueda mostrar.</translation>
    </message>
    <message>
        <source>inspect needs FILE.DAT</source>
        <translation>inspect necesita FILE.DAT</translation>
    </message>
    <message>
        <source>exercise file</source>
        <translation>el archivo de ejercicio</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>Bytes: %1</translation>
    </message>
    <message>
        <source>Warning: shorter than the %1 bytes of the head</source>
        <translation>Aviso: más corto que los %1 bytes de la cabecera</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Título: %1</translation>
    </message>
    <message>
        <source>Instructions: %1</source>
        <translation>Instrucciones: %1</translation>
    </message>
    <message>
        <source>Playback: %1 (not available)</source>
        <translation>Reproducción: %1 (no disponible)</translation>
    </message>
    <message>
        <source>Playback: %1</source>
        <translation>Reproducción: %1</translation>
    </message>
    <message>
        <source>Showing time: %1 s</source>
        <translation>Tiempo de exposición: %1 s</translation>
    </message>
    <message>
        <source>Animation: none</source>
        <translation>Animación: ninguna</translation>
    </message>
    <message>
        <source>Animation: %1 bytes, not readable</source>
        <translation>Animación: %1 bytes, ilegible</translation>
    </message>
    <message numerus="yes">
        <source>Animation: %1 bytes, %2, %3 x %4, %n frame(s), loop %5 s</source>
        <translation>
            <numerusform>Animación: %1 bytes, %2, %3 x %4, %n fotograma, bucle de %5 s</numerusform>
            <numerusform>Animación: %1 bytes, %2, %3 x %4, %n fotogramas, bucle de %5 s</numerusform>
        </translation>
    </message>
    <message>
        <source>extract needs FILE.DAT and OUT</source>
        <translation>extract necesita FILE.DAT y OUT</translation>
    </message>
    <message>
        <source>%1 is not an exercise file: it has %2 bytes, fewer than the %3 of its head.</source>
        <translation>%1 no es un archivo de ejercicio: tiene %2 bytes, menos que los %3 de su cabecera.</translation>
    </message>
    <message>
        <source>The record file %1 does not exist.</source>
        <translation>El archivo de registros %1 no existe.</translation>
    </message>
    <message>
        <source>records needs TEXT and OUT.DAT, or --show FILE.DAT</source>
        <translation>records necesita TEXT y OUT.DAT, o --show FILE.DAT</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>el archivo de texto</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a record file holds at most %3.</source>
        <translation>%1 tiene %2 líneas; un archivo de registros contiene como máximo %3.</translation>
    </message>
    <message>
        <source>Line %1 of %2 has %3 characters; a record holds at most %4.</source>
        <translation>La línea %1 de %2 tiene %3 caracteres; un registro contiene como máximo %4.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds the character &quot;%3&quot;, which a record cannot store.</source>
        <translation>La línea %1 de %2 contiene el carácter «%3», que un registro no puede guardar.</translation>
    </message>
    <message>
        <source>sheet needs OUT.png and DIR, and optionally SOURCES</source>
        <translation>sheet necesita OUT.png y DIR, y opcionalmente SOURCES</translation>
    </message>
    <message>
        <source>The directory %1 does not exist.</source>
        <translation>El directorio %1 no existe.</translation>
    </message>
    <message>
        <source>There are no exercise files KINTRA01.DAT ... KINTRA20.DAT in %1.</source>
        <translation>No hay archivos de ejercicio KINTRA01.DAT ... KINTRA20.DAT en %1.</translation>
    </message>
    <message>
        <source>pictures needs DIR</source>
        <translation>pictures necesita DIR</translation>
    </message>
    <message>
        <source>Cannot make the directory %1</source>
        <translation>No se puede crear el directorio %1</translation>
    </message>
    <message>
        <source>icons needs DIR</source>
        <translation>icons necesita DIR</translation>
    </message>
    <message>
        <source>strings needs DIR and OUT</source>
        <translation>strings necesita DIR y OUT</translation>
    </message>
    <message>
        <source>There are no exercise sources NN-*.txt in %1.</source>
        <translation>No hay fuentes de ejercicio NN-*.txt en %1.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source>Run &quot;kinetra-pack --help&quot; for the commands.</source>
        <translation>Ejecute «kinetra-pack --help» para ver las órdenes.</translation>
    </message>
    <message>
        <source>Could not encode the animation: %1</source>
        <translation>No se pudo codificar la animación: %1</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>la imagen</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>el icono</translation>
    </message>
    <message>
        <source>strings file</source>
        <translation>el archivo de textos</translation>
    </message>
</context>
</TS>
