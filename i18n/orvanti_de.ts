<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutAppDialog</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Organize your tasks and goals into spaces for the different parts of your life.</source>
        <translation>Ordnen Sie Ihre Aufgaben und Ziele in Bereiche für die verschiedenen Teile Ihres Lebens.</translation>
    </message>
    <message>
        <source>Buy me a coffee</source>
        <translation>Spendieren Sie mir einen Kaffee</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AccumulateGoalFormScreen</name>
    <message>
        <source>Target (optional)</source>
        <translation>Ziel (optional)</translation>
    </message>
    <message>
        <source>e.g. 5 = run 5km this period</source>
        <translation>z. B. 5 = in diesem Zeitraum 5 km laufen</translation>
    </message>
    <message>
        <source>Unit (optional)</source>
        <translation>Einheit (optional)</translation>
    </message>
    <message>
        <source>e.g. km</source>
        <translation>z. B. km</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
</context>
<context>
    <name>ActivityDialogs</name>
    <message>
        <source>Delete entry?</source>
        <translation>Eintrag löschen?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>ActivityFilterSelector</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Erfassungen</translation>
    </message>
    <message>
        <source>Show activity</source>
        <translation>Aktivität anzeigen</translation>
    </message>
</context>
<context>
    <name>ActivityRow</name>
    <message>
        <source>Action shown</source>
        <translation>Aktion angezeigt</translation>
    </message>
    <message>
        <source>Enter shows the action</source>
        <translation>Eingabetaste zeigt die Aktion</translation>
    </message>
    <message>
        <source>Edit comment</source>
        <translation>Kommentar bearbeiten</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Edit %1 %2</source>
        <translation>%1 %2 bearbeiten</translation>
    </message>
    <message>
        <source>Delete %1 %2</source>
        <translation>%1 %2 löschen</translation>
    </message>
</context>
<context>
    <name>AddCommentDialog</name>
    <message>
        <source>Add comment</source>
        <translation>Kommentar hinzufügen</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>AddEntryDialog</name>
    <message>
        <source>Add item</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>e.g. Bread</source>
        <translation>z. B. Brot</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Enter adds it, Shift+Enter adds it and stays for the next one</source>
        <translation>Eingabetaste fügt hinzu, Umschalt+Eingabetaste fügt hinzu und bleibt für den nächsten offen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>AddItemFlow</name>
    <message>
        <source>Add to which space?</source>
        <translation>Zu welchem Bereich hinzufügen?</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Element hinzufügen</translation>
    </message>
</context>
<context>
    <name>AmountDialog</name>
    <message>
        <source>How the number is read</source>
        <translation>Wie die Zahl gelesen wird</translation>
    </message>
    <message>
        <source>Increment</source>
        <comment>the number is added to the running total</comment>
        <translation>Zuwachs</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>the number is where the running total stands now</comment>
        <translation>Stand</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Open navigation menu</source>
        <translation>Navigationsmenü öffnen</translation>
    </message>
</context>
<context>
    <name>AppSidebar</name>
    <message>
        <source>Export %1</source>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search every space</source>
        <translation>In allen Bereichen suchen</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Strg+K</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Add Space</source>
        <translation>Bereich hinzufügen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Kontexte</translation>
    </message>
    <message>
        <source>Your data</source>
        <translation>Ihre Daten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The space&apos;s tasks, lists and goals as one iCalendar file.</source>
        <translation>Die Aufgaben, Listen und Ziele des Bereichs als eine iCalendar-Datei.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
</context>
<context>
    <name>BasicGoalFormScreen</name>
    <message>
        <source>Target (optional)</source>
        <translation>Ziel (optional)</translation>
    </message>
    <message>
        <source>e.g. 1 = at least once per period</source>
        <translation>z. B. 1 = mindestens einmal pro Zeitraum</translation>
    </message>
    <message>
        <source>Unit (optional)</source>
        <translation>Einheit (optional)</translation>
    </message>
    <message>
        <source>e.g. times</source>
        <translation>z. B. Mal</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
</context>
<context>
    <name>ChartTexts</name>
    <message>
        <source>MMM d</source>
        <comment>date format</comment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Messwert %1</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>Durchschnitt %1</translation>
    </message>
    <message>
        <source>since %1</source>
        <comment>a span running since a time</comment>
        <translation>seit %1</translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n Woche</numerusform>
            <numerusform>%n Wochen</numerusform>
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
        <source>%1 from %2 to %3</source>
        <comment>a number of days or weeks between two dates</comment>
        <translation>%1 vom %2 bis %3</translation>
    </message>
    <message>
        <source>Time spans per day over %1, today on the right; spans on %2 of them.</source>
        <translation>Zeitspannen pro Tag über %1, heute rechts; Spannen an %2 davon.</translation>
    </message>
    <message>
        <source>Bars of entries per week over %1.</source>
        <translation>Balken der Einträge pro Woche über %1.</translation>
    </message>
    <message>
        <source>Bars of entries per day over %1.</source>
        <translation>Balken der Einträge pro Tag über %1.</translation>
    </message>
    <message>
        <source>Line of the amount per week over %1, with entries per week below.</source>
        <translation>Linie der Menge pro Woche über %1, darunter die Einträge pro Woche.</translation>
    </message>
    <message>
        <source>Line of the amount per day over %1, with entries per day below.</source>
        <translation>Linie der Menge pro Tag über %1, darunter die Einträge pro Tag.</translation>
    </message>
    <message>
        <source>Readings and their moving average over %1.</source>
        <translation>Messwerte und ihr gleitender Durchschnitt über %1.</translation>
    </message>
    <message>
        <source> Latest average %1.</source>
        <translation> Letzter Durchschnitt %1.</translation>
    </message>
    <message>
        <source> Highest %1, latest %2.</source>
        <translation> Höchstwert %1, letzter Wert %2.</translation>
    </message>
    <message>
        <source> Target %1.</source>
        <translation> Ziel %1.</translation>
    </message>
</context>
<context>
    <name>CommandLineTexts</name>
    <message>
        <source>Write tasks, lists and goals as iCalendar (.ics): every space, or one.</source>
        <translation>Aufgaben, Listen und Ziele als iCalendar (.ics) schreiben: alle Bereiche oder einen.</translation>
    </message>
    <message>
        <source>Read iCalendar files or Taskwarrior&apos;s `task export` JSON; shows what it will do and asks first.</source>
        <translation>iCalendar-Dateien oder das JSON von Taskwarriors `task export` einlesen; zeigt vorher, was geschieht, und fragt nach.</translation>
    </message>
    <message>
        <source>Sync the linked spaces with a CalDAV server (once); --setup connects, --link links a space.</source>
        <translation>Die verknüpften Bereiche mit einem CalDAV-Server synchronisieren (einmal); --setup verbindet, --link verknüpft einen Bereich.</translation>
    </message>
    <message>
        <source>Find items across every space, in the order the window&apos;s find field shows them.</source>
        <translation>Elemente in allen Bereichen finden, in der Reihenfolge des Suchfelds im Fenster.</translation>
    </message>
    <message>
        <source>Add a task (DAY: YYYY-MM-DD, today or tomorrow), or an entry to a list (by its title or code).</source>
        <translation>Eine Aufgabe hinzufügen (DAY: JJJJ-MM-TT, today oder tomorrow) oder einen Eintrag zu einer Liste (nach Titel oder Code).</translation>
    </message>
    <message>
        <source>Show the open tasks and lists; --due keeps the tasks due on or before DAY.</source>
        <translation>Die offenen Aufgaben und Listen anzeigen; --due behält die Aufgaben, die bis DAY fällig sind.</translation>
    </message>
    <message>
        <source>Mark a task done (its open subtasks too with --with-subtasks), or tick an entry of a list.</source>
        <translation>Eine Aufgabe als erledigt markieren (mit --with-subtasks auch ihre offenen Unteraufgaben) oder einen Listeneintrag abhaken.</translation>
    </message>
    <message>
        <source>Open the item in Orvanti&apos;s window, starting Orvanti if needed.</source>
        <translation>Das Element im Fenster von Orvanti öffnen und Orvanti bei Bedarf starten.</translation>
    </message>
    <message>
        <source>Usage: orvanti [VERB [OPTIONS]]
Without a verb, opens the app&apos;s window.

Verbs:
</source>
        <translation>Aufruf: orvanti [VERB [OPTIONEN]]
Ohne Verb öffnet sich das Fenster der App.

Verben:
</translation>
    </message>
    <message>
        <source>Writes tasks, lists and goals as iCalendar (.ics).</source>
        <translation>Schreibt Aufgaben, Listen und Ziele als iCalendar (.ics).</translation>
    </message>
    <message>
        <source>Only the space with this code.</source>
        <translation>Nur der Bereich mit diesem Code.</translation>
    </message>
    <message>
        <source>A folder (one CODE.ics per space) or one .ics file for all; the current folder by default.</source>
        <translation>Ein Ordner (eine CODE.ics pro Bereich) oder eine .ics-Datei für alle; standardmäßig der aktuelle Ordner.</translation>
    </message>
    <message>
        <source>Unexpected arguments: %1</source>
        <translation>Unerwartete Argumente: %1</translation>
    </message>
    <message>
        <source>Export failed: there is no data file at %1</source>
        <translation>Export fehlgeschlagen: Unter %1 gibt es keine Datendatei</translation>
    </message>
    <message>
        <source>Exported %1 items from %2 spaces to %3</source>
        <translation>%1 Elemente aus %2 Bereichen nach %3 exportiert</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Imported %1 items into the running Orvanti.</source>
        <translation>%1 Elemente in das laufende Orvanti importiert.</translation>
    </message>
    <message>
        <source>Import failed, nothing was changed: %1</source>
        <translation>Import fehlgeschlagen, nichts wurde geändert: %1</translation>
    </message>
    <message>
        <source>The running Orvanti does not take &quot;%1&quot;.</source>
        <translation>Das laufende Orvanti nimmt „%1“ nicht an.</translation>
    </message>
    <message>
        <source>Imports iCalendar files (.ics) or Taskwarrior&apos;s `task export` JSON in one step: a file that fails changes nothing. Importing a file again updates what it made.</source>
        <translation>Importiert iCalendar-Dateien (.ics) oder das JSON von Taskwarriors `task export` in einem Schritt: Eine fehlerhafte Datei ändert nichts. Ein erneuter Import einer Datei aktualisiert, was sie angelegt hat.</translation>
    </message>
    <message>
        <source>Files to import.</source>
        <translation>Zu importierende Dateien.</translation>
    </message>
    <message>
        <source>Put everything into the space with this code.</source>
        <translation>Alles in den Bereich mit diesem Code übernehmen.</translation>
    </message>
    <message>
        <source>Import without asking.</source>
        <translation>Ohne Nachfrage importieren.</translation>
    </message>
    <message>
        <source>Import: name at least one file</source>
        <translation>Import: Geben Sie mindestens eine Datei an</translation>
    </message>
    <message>
        <source>Import? [y/N] </source>
        <translation>Importieren? [j/N] </translation>
    </message>
    <message>
        <source>y</source>
        <comment>short yes to Import? [y/N]</comment>
        <translation>j</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>long yes to Import? [y/N]</comment>
        <translation>ja</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>Nichts importiert.</translation>
    </message>
    <message>
        <source>Import failed: the running Orvanti ended before it imported</source>
        <translation>Import fehlgeschlagen: Das laufende Orvanti wurde vor dem Import beendet</translation>
    </message>
    <message>
        <source>Imported %1 items.</source>
        <translation>%1 Elemente importiert.</translation>
    </message>
    <message>
        <source>The space with this code.</source>
        <translation>Der Bereich mit diesem Code.</translation>
    </message>
    <message>
        <source>Print JSON (fields in the README).</source>
        <translation>JSON ausgeben (Felder im README).</translation>
    </message>
    <message>
        <source>Adds a task to a space (the first space that takes tasks unless --space names one), or, with --list, an entry to a list.</source>
        <translation>Fügt eine Aufgabe zu einem Bereich hinzu (dem ersten Bereich, der Aufgaben aufnimmt, sofern --space keinen nennt) oder mit --list einen Eintrag zu einer Liste.</translation>
    </message>
    <message>
        <source>The task&apos;s title, or the list entry&apos;s text.</source>
        <translation>Der Titel der Aufgabe oder der Text des Listeneintrags.</translation>
    </message>
    <message>
        <source>Due day: YYYY-MM-DD, today or tomorrow.</source>
        <translation>Fälligkeitstag: JJJJ-MM-TT, today oder tomorrow.</translation>
    </message>
    <message>
        <source>very-low, low, medium (the default), high or very-high.</source>
        <translation>very-low, low, medium (Standard), high oder very-high.</translation>
    </message>
    <message>
        <source>Add an entry to the list with this title or code instead.</source>
        <translation>Stattdessen einen Eintrag zur Liste mit diesem Titel oder Code hinzufügen.</translation>
    </message>
    <message>
        <source>The entry&apos;s text (instead of TITLE).</source>
        <translation>Der Text des Eintrags (statt TITLE).</translation>
    </message>
    <message>
        <source>Give the title as one argument, in quotes: orvanti add &quot;Call the plumber&quot;</source>
        <translation>Geben Sie den Titel als ein Argument in Anführungszeichen an: orvanti add &quot;Klempner anrufen&quot;</translation>
    </message>
    <message>
        <source>--entry needs --list, the list to add it to</source>
        <translation>--entry braucht --list, die Liste, zu der er hinzugefügt wird</translation>
    </message>
    <message>
        <source>Give the entry either as TITLE or with --entry, not both</source>
        <translation>Geben Sie den Eintrag entweder als TITLE oder mit --entry an, nicht beides</translation>
    </message>
    <message>
        <source>The entry&apos;s text is required</source>
        <translation>Der Text des Eintrags ist erforderlich</translation>
    </message>
    <message>
        <source>Title is required</source>
        <translation>Titel ist erforderlich</translation>
    </message>
    <message>
        <source>A list entry has no due day or priority</source>
        <translation>Ein Listeneintrag hat keinen Fälligkeitstag und keine Priorität</translation>
    </message>
    <message>
        <source>--list needs the list&apos;s title or code</source>
        <translation>--list braucht den Titel oder Code der Liste</translation>
    </message>
    <message>
        <source>The due day &quot;%1&quot; does not read as YYYY-MM-DD, today or tomorrow</source>
        <translation>Der Fälligkeitstag „%1“ ist weder JJJJ-MM-TT noch today oder tomorrow</translation>
    </message>
    <message>
        <source>The due day must be between today and 2100-01-01</source>
        <translation>Der Fälligkeitstag muss zwischen heute und dem 2100-01-01 liegen</translation>
    </message>
    <message>
        <source>The priority &quot;%1&quot; is not one of very-low, low, medium, high, very-high</source>
        <translation>Die Priorität „%1“ ist keine von very-low, low, medium, high, very-high</translation>
    </message>
    <message>
        <source>Lists the open tasks and lists of every space, or of one, in the spaces&apos; order.</source>
        <translation>Zeigt die offenen Aufgaben und Listen aller Bereiche oder eines Bereichs, in der Reihenfolge der Bereiche.</translation>
    </message>
    <message>
        <source>Only tasks due on or before this day: YYYY-MM-DD, today or tomorrow.</source>
        <translation>Nur Aufgaben, die bis zu diesem Tag fällig sind: JJJJ-MM-TT, today oder tomorrow.</translation>
    </message>
    <message>
        <source>Also done and cancelled tasks, and closed lists.</source>
        <translation>Auch erledigte und abgebrochene Aufgaben sowie geschlossene Listen.</translation>
    </message>
    <message>
        <source>Usage: orvanti %1 CODE (an item&apos;s code, like HOME-12)</source>
        <translation>Aufruf: orvanti %1 CODE (der Code eines Elements, etwa HOME-12)</translation>
    </message>
    <message>
        <source>Marks a task done, as its status button does, or ticks an entry of a list. A task with open subtasks changes only with --with-subtasks, which marks them done too.</source>
        <translation>Markiert eine Aufgabe als erledigt, wie ihre Status-Schaltfläche, oder hakt einen Listeneintrag ab. Eine Aufgabe mit offenen Unteraufgaben ändert sich nur mit --with-subtasks, das diese ebenfalls als erledigt markiert.</translation>
    </message>
    <message>
        <source>The task&apos;s or the list&apos;s code, like HOME-12.</source>
        <translation>Der Code der Aufgabe oder der Liste, etwa HOME-12.</translation>
    </message>
    <message>
        <source>On a list: the entry to tick, by its text.</source>
        <translation>Bei einer Liste: der abzuhakende Eintrag, nach seinem Text.</translation>
    </message>
    <message>
        <source>Also mark the task&apos;s open subtasks done.</source>
        <translation>Auch die offenen Unteraufgaben der Aufgabe als erledigt markieren.</translation>
    </message>
    <message>
        <source>--entry needs the entry&apos;s text</source>
        <translation>--entry braucht den Text des Eintrags</translation>
    </message>
    <message>
        <source>Opens the item in Orvanti&apos;s window, starting Orvanti when it does not run.</source>
        <translation>Öffnet das Element im Fenster von Orvanti und startet Orvanti, falls es nicht läuft.</translation>
    </message>
    <message>
        <source>The item&apos;s code, like HOME-12.</source>
        <translation>Der Code des Elements, etwa HOME-12.</translation>
    </message>
    <message>
        <source>Unknown verb &quot;%1&quot;</source>
        <translation>Unbekanntes Verb „%1“</translation>
    </message>
    <message>
        <source>No space %1: there are no spaces yet; create one in Orvanti first</source>
        <translation>Kein Bereich %1: Es gibt noch keine Bereiche; legen Sie zuerst einen in Orvanti an</translation>
    </message>
    <message>
        <source>No space %1 (the spaces are %2)</source>
        <translation>Kein Bereich %1 (die Bereiche sind %2)</translation>
    </message>
    <message>
        <source>No list &quot;%1&quot; in %2</source>
        <translation>Keine Liste „%1“ in %2</translation>
    </message>
    <message>
        <source>No list &quot;%1&quot;</source>
        <translation>Keine Liste „%1“</translation>
    </message>
    <message>
        <source>Several lists are called &quot;%1&quot; (%2): name one by its code</source>
        <translation>Mehrere Listen heißen „%1“ (%2): Nennen Sie eine über ihren Code</translation>
    </message>
    <message>
        <source>%1 is not in %2</source>
        <translation>%1 ist nicht in %2</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to %2 %3
</source>
        <translation>„%1“ zu %2 %3 hinzugefügt
</translation>
    </message>
    <message>
        <source>There are no spaces yet: create one in Orvanti first</source>
        <translation>Es gibt noch keine Bereiche: Legen Sie zuerst einen in Orvanti an</translation>
    </message>
    <message>
        <source>No space takes tasks (the spaces are %1)</source>
        <translation>Kein Bereich nimmt Aufgaben auf (die Bereiche sind %1)</translation>
    </message>
    <message>
        <source>Space %1 does not take tasks</source>
        <translation>Der Bereich %1 nimmt keine Aufgaben auf</translation>
    </message>
    <message>
        <source>Space %1 has no source to hold items</source>
        <translation>Der Bereich %1 hat keine Quelle für Elemente</translation>
    </message>
    <message>
        <source>The new task could not be read back</source>
        <translation>Die neue Aufgabe konnte nicht wieder gelesen werden</translation>
    </message>
    <message>
        <source>Added %1 to %2: %3
</source>
        <translation>%1 zu %2 hinzugefügt: %3
</translation>
    </message>
    <message>
        <source>a goal</source>
        <translation>ein Ziel</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>a task</source>
        <translation>eine Aufgabe</translation>
    </message>
    <message>
        <source>No item %1</source>
        <translation>Kein Element %1</translation>
    </message>
    <message>
        <source>%1 is a list: name the entry to tick, as in orvanti done %1 --entry &quot;Milk&quot;</source>
        <translation>%1 ist eine Liste: Nennen Sie den abzuhakenden Eintrag, etwa orvanti done %1 --entry &quot;Milch&quot;</translation>
    </message>
    <message>
        <source>Ticked &quot;%1&quot; on %2 %3
</source>
        <translation>„%1“ auf %2 %3 abgehakt
</translation>
    </message>
    <message>
        <source>No unticked entry &quot;%1&quot; on %2 %3</source>
        <translation>Kein offener Eintrag „%1“ auf %2 %3</translation>
    </message>
    <message>
        <source>%1 is %2: only tasks and list entries are marked done</source>
        <translation>%1 ist %2: Nur Aufgaben und Listeneinträge werden als erledigt markiert</translation>
    </message>
    <message>
        <source>%1 is a task: --entry is for lists</source>
        <translation>%1 ist eine Aufgabe: --entry gilt für Listen</translation>
    </message>
    <message>
        <source>%1 is already done: %2
</source>
        <translation>%1 ist bereits erledigt: %2
</translation>
    </message>
    <message>
        <source>%1 is %2: ideas and notes are not marked done; change its type in Orvanti</source>
        <translation>%1 ist %2: Ideen und Notizen werden nicht als erledigt markiert; ändern Sie den Typ in Orvanti</translation>
    </message>
    <message>
        <source>an idea</source>
        <translation>eine Idee</translation>
    </message>
    <message>
        <source>a note</source>
        <translation>eine Notiz</translation>
    </message>
    <message>
        <source>%1 has %2 (%3); nothing was changed. Add --with-subtasks to mark them done too</source>
        <translation>%1 hat %2 (%3); nichts wurde geändert. Fügen Sie --with-subtasks hinzu, um sie ebenfalls als erledigt zu markieren</translation>
    </message>
    <message numerus="yes">
        <source>%n incomplete subtask(s)</source>
        <translation>
            <numerusform>%n offene Unteraufgabe</numerusform>
            <numerusform>%n offene Unteraufgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Marked %1 done: %2</source>
        <translation>%1 als erledigt markiert: %2</translation>
    </message>
    <message numerus="yes">
        <source> (and %n subtask(s))</source>
        <translation>
            <numerusform> (und %n Unteraufgabe)</numerusform>
            <numerusform> (und %n Unteraufgaben)</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening %1 %2
</source>
        <translation>%1 %2 wird geöffnet
</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Could not start Orvanti</source>
        <translation>Orvanti konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Finds items in every space, as the find field does.</source>
        <translation>Findet Elemente in allen Bereichen, wie das Suchfeld.</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>Der Befehl.</translation>
    </message>
    <message>
        <source>What to look for.</source>
        <translation>Wonach gesucht wird.</translation>
    </message>
    <message>
        <source>Print the results as JSON.</source>
        <translation>Die Ergebnisse als JSON ausgeben.</translation>
    </message>
    <message>
        <source>Usage: orvanti search TEXT [--json]</source>
        <translation>Aufruf: orvanti search TEXT [--json]</translation>
    </message>
    <message>
        <source>No results for &quot;%1&quot;</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>
Each verb works on the data file in your documents folder (add, list, done, open, sync and import through the running Orvanti when there is one); `orvanti VERB --help` lists its options.
Exit codes: 0 done, 1 not possible (no such item or space), 2 a wrong command line.
Options:
  -h, --help     Show this help.
  -v, --version  Show the version.
</source>
        <translation>
Jedes Verb arbeitet mit der Datendatei in Ihrem Dokumentenordner (add, list, done, open, sync und import über das laufende Orvanti, wenn es läuft); `orvanti VERB --help` zeigt seine Optionen.
Exit-Codes: 0 erledigt, 1 nicht möglich (kein solcher Eintrag oder Bereich), 2 falsche Befehlszeile.
Optionen:
  -h, --help     Diese Hilfe anzeigen.
  -v, --version  Die Version anzeigen.
</translation>
    </message>
</context>
<context>
    <name>CommentField</name>
    <message>
        <source>Enter sends, Shift+Enter starts a new line</source>
        <translation>Eingabetaste sendet, Umschalt+Eingabetaste beginnt eine neue Zeile</translation>
    </message>
</context>
<context>
    <name>CompoundGoalFormScreen</name>
    <message>
        <source>Sub-goals (e.g. one per book) are added afterwards, from the goal&apos;s detail screen.</source>
        <translation>Teilziele (z. B. eines pro Buch) werden danach in der Detailansicht des Ziels hinzugefügt.</translation>
    </message>
    <message>
        <source>Overall target (optional)</source>
        <translation>Gesamtziel (optional)</translation>
    </message>
    <message>
        <source>e.g. 10000 pages this year</source>
        <translation>z. B. 10000 Seiten in diesem Jahr</translation>
    </message>
    <message>
        <source>Unit (optional)</source>
        <translation>Einheit (optional)</translation>
    </message>
    <message>
        <source>e.g. pages</source>
        <translation>z. B. Seiten</translation>
    </message>
    <message>
        <source>Sub-goal target (optional)</source>
        <translation>Ziel für Teilziele (optional)</translation>
    </message>
    <message>
        <source>e.g. 10 books</source>
        <translation>z. B. 10 Bücher</translation>
    </message>
    <message>
        <source>Sub-goal unit (optional)</source>
        <translation>Einheit der Teilziele (optional)</translation>
    </message>
    <message>
        <source>e.g. books</source>
        <translation>z. B. Bücher</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteDialog</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ContentRouter</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
</context>
<context>
    <name>ContextFormScreen</name>
    <message>
        <source>Name *</source>
        <translation>Name *</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Failed to load spaces</source>
        <translation>Bereiche konnten nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>ContextsSettingsScreen</name>
    <message>
        <source>Contexts</source>
        <translation>Kontexte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Failed to load contexts</source>
        <translation>Kontexte konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>No contexts yet. Tap + to create one.</source>
        <translation>Noch keine Kontexte. Tippen Sie auf +, um einen anzulegen.</translation>
    </message>
    <message>
        <source>Duplicate context %1</source>
        <translation>Kontext %1 duplizieren</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit context %1</source>
        <translation>Kontext %1 bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete context %1</source>
        <translation>Kontext %1 löschen</translation>
    </message>
    <message>
        <source>Add context</source>
        <translation>Kontext hinzufügen</translation>
    </message>
    <message>
        <source>Delete Context</source>
        <translation>Kontext löschen</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? This cannot be undone.</source>
        <translation>„%1“ löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>verb</comment>
        <translation>Duplizieren</translation>
    </message>
</context>
<context>
    <name>DataSettingsScreen</name>
    <message>
        <source>Your data</source>
        <translation>Ihre Daten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Export one calendar file per space, into a folder</source>
        <translation>Eine Kalenderdatei pro Bereich in einen Ordner exportieren</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Export every space as iCalendar</source>
        <translation>Alle Bereiche als iCalendar exportieren</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importieren in</translation>
    </message>
    <message>
        <source>Space to import into</source>
        <translation>Bereich, in den importiert wird</translation>
    </message>
    <message>
        <source>A space for each calendar or project</source>
        <translation>Ein Bereich pro Kalender oder Projekt</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <source>Import iCalendar files or a Taskwarrior export</source>
        <translation>iCalendar-Dateien oder einen Taskwarrior-Export importieren</translation>
    </message>
    <message>
        <source>Back up now…</source>
        <translation>Jetzt sichern …</translation>
    </message>
    <message>
        <source>Back up the data file now</source>
        <translation>Die Datendatei jetzt sichern</translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation>Aus Sicherung wiederherstellen …</translation>
    </message>
    <message>
        <source>Restore the data from a backup</source>
        <translation>Die Daten aus einer Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Export every space into a folder</source>
        <translation>Alle Bereiche in einen Ordner exportieren</translation>
    </message>
    <message>
        <source>One calendar file (.ics) per space is written into this folder.</source>
        <translation>Pro Bereich wird eine Kalenderdatei (.ics) in diesen Ordner geschrieben.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export into one file</source>
        <translation>In eine Datei exportieren</translation>
    </message>
    <message>
        <source>Every space&apos;s calendar goes into this one iCalendar file.</source>
        <translation>Die Kalender aller Bereiche kommen in diese eine iCalendar-Datei.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>An iCalendar file (.ics), a Taskwarrior export (task export &gt; tasks.json), or a folder of them. Nothing is written before you confirm.</source>
        <translation>Eine iCalendar-Datei (.ics), ein Taskwarrior-Export (task export &gt; tasks.json) oder ein Ordner davon. Vor Ihrer Bestätigung wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>A checked copy of all your data, readable by you alone.</source>
        <translation>Eine geprüfte Kopie all Ihrer Daten, nur für Sie lesbar.</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>The backup is checked before anything is replaced; you are asked once more.</source>
        <translation>Die Sicherung wird geprüft, bevor etwas ersetzt wird; Sie werden noch einmal gefragt.</translation>
    </message>
    <message>
        <source>Replace your data?</source>
        <translation>Ihre Daten ersetzen?</translation>
    </message>
    <message>
        <source>Everything now in Orvanti is replaced by the backup. The current data is kept as a backup beside the data file first.</source>
        <translation>Alles, was jetzt in Orvanti ist, wird durch die Sicherung ersetzt. Die aktuellen Daten werden zuvor als Sicherung neben der Datendatei aufbewahrt.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Read</source>
        <comment>verb: read the chosen files</comment>
        <translation>Einlesen</translation>
    </message>
    <message>
        <source>Check</source>
        <comment>verb: check the backup</comment>
        <translation>Prüfen</translation>
    </message>
</context>
<context>
    <name>DataTransferTexts</name>
    <message>
        <source>Exported %1 from %2 to %3</source>
        <translation>%1 aus %2 nach %3 exportiert</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n space(s)</source>
        <translation>
            <numerusform>%n Bereich</numerusform>
            <numerusform>%n Bereiche</numerusform>
        </translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Import: %1 holds no .ics or .json files</source>
        <translation>Import: %1 enthält keine .ics- oder .json-Dateien</translation>
    </message>
    <message>
        <source>Import failed, nothing was changed: %1</source>
        <translation>Import fehlgeschlagen, nichts wurde geändert: %1</translation>
    </message>
    <message>
        <source>Import %1?</source>
        <translation>%1 importieren?</translation>
    </message>
    <message>
        <source>Not imported, no place for them: %1</source>
        <translation>Nicht importiert, kein Platz dafür: %1</translation>
    </message>
    <message>
        <source>Import cancelled: nothing was changed.</source>
        <translation>Import abgebrochen: Nichts wurde geändert.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) into %1</source>
        <translation>
            <numerusform>%n Element in %1 importiert</numerusform>
            <numerusform>%n Elemente in %1 importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Backed up to %1 (checked: intact)</source>
        <translation>Gesichert in %1 (geprüft: unversehrt)</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Sicherung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Restored %1. The data from before is kept in %2</source>
        <translation>%1 wiederhergestellt. Die vorherigen Daten sind in %2 aufbewahrt</translation>
    </message>
    <message>
        <source>Restore failed, nothing was changed: %1</source>
        <translation>Wiederherstellung fehlgeschlagen, nichts wurde geändert: %1</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Select date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>ddd, MMM d, yyyy</source>
        <comment>date format</comment>
        <translation>ddd, d. MMM yyyy</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <comment>date format</comment>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Calendar, %1 selected</source>
        <translation>Kalender, %1 ausgewählt</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <comment>date format</comment>
        <translation>dddd, d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>Not a web address: %1</source>
        <translation>Keine Webadresse: %1</translation>
    </message>
    <message>
        <source>%1 uses plain http, which anyone on the way can read; confirm it in the sync settings</source>
        <translation>%1 verwendet unverschlüsseltes http, das jeder auf dem Weg mitlesen kann; bestätigen Sie es in den Synchronisierungseinstellungen</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted: %2</source>
        <translation>Dem Zertifikat von %1 wird nicht vertraut: %2</translation>
    </message>
    <message>
        <source>The answer of %1 is larger than %2 MB</source>
        <translation>Die Antwort von %1 ist größer als %2 MB</translation>
    </message>
    <message>
        <source>No secure connection to %1: %2</source>
        <translation>Keine sichere Verbindung zu %1: %2</translation>
    </message>
    <message>
        <source>%1 does not answer: %2</source>
        <translation>%1 antwortet nicht: %2</translation>
    </message>
    <message>
        <source>%1 redirects more than %2 times (a redirect loop?)</source>
        <translation>%1 leitet mehr als %2-mal weiter (eine Weiterleitungsschleife?)</translation>
    </message>
    <message>
        <source>%1 redirects to another server (%2); enter that address instead</source>
        <translation>%1 leitet an einen anderen Server weiter (%2); geben Sie stattdessen diese Adresse ein</translation>
    </message>
</context>
<context>
    <name>DescriptionField</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Markdown supported (GitHub flavored)</source>
        <translation>Markdown wird unterstützt (GitHub-Variante)</translation>
    </message>
    <message>
        <source>Nothing to preview</source>
        <translation>Keine Vorschau vorhanden</translation>
    </message>
</context>
<context>
    <name>DescriptionText</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>EditCommentDialog</name>
    <message>
        <source>Edit comment</source>
        <translation>Kommentar bearbeiten</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Log</source>
        <comment>verb: record an entry</comment>
        <translation>Erfassen</translation>
    </message>
</context>
<context>
    <name>FlaggedIcon</name>
    <message>
        <source>Flag of %1</source>
        <translation>Markierung von %1</translation>
    </message>
    <message>
        <source>Flags for %1</source>
        <translation>Markierungen für %1</translation>
    </message>
</context>
<context>
    <name>FormHeader</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>FormatTexts</name>
    <message>
        <source>Not tracked yet</source>
        <translation>Noch nicht erfasst</translation>
    </message>
    <message>
        <source>Last tracked today</source>
        <translation>Zuletzt heute erfasst</translation>
    </message>
    <message>
        <source>Last tracked yesterday</source>
        <translation>Zuletzt gestern erfasst</translation>
    </message>
    <message numerus="yes">
        <source>Last tracked %n day(s) ago</source>
        <translation>
            <numerusform>Zuletzt vor %n Tag erfasst</numerusform>
            <numerusform>Zuletzt vor %n Tagen erfasst</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoalActions</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Mark done</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>Kommentar hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>%1 starten</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>%1 stoppen</translation>
    </message>
    <message>
        <source>Log an occurrence</source>
        <translation>Ein Vorkommen erfassen</translation>
    </message>
    <message>
        <source>Log an amount</source>
        <translation>Eine Menge erfassen</translation>
    </message>
    <message>
        <source>Add sub-goal</source>
        <translation>Teilziel hinzufügen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Log reading</source>
        <translation>Messwert erfassen</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <comment>action for goal</comment>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Goal actions</source>
        <translation>Zielaktionen</translation>
    </message>
    <message>
        <source>Actions for %1</source>
        <translation>Aktionen für %1</translation>
    </message>
    <message>
        <source>Delete goal?</source>
        <translation>Ziel löschen?</translation>
    </message>
</context>
<context>
    <name>GoalFormPage</name>
    <message>
        <source>Could not save the goal: %1</source>
        <translation>Das Ziel konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Titel *</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>GoalGraphSection</name>
    <message>
        <source>Chart of the goal&apos;s history</source>
        <translation>Diagramm des Zielverlaufs</translation>
    </message>
</context>
<context>
    <name>GoalPeriodChoice</name>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
</context>
<context>
    <name>GoalTexts</name>
    <message>
        <source>At least</source>
        <translation>Mindestens</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Höchstens</translation>
    </message>
    <message>
        <source>in total</source>
        <translation>insgesamt</translation>
    </message>
    <message>
        <source>per day</source>
        <translation>pro Tag</translation>
    </message>
    <message>
        <source>per week</source>
        <translation>pro Woche</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>pro Monat</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>pro Jahr</translation>
    </message>
    <message>
        <source>at most · %1</source>
        <translation>höchstens · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n time(s)</source>
        <translation>
            <numerusform>%n Mal</numerusform>
            <numerusform>%n Mal</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 times</source>
        <comment>a count with a fraction</comment>
        <translation>%1 Mal</translation>
    </message>
    <message>
        <source>sub-goals</source>
        <translation>Teilziele</translation>
    </message>
    <message>
        <source>Create Basic Goal</source>
        <translation>Einfaches Ziel erstellen</translation>
    </message>
    <message>
        <source>Create &quot;Do Some Of It&quot; Goal</source>
        <translation>Ziel „Etwas davon schaffen“ erstellen</translation>
    </message>
    <message>
        <source>Create &quot;Keep Going&quot; Goal</source>
        <translation>Ziel „Dranbleiben“ erstellen</translation>
    </message>
    <message>
        <source>Create &quot;To The End, Again&quot; Goal</source>
        <translation>Ziel „Bis zum Ende, immer wieder“ erstellen</translation>
    </message>
    <message>
        <source>Create &quot;Let&apos;s Get There&quot; Goal</source>
        <translation>Ziel „Da wollen wir hin“ erstellen</translation>
    </message>
    <message>
        <source>Create &quot;It Takes Time&quot; Goal</source>
        <translation>Ziel „Das braucht Zeit“ erstellen</translation>
    </message>
    <message>
        <source>Edit Basic Goal</source>
        <translation>Einfaches Ziel bearbeiten</translation>
    </message>
    <message>
        <source>Edit &quot;Do Some Of It&quot; Goal</source>
        <translation>Ziel „Etwas davon schaffen“ bearbeiten</translation>
    </message>
    <message>
        <source>Edit &quot;Keep Going&quot; Goal</source>
        <translation>Ziel „Dranbleiben“ bearbeiten</translation>
    </message>
    <message>
        <source>Edit &quot;To The End, Again&quot; Goal</source>
        <translation>Ziel „Bis zum Ende, immer wieder“ bearbeiten</translation>
    </message>
    <message>
        <source>Edit &quot;Let&apos;s Get There&quot; Goal</source>
        <translation>Ziel „Da wollen wir hin“ bearbeiten</translation>
    </message>
    <message>
        <source>Edit &quot;It Takes Time&quot; Goal</source>
        <translation>Ziel „Das braucht Zeit“ bearbeiten</translation>
    </message>
    <message>
        <source>Higher is better</source>
        <translation>Höher ist besser</translation>
    </message>
    <message>
        <source>Lower is better</source>
        <translation>Niedriger ist besser</translation>
    </message>
    <message>
        <source>Closer to target</source>
        <translation>Näher am Zielwert</translation>
    </message>
    <message>
        <source>Title is required</source>
        <translation>Ein Titel ist erforderlich</translation>
    </message>
    <message>
        <source>%1 since last</source>
        <comment>a reading&apos;s change</comment>
        <translation>%1 seit dem letzten Mal</translation>
    </message>
    <message>
        <source>MMM d, HH:mm</source>
        <comment>date format</comment>
        <translation>d. MMM, HH:mm</translation>
    </message>
    <message>
        <source>Since %1 — running…</source>
        <translation>Seit %1 — läuft …</translation>
    </message>
    <message>
        <source>%1 → %2  (%3h)</source>
        <comment>a time span and its hours</comment>
        <translation>%1 → %2  (%3 h)</translation>
    </message>
    <message>
        <source>target: %1 h/day</source>
        <translation>Ziel: %1 h/Tag</translation>
    </message>
    <message>
        <source>ddd MMM d, HH:mm</source>
        <comment>date format</comment>
        <translation>ddd, d. MMM, HH:mm</translation>
    </message>
    <message>
        <source>How much?</source>
        <translation>Wie viel?</translation>
    </message>
    <message>
        <source>How many %1?</source>
        <translation>Wie viele %1?</translation>
    </message>
    <message>
        <source>Amount to add</source>
        <translation>Hinzuzufügende Menge</translation>
    </message>
    <message>
        <source>Current position (now at %1)</source>
        <translation>Aktueller Stand (jetzt bei %1)</translation>
    </message>
    <message>
        <source>Log reading</source>
        <translation>Messwert erfassen</translation>
    </message>
    <message>
        <source>Log %1</source>
        <comment>log a reading of the unit</comment>
        <translation>%1 erfassen</translation>
    </message>
    <message>
        <source>Enter value</source>
        <translation>Wert eingeben</translation>
    </message>
    <message>
        <source>Last: %1</source>
        <translation>Zuletzt: %1</translation>
    </message>
    <message>
        <source>This will delete %1 and all its sub-goals. This cannot be undone.</source>
        <translation>Dadurch werden %1 und alle Teilziele gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>This will delete %1. This cannot be undone.</source>
        <translation>Dadurch wird %1 gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>target: %1</source>
        <translation>Ziel: %1</translation>
    </message>
    <message>
        <source>Logged 1 time on %1</source>
        <translation>1 Mal bei %1 erfasst</translation>
    </message>
    <message>
        <source>Removed a span of %1</source>
        <translation>Eine Zeitspanne von %1 entfernt</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Running now</source>
        <translation>Läuft gerade</translation>
    </message>
    <message>
        <source>Not tracked yet</source>
        <translation>Noch nicht erfasst</translation>
    </message>
    <message>
        <source>Not logged yet</source>
        <translation>Noch nichts erfasst</translation>
    </message>
    <message>
        <source>Logged today</source>
        <translation>Heute erfasst</translation>
    </message>
    <message>
        <source>Last logged yesterday</source>
        <translation>Zuletzt gestern erfasst</translation>
    </message>
    <message numerus="yes">
        <source>Last logged %n day(s) ago</source>
        <translation>
            <numerusform>Zuletzt vor %n Tag erfasst</numerusform>
            <numerusform>Zuletzt vor %n Tagen erfasst</numerusform>
        </translation>
    </message>
    <message>
        <source>total</source>
        <comment>goal period</comment>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>daily</source>
        <comment>goal period</comment>
        <translation>täglich</translation>
    </message>
    <message>
        <source>weekly</source>
        <comment>goal period</comment>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>monthly</source>
        <comment>goal period</comment>
        <translation>monatlich</translation>
    </message>
    <message>
        <source>yearly</source>
        <comment>goal period</comment>
        <translation>jährlich</translation>
    </message>
    <message>
        <source>h</source>
        <comment>hours</comment>
        <translation>h</translation>
    </message>
    <message>
        <source>Logged %1 on %2</source>
        <translation>%1 bei %2 erfasst</translation>
    </message>
    <message>
        <source>Started a span of %1</source>
        <translation>Zeitspanne von %1 gestartet</translation>
    </message>
    <message>
        <source>Stopped a span of %1</source>
        <translation>Zeitspanne von %1 beendet</translation>
    </message>
    <message>
        <source>Restarted a span of %1</source>
        <translation>Zeitspanne von %1 neu gestartet</translation>
    </message>
    <message>
        <source>Marked %1 done</source>
        <translation>%1 als erledigt markiert</translation>
    </message>
</context>
<context>
    <name>GraphRangeSelector</name>
    <message>
        <source>Chart range</source>
        <translation>Diagrammzeitraum</translation>
    </message>
    <message>
        <source>1M</source>
        <translation>1 M</translation>
    </message>
    <message>
        <source>One month</source>
        <translation>Ein Monat</translation>
    </message>
    <message>
        <source>6M</source>
        <translation>6 M</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Sechs Monate</translation>
    </message>
    <message>
        <source>1Y</source>
        <translation>1 J</translation>
    </message>
    <message>
        <source>One year</source>
        <translation>Ein Jahr</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamter Zeitraum</translation>
    </message>
</context>
<context>
    <name>HomeFilter</name>
    <message>
        <source>Show items of</source>
        <translation>Elemente anzeigen von</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Items</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>No active items for the selected context</source>
        <translation>Keine aktiven Elemente im gewählten Kontext</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Element hinzufügen</translation>
    </message>
</context>
<context>
    <name>ImportSummaryDialog</name>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Import abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>InlineCommentForm</name>
    <message>
        <source>Add a comment</source>
        <translation>Einen Kommentar hinzufügen</translation>
    </message>
    <message>
        <source>Send comment</source>
        <translation>Kommentar senden</translation>
    </message>
</context>
<context>
    <name>InterchangeTexts</name>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not restore %1: %2</source>
        <translation>%1 konnte nicht wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1: %2 is not a valid date</source>
        <translation>%1: %2 ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>%1: %2 %3 is out of range (years %4 to %5)</source>
        <translation>%1: %2 %3 liegt außerhalb des Bereichs (Jahre %4 bis %5)</translation>
    </message>
    <message>
        <source>%1: %2 has no valid time of day</source>
        <translation>%1: %2 hat keine gültige Uhrzeit</translation>
    </message>
    <message>
        <source>%1: reminder (VALARM) dropped: it needs a due date</source>
        <translation>%1: Erinnerung (VALARM) verworfen: Sie braucht ein Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>%1: reminder (VALARM) dropped: it fires after the due day</source>
        <translation>%1: Erinnerung (VALARM) verworfen: Sie käme nach dem Fälligkeitstag</translation>
    </message>
    <message>
        <source>%1: the task has no UID</source>
        <translation>%1: Die Aufgabe hat keine UID</translation>
    </message>
    <message>
        <source>%1: the UID is longer than 1000 characters</source>
        <translation>%1: Die UID ist länger als 1000 Zeichen</translation>
    </message>
    <message>
        <source>%1 (UID %2)</source>
        <translation>%1 (UID %2)</translation>
    </message>
    <message>
        <source>%1: the task has no SUMMARY (title)</source>
        <translation>%1: Die Aufgabe hat kein SUMMARY (Titel)</translation>
    </message>
    <message>
        <source>%1: unknown kind %2, read as a task</source>
        <translation>%1: unbekannte Art %2, als Aufgabe gelesen</translation>
    </message>
    <message>
        <source>%1: reminder dropped: %2</source>
        <translation>%1: Erinnerung verworfen: %2</translation>
    </message>
    <message>
        <source>%1: repeat rule %2 dropped: %3</source>
        <translation>%1: Wiederholungsregel %2 verworfen: %3</translation>
    </message>
    <message>
        <source>%1: %2 is not a JSON object</source>
        <translation>%1: %2 ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>libical could not read it</source>
        <translation>libical konnte sie nicht lesen</translation>
    </message>
    <message>
        <source>repeats by hour, minute, second, year day or week number are not kept</source>
        <translation>Wiederholungen nach Stunde, Minute, Sekunde, Tag des Jahres oder Kalenderwoche werden nicht übernommen</translation>
    </message>
    <message>
        <source>other calendar scales are not kept</source>
        <translation>andere Kalendersysteme werden nicht übernommen</translation>
    </message>
    <message>
        <source>the interval is out of range</source>
        <translation>das Intervall liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>a daily repeat limited to some days is not kept</source>
        <translation>eine tägliche Wiederholung, die auf einige Tage beschränkt ist, wird nicht übernommen</translation>
    </message>
    <message>
        <source>a weekly repeat limited to some months or days of the month is not kept</source>
        <translation>eine wöchentliche Wiederholung, die auf einige Monate oder Tage des Monats beschränkt ist, wird nicht übernommen</translation>
    </message>
    <message>
        <source>a weekly repeat on the n-th weekday is not kept</source>
        <translation>eine wöchentliche Wiederholung am n-ten Wochentag wird nicht übernommen</translation>
    </message>
    <message>
        <source>a monthly repeat limited to some months is not kept</source>
        <translation>eine monatliche Wiederholung, die auf einige Monate beschränkt ist, wird nicht übernommen</translation>
    </message>
    <message>
        <source>only one day of the month, or one n-th weekday, is kept</source>
        <translation>nur ein Tag des Monats oder ein n-ter Wochentag wird übernommen</translation>
    </message>
    <message>
        <source>a yearly repeat is every year</source>
        <translation>eine jährliche Wiederholung gilt für jedes Jahr</translation>
    </message>
    <message>
        <source>only one month of the year is kept</source>
        <translation>nur ein Monat des Jahres wird übernommen</translation>
    </message>
    <message>
        <source>repeats by the hour, minute or second are not kept</source>
        <translation>Wiederholungen nach Stunde, Minute oder Sekunde werden nicht übernommen</translation>
    </message>
    <message>
        <source>%1 line %2: components nested more than %3 deep</source>
        <translation>%1 Zeile %2: Komponenten sind tiefer als %3 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>%1: a second task with the same UID was skipped</source>
        <translation>%1: Eine zweite Aufgabe mit derselben UID wurde übersprungen</translation>
    </message>
    <message>
        <source>%1: a list entry whose list is not in the file was skipped</source>
        <translation>%1: Ein Listeneintrag, dessen Liste nicht in der Datei ist, wurde übersprungen</translation>
    </message>
    <message>
        <source>%1: its parents form a loop; imported at the top level</source>
        <translation>%1: Die übergeordneten Elemente bilden eine Schleife; auf oberster Ebene importiert</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file (it holds binary data)</source>
        <translation>%1 ist keine iCalendar-Datei (sie enthält Binärdaten)</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file (libical found no calendar in it)</source>
        <translation>%1 ist keine iCalendar-Datei (libical fand darin keinen Kalender)</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file (no VCALENDAR)</source>
        <translation>%1 ist keine iCalendar-Datei (kein VCALENDAR)</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 Zeile %2</translation>
    </message>
    <message>
        <source>%1 task %2</source>
        <translation>%1 Aufgabe %2</translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) (VEVENT) skipped: only tasks are imported</source>
        <translation>
            <numerusform>%n Termin (VEVENT) übersprungen: Nur Aufgaben werden importiert</numerusform>
            <numerusform>%n Termine (VEVENT) übersprungen: Nur Aufgaben werden importiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n journal entry(s) (VJOURNAL) skipped: only tasks are imported</source>
        <translation>
            <numerusform>%n Journaleintrag (VJOURNAL) übersprungen: Nur Aufgaben werden importiert</numerusform>
            <numerusform>%n Journaleinträge (VJOURNAL) übersprungen: Nur Aufgaben werden importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 other calendar components skipped</source>
        <translation>%1 andere Kalenderkomponenten übersprungen</translation>
    </message>
    <message>
        <source>%1 is not a Taskwarrior export: line %2: %3</source>
        <translation>%1 ist kein Taskwarrior-Export: Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a Taskwarrior export (no list of tasks)</source>
        <translation>%1 ist kein Taskwarrior-Export (keine Liste von Aufgaben)</translation>
    </message>
    <message>
        <source>%1 record %2</source>
        <translation>%1 Datensatz %2</translation>
    </message>
    <message>
        <source>%1: not a task object</source>
        <translation>%1: kein Aufgabenobjekt</translation>
    </message>
    <message>
        <source>%1: the task has no uuid</source>
        <translation>%1: Die Aufgabe hat keine uuid</translation>
    </message>
    <message>
        <source>%1 (uuid %2)</source>
        <translation>%1 (uuid %2)</translation>
    </message>
    <message>
        <source>%1: the task has no description (title)</source>
        <translation>%1: Die Aufgabe hat keine description (Titel)</translation>
    </message>
    <message>
        <source>%1: dependency kept as no subtask (%2)</source>
        <translation>%1: Abhängigkeit nicht als Unteraufgabe übernommen (%2)</translation>
    </message>
    <message>
        <source>its dependent is in another project</source>
        <translation>die abhängige Aufgabe ist in einem anderen Projekt</translation>
    </message>
    <message>
        <source>several tasks depend on it</source>
        <translation>mehrere Aufgaben hängen von ihr ab</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrence(s) of repeating tasks skipped: each repeating task is imported once</source>
        <translation>
            <numerusform>%n Vorkommen wiederkehrender Aufgaben übersprungen: Jede wiederkehrende Aufgabe wird einmal importiert</numerusform>
            <numerusform>%n Vorkommen wiederkehrender Aufgaben übersprungen: Jede wiederkehrende Aufgabe wird einmal importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is too large to import (%2 MB; at most %3 MB)</source>
        <translation>%1 ist zu groß für den Import (%2 MB; höchstens %3 MB)</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is too large to import (at most %2 MB)</source>
        <translation>%1 ist zu groß für den Import (höchstens %2 MB)</translation>
    </message>
    <message>
        <source>%1 is neither an iCalendar file (.ics) nor a Taskwarrior export (JSON)</source>
        <translation>%1 ist weder eine iCalendar-Datei (.ics) noch ein Taskwarrior-Export (JSON)</translation>
    </message>
    <message>
        <source>No space has the code %1</source>
        <translation>Kein Bereich hat den Code %1</translation>
    </message>
    <message>
        <source>No free space code for %1</source>
        <translation>Kein freier Bereichscode für %1</translation>
    </message>
    <message>
        <source>No space with id %1</source>
        <translation>Kein Bereich mit der ID %1</translation>
    </message>
    <message>
        <source>The space %1 has no source</source>
        <translation>Der Bereich %1 hat keine Quelle</translation>
    </message>
    <message>
        <source>%1: its parent %2 is not here; imported at the top level</source>
        <translation>%1: Das übergeordnete Element %2 fehlt; auf oberster Ebene importiert</translation>
    </message>
    <message>
        <source>%1: skipped: the item it matches is a %2</source>
        <translation>%1: übersprungen: Das passende Element ist ein(e) %2</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s)</source>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n list(s)</source>
        <translation>
            <numerusform>%n Liste</numerusform>
            <numerusform>%n Listen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 (and %3) into %4</source>
        <comment>tasks, lists, goals, space</comment>
        <translation>%1 und %2 (und %3) in %4</translation>
    </message>
    <message numerus="yes">
        <source>%n goal(s)</source>
        <translation>
            <numerusform>%n Ziel</numerusform>
            <numerusform>%n Ziele</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 into %3</source>
        <comment>tasks, lists, space</comment>
        <translation>%1 und %2 in %3</translation>
    </message>
    <message>
        <source> (new space %1)</source>
        <translation> (neuer Bereich %1)</translation>
    </message>
    <message numerus="yes">
        <source>; %n of them update items imported before</source>
        <translation>
            <numerusform>; davon aktualisiert %n ein früher importiertes Element</numerusform>
            <numerusform>; davon aktualisieren %n früher importierte Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Übersprungen:</translation>
    </message>
    <message>
        <source>Not imported (no place for them): %1</source>
        <translation>Nicht importiert (kein Platz dafür): %1</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;</source>
        <translation>unbekannte Art „%1“</translation>
    </message>
</context>
<context>
    <name>IntervalGoalFormScreen</name>
    <message>
        <source>e.g. Stop eating</source>
        <translation>z. B. Essen beenden</translation>
    </message>
    <message>
        <source>Reminds you to start. While a span is running and a daily target is set, you also get a reminder to stop.</source>
        <translation>Erinnert Sie an den Start. Während eine Zeitspanne läuft und ein Tagesziel gesetzt ist, werden Sie auch an das Beenden erinnert.</translation>
    </message>
    <message>
        <source>Target hours per day (optional)</source>
        <translation>Zielstunden pro Tag (optional)</translation>
    </message>
    <message>
        <source>e.g. 8 = sleep 8 hours a day</source>
        <translation>z. B. 8 = 8 Stunden am Tag schlafen</translation>
    </message>
    <message>
        <source>Target days per week (optional)</source>
        <translation>Zieltage pro Woche (optional)</translation>
    </message>
    <message>
        <source>e.g. 3 = a fast on 3 days a week</source>
        <translation>z. B. 3 = an 3 Tagen pro Woche fasten</translation>
    </message>
</context>
<context>
    <name>IntervalTimeGraph</name>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
</context>
<context>
    <name>ItemCard</name>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Actions for %1</source>
        <translation>Aktionen für %1</translation>
    </message>
</context>
<context>
    <name>ItemListActions</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Actions for %1</source>
        <translation>Aktionen für %1</translation>
    </message>
</context>
<context>
    <name>ItemListEntries</name>
    <message>
        <source>No items yet</source>
        <translation>Noch keine Einträge</translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ %1 weitere</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>%1 weitere anzeigen</translation>
    </message>
    <message>
        <source>Show %1 more checked items</source>
        <translation>%1 weitere abgehakte Einträge anzeigen</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Add item to %1</source>
        <translation>Eintrag zu %1 hinzufügen</translation>
    </message>
</context>
<context>
    <name>ItemListFormScreen</name>
    <message>
        <source>Title *</source>
        <translation>Titel *</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>e.g. It&apos;s shopping o&apos;clock</source>
        <translation>z. B. Zeit zum Einkaufen</translation>
    </message>
</context>
<context>
    <name>ItemTexts</name>
    <message>
        <source>MMM d, HH:mm</source>
        <comment>date format</comment>
        <translation>d. MMM, HH:mm</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <comment>date format</comment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message numerus="yes">
        <source>%n time(s)</source>
        <translation>
            <numerusform>%n Mal</numerusform>
            <numerusform>%n Mal</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted a comment</source>
        <translation>Kommentar gelöscht</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Stuff to do</source>
        <translation>Etwas zu erledigen</translation>
    </message>
    <message>
        <source>Item list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Stuff to do together — shopping list, checklist</source>
        <translation>Dinge, die zusammengehören — Einkaufsliste, Checkliste</translation>
    </message>
    <message>
        <source>Basic goal</source>
        <translation>Einfaches Ziel</translation>
    </message>
    <message>
        <source>Log an occurrence — brushed teeth, had a chocolate</source>
        <translation>Ein Vorkommen erfassen — Zähne geputzt, Schokolade gegessen</translation>
    </message>
    <message>
        <source>Do some of it</source>
        <translation>Etwas davon schaffen</translation>
    </message>
    <message>
        <source>Log an amount each time — ran 2km</source>
        <translation>Jedes Mal eine Menge erfassen — 2 km gelaufen</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>Dranbleiben</translation>
    </message>
    <message>
        <source>Log the current reading — odometer, page number</source>
        <translation>Den aktuellen Stand erfassen — Kilometerstand, Seitenzahl</translation>
    </message>
    <message>
        <source>To the end, again</source>
        <translation>Bis zum Ende, immer wieder</translation>
    </message>
    <message>
        <source>A shared target across several &quot;keep going&quot; sub-goals</source>
        <translation>Ein gemeinsames Ziel über mehrere „Dranbleiben“-Teilziele</translation>
    </message>
    <message>
        <source>Let&apos;s get there</source>
        <translation>Da wollen wir hin</translation>
    </message>
    <message>
        <source>Track a value against one ongoing target — weight</source>
        <translation>Einen Wert an einem dauerhaften Ziel messen — Gewicht</translation>
    </message>
    <message>
        <source>It takes time</source>
        <translation>Das braucht Zeit</translation>
    </message>
    <message>
        <source>Log a start/end span — sleep, a fast</source>
        <translation>Eine Zeitspanne von Start bis Ende erfassen — Schlaf, Fasten</translation>
    </message>
    <message>
        <source>Delete task?</source>
        <translation>Aufgabe löschen?</translation>
    </message>
    <message>
        <source>Delete list?</source>
        <translation>Liste löschen?</translation>
    </message>
    <message>
        <source>Delete goal?</source>
        <translation>Ziel löschen?</translation>
    </message>
    <message>
        <source>This will delete %1. This cannot be undone.</source>
        <translation>Dadurch wird %1 gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message numerus="yes">
        <source>This will delete %1 and its %n subtask(s). This cannot be undone.</source>
        <translation>
            <numerusform>Dadurch werden %1 und seine %n Unteraufgabe gelöscht. Dies kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>Dadurch werden %1 und seine %n Unteraufgaben gelöscht. Dies kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>This will delete %1 and all its sub-goals. This cannot be undone.</source>
        <translation>Dadurch werden %1 und alle Teilziele gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Removed the flag of %1</source>
        <translation>Markierung von %1 entfernt</translation>
    </message>
    <message>
        <source>Flagged %1</source>
        <translation>%1 markiert</translation>
    </message>
    <message>
        <source>Edit List</source>
        <translation>Liste bearbeiten</translation>
    </message>
    <message>
        <source>Create List</source>
        <translation>Liste erstellen</translation>
    </message>
    <message>
        <source>Title is required</source>
        <translation>Ein Titel ist erforderlich</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>On Fire</source>
        <translation>Brennt</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Heiß</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Fahne</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Kalt</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Fallen gelassen</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot;</source>
        <translation>„%1“ gelöscht</translation>
    </message>
</context>
<context>
    <name>ListEntryRow</name>
    <message>
        <source>Delete removes it</source>
        <translation>Entf entfernt ihn</translation>
    </message>
</context>
<context>
    <name>NoSpacesContent</name>
    <message>
        <source>No spaces yet</source>
        <translation>Noch keine Bereiche</translation>
    </message>
    <message>
        <source>Spaces organize your tasks and goals into the different parts of your life or your projects, like work, health, or a side project. Use &quot;Add Space&quot; in the sidebar to create your first one.</source>
        <translation>Bereiche ordnen Ihre Aufgaben und Ziele nach den verschiedenen Teilen Ihres Lebens oder Ihren Projekten, etwa Arbeit, Gesundheit oder ein Nebenprojekt. Legen Sie mit „Bereich hinzufügen“ in der Seitenleiste Ihren ersten an.</translation>
    </message>
</context>
<context>
    <name>PathDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1: path</source>
        <translation>%1: Pfad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PositionGoalFormScreen</name>
    <message>
        <source>Starting position (optional)</source>
        <translation>Anfangsstand (optional)</translation>
    </message>
    <message>
        <source>e.g. current odometer reading</source>
        <translation>z. B. aktueller Kilometerstand</translation>
    </message>
    <message>
        <source>Target movement per period (optional)</source>
        <translation>Zielfortschritt pro Zeitraum (optional)</translation>
    </message>
    <message>
        <source>e.g. 50 = move 50km this period</source>
        <translation>z. B. 50 = in diesem Zeitraum 50 km vorankommen</translation>
    </message>
    <message>
        <source>Unit (optional)</source>
        <translation>Einheit (optional)</translation>
    </message>
    <message>
        <source>e.g. km</source>
        <translation>z. B. km</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The server&apos;s answer at %1 is not calendar data (%2)</source>
        <translation>Die Antwort des Servers unter %1 sind keine Kalenderdaten (%2)</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>eine Webseite</translation>
    </message>
    <message>
        <source>no WebDAV multistatus</source>
        <translation>kein WebDAV-Multistatus</translation>
    </message>
    <message>
        <source>The server&apos;s answer at %1 is malformed XML: %2</source>
        <translation>Die Antwort des Servers unter %1 ist fehlerhaftes XML: %2</translation>
    </message>
    <message>
        <source>400 Bad Request</source>
        <translation>400 Ungültige Anfrage</translation>
    </message>
    <message>
        <source>401 Unauthorized (wrong user name or password)</source>
        <translation>401 Nicht autorisiert (falscher Benutzername oder falsches Passwort)</translation>
    </message>
    <message>
        <source>403 Forbidden</source>
        <translation>403 Verboten</translation>
    </message>
    <message>
        <source>404 Not Found</source>
        <translation>404 Nicht gefunden</translation>
    </message>
    <message>
        <source>405 Method Not Allowed</source>
        <translation>405 Methode nicht erlaubt</translation>
    </message>
    <message>
        <source>409 Conflict</source>
        <translation>409 Konflikt</translation>
    </message>
    <message>
        <source>412 Precondition Failed (changed meanwhile)</source>
        <translation>412 Vorbedingung fehlgeschlagen (inzwischen geändert)</translation>
    </message>
    <message>
        <source>413 Content Too Large</source>
        <translation>413 Inhalt zu groß</translation>
    </message>
    <message>
        <source>500 Internal Server Error</source>
        <translation>500 Interner Serverfehler</translation>
    </message>
    <message>
        <source>502 Bad Gateway</source>
        <translation>502 Ungültiges Gateway</translation>
    </message>
    <message>
        <source>503 Service Unavailable</source>
        <translation>503 Dienst nicht verfügbar</translation>
    </message>
    <message>
        <source>507 Insufficient Storage (the server&apos;s storage is full)</source>
        <translation>507 Unzureichender Speicher (der Speicher des Servers ist voll)</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>%1 %2: the server answered with a web page, not calendar data</source>
        <translation>%1 %2: Der Server antwortete mit einer Webseite statt mit Kalenderdaten</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
</context>
<context>
    <name>QuickFind</name>
    <message>
        <source>Find in every space</source>
        <translation>In allen Bereichen finden</translation>
    </message>
    <message>
        <source>Close find</source>
        <translation>Suche schließen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
</context>
<context>
    <name>RecurrenceDialog</name>
    <message>
        <source>Recurrence</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Every %1</source>
        <translation>Alle %1</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>Tag des Monats</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Which week</source>
        <translation>Welche Woche</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>button: apply the recurrence</comment>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>ReminderDialog</name>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Around due date</source>
        <translation>Um das Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Fewer days before</source>
        <translation>Weniger Tage vorher</translation>
    </message>
    <message>
        <source>More days before</source>
        <translation>Mehr Tage vorher</translation>
    </message>
    <message>
        <source>Repeats daily until 7 days after the due date, or until the task is done.</source>
        <translation>Wiederholt sich täglich bis 7 Tage nach dem Fälligkeitsdatum oder bis die Aufgabe erledigt ist.</translation>
    </message>
    <message>
        <source>Notification title (optional)</source>
        <translation>Titel der Benachrichtigung (optional)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button: close the dialog with the reminder</comment>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ReminderField</name>
    <message>
        <source>Add reminder</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Edit reminder</source>
        <translation>Erinnerung bearbeiten</translation>
    </message>
    <message>
        <source>Remove reminder</source>
        <translation>Erinnerung entfernen</translation>
    </message>
    <message>
        <source>On this platform reminders only show while the app is running.</source>
        <translation>Auf dieser Plattform erscheinen Erinnerungen nur, während die App läuft.</translation>
    </message>
</context>
<context>
    <name>ReminderTexts</name>
    <message>
        <source>Open</source>
        <comment>notification action</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Mark done</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Log</source>
        <comment>notification action: log an occurrence</comment>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Heute fällig</translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>Morgen fällig</translation>
    </message>
    <message numerus="yes">
        <source>Due in %n day(s)</source>
        <translation>
            <numerusform>In %n Tag fällig</numerusform>
            <numerusform>In %n Tagen fällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Overdue by %n day(s)</source>
        <translation>
            <numerusform>Seit %n Tag überfällig</numerusform>
            <numerusform>Seit %n Tagen überfällig</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop: %1</source>
        <translation>Stoppen: %1</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>Woche(n)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>Last</source>
        <comment>the last weekday of a month</comment>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Defaults to the item title</source>
        <translation>Standardmäßig der Titel des Elements</translation>
    </message>
    <message>
        <source>At %1</source>
        <comment>time of day</comment>
        <translation>Um %1</translation>
    </message>
    <message>
        <source>Starting on the due date</source>
        <translation>Ab dem Fälligkeitsdatum</translation>
    </message>
    <message numerus="yes">
        <source>Starting %n day(s) before</source>
        <translation>
            <numerusform>Ab %n Tag vorher</numerusform>
            <numerusform>Ab %n Tagen vorher</numerusform>
        </translation>
    </message>
    <message>
        <source>last</source>
        <comment>the last weekday of a month</comment>
        <translation>letzter</translation>
    </message>
    <message>
        <source>last day</source>
        <translation>letzter Tag</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>ordinal and weekday: 1st Mon</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Daily at %1</source>
        <translation>Täglich um %1</translation>
    </message>
    <message>
        <source>Every day at %1</source>
        <translation>Jeden Tag um %1</translation>
    </message>
    <message>
        <source>Weekly on %1 at %2</source>
        <translation>Wöchentlich am %1 um %2</translation>
    </message>
    <message>
        <source>Daily from the due date until 7 days after, at %1</source>
        <translation>Täglich vom Fälligkeitsdatum bis 7 Tage danach, um %1</translation>
    </message>
    <message numerus="yes">
        <source>Daily from %n day(s) before the due date until 7 days after, at %1</source>
        <translation>
            <numerusform>Täglich ab %n Tag vor dem Fälligkeitsdatum bis 7 Tage danach, um %1</numerusform>
            <numerusform>Täglich ab %n Tagen vor dem Fälligkeitsdatum bis 7 Tage danach, um %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message numerus="yes">
        <source>Every %n day(s)</source>
        <translation>
            <numerusform>Jeden Tag</numerusform>
            <numerusform>Alle %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Jede Woche</translation>
    </message>
    <message numerus="yes">
        <source>Every %n week(s)</source>
        <translation>
            <numerusform>Jede Woche</numerusform>
            <numerusform>Alle %n Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>Weekly on %1</source>
        <translation>Wöchentlich am %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n week(s) on %1</source>
        <translation>
            <numerusform>Jede Woche am %1</numerusform>
            <numerusform>Alle %n Wochen am %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Monthly on %1</source>
        <translation>Monatlich am %1</translation>
    </message>
    <message numerus="yes">
        <source>Every %n month(s) on %1</source>
        <translation>
            <numerusform>Jeden Monat am %1</numerusform>
            <numerusform>Alle %n Monate am %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Yearly in %1 on %2</source>
        <translation>Jährlich im %1 am %2</translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>Code</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>List entry</source>
        <translation>Listeneintrag</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>%1 %2 in %3</source>
        <comment>kind, title, space</comment>
        <translation>%1 %2 in %3</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Item list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>No results for &quot;%1&quot;</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
</context>
<context>
    <name>ShellTexts</name>
    <message>
        <source>Can&apos;t undo: %1</source>
        <translation>Rückgängig nicht möglich: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it conflicts with what is stored</source>
        <translation>es widerspricht den gespeicherten Daten</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>der Datenträger konnte nicht beschrieben werden</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>die Datei wird gerade verwendet</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>ein unbekannter Fehler</translation>
    </message>
    <message>
        <source>Couldn&apos;t save: %1</source>
        <translation>Speichern nicht möglich: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the data file: %1</source>
        <translation>Die Datendatei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>Add an item</source>
        <translation>Ein Element hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Next or previous control</source>
        <translation>Nächstes oder vorheriges Bedienelement</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Pfeil hoch, Pfeil runter</translation>
    </message>
    <message>
        <source>Previous or next row or card</source>
        <translation>Vorherige oder nächste Zeile oder Karte</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Eingabetaste, Leertaste</translation>
    </message>
    <message>
        <source>Open or choose</source>
        <translation>Öffnen oder auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Delete the focused list entry</source>
        <translation>Den ausgewählten Listeneintrag löschen</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menütaste, Umschalt+F10</translation>
    </message>
    <message>
        <source>Open the task&apos;s status menu</source>
        <translation>Das Statusmenü der Aufgabe öffnen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close or go back</source>
        <translation>Schließen oder zurückgehen</translation>
    </message>
    <message>
        <source>F1, Ctrl+?</source>
        <translation>F1, Strg+?</translation>
    </message>
    <message>
        <source>Show these shortcuts</source>
        <translation>Diese Tastenkürzel anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Move between the sidebar, the content and Undo</source>
        <translation>Zwischen Seitenleiste, Inhalt und „Rückgängig“ wechseln</translation>
    </message>
</context>
<context>
    <name>SidebarSection</name>
    <message>
        <source>Expanded</source>
        <translation>Ausgeklappt</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Eingeklappt</translation>
    </message>
</context>
<context>
    <name>SpaceFormScreen</name>
    <message>
        <source>Name *</source>
        <translation>Name *</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Code *</source>
        <translation>Kürzel *</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation>Symbol %1</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Subtasks</source>
        <translation>Unteraufgaben</translation>
    </message>
    <message>
        <source>Max task depth</source>
        <translation>Maximale Aufgabentiefe</translation>
    </message>
    <message>
        <source>Item lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>Delete space</source>
        <translation>Bereich löschen</translation>
    </message>
    <message>
        <source>Delete space %1</source>
        <translation>Bereich %1 löschen</translation>
    </message>
    <message>
        <source>Delete space?</source>
        <translation>Bereich löschen?</translation>
    </message>
    <message>
        <source>This will delete the space and all its data. This cannot be undone.</source>
        <translation>Dadurch werden der Bereich und alle seine Daten gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>SpaceIcon</name>
    <message>
        <source>Space %1</source>
        <translation>Bereich %1</translation>
    </message>
</context>
<context>
    <name>SpaceItemActions</name>
    <message>
        <source>Mark done</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Delete checked items</source>
        <translation>Abgehakte Einträge löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Item actions</source>
        <translation>Elementaktionen</translation>
    </message>
    <message>
        <source>Delete checked items?</source>
        <translation>Abgehakte Einträge löschen?</translation>
    </message>
    <message>
        <source>Checked items will be removed from this list, and deleted entirely if not on any other list.</source>
        <translation>Abgehakte Einträge werden aus dieser Liste entfernt und ganz gelöscht, wenn sie auf keiner anderen Liste stehen.</translation>
    </message>
</context>
<context>
    <name>SpaceItemCard</name>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
</context>
<context>
    <name>SpaceItemList</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>Hier ist noch nichts.</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>SpaceItemScreen</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>SpaceRow</name>
    <message>
        <source>Space</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Space menu</source>
        <translation>Bereichsmenü</translation>
    </message>
    <message>
        <source>Menu for space %1</source>
        <translation>Menü für Bereich %1</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Element hinzufügen</translation>
    </message>
    <message>
        <source>Add item to %1</source>
        <translation>Element zu %1 hinzufügen</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Bereich bearbeiten</translation>
    </message>
    <message>
        <source>Edit space %1</source>
        <translation>Bereich %1 bearbeiten</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Export space %1 as iCalendar</source>
        <translation>Bereich %1 als iCalendar exportieren</translation>
    </message>
</context>
<context>
    <name>SpaceScreen</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Items of %1</source>
        <translation>Elemente von %1</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Element hinzufügen</translation>
    </message>
</context>
<context>
    <name>SpaceTexts</name>
    <message>
        <source>All of Me</source>
        <translation>Alles von mir</translation>
    </message>
    <message>
        <source>unknown context</source>
        <translation>unbekannter Kontext</translation>
    </message>
    <message>
        <source>unknown space</source>
        <translation>unbekannter Bereich</translation>
    </message>
    <message>
        <source>New Context</source>
        <translation>Neuer Kontext</translation>
    </message>
    <message>
        <source>Edit Context</source>
        <translation>Kontext bearbeiten</translation>
    </message>
    <message>
        <source>Name is required</source>
        <translation>Ein Name ist erforderlich</translation>
    </message>
    <message numerus="yes">
        <source>%n space(s)</source>
        <translation>
            <numerusform>%n Bereich</numerusform>
            <numerusform>%n Bereiche</numerusform>
        </translation>
    </message>
    <message>
        <source>Red</source>
        <comment>colour</comment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Pink</source>
        <comment>colour</comment>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>colour</comment>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <comment>colour</comment>
        <translation>Dunkellila</translation>
    </message>
    <message>
        <source>Indigo</source>
        <comment>colour</comment>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>colour</comment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <comment>colour</comment>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <comment>colour</comment>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>colour</comment>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>colour</comment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Light Green</source>
        <comment>colour</comment>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Amber</source>
        <comment>colour</comment>
        <translation>Bernstein</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>colour</comment>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Deep Orange</source>
        <comment>colour</comment>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>Brown</source>
        <comment>colour</comment>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Blue Grey</source>
        <comment>colour</comment>
        <translation>Blaugrau</translation>
    </message>
    <message>
        <source>All of me</source>
        <translation>Alles von mir</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Kontexte</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Edit Space</source>
        <translation>Bereich bearbeiten</translation>
    </message>
    <message>
        <source>New Space</source>
        <translation>Neuer Bereich</translation>
    </message>
    <message>
        <source>Locked — this space already has items</source>
        <translation>Gesperrt — dieser Bereich enthält bereits Elemente</translation>
    </message>
    <message>
        <source>3-5 letters, like a Jira project key</source>
        <translation>3–5 Buchstaben, wie ein Jira-Projektschlüssel</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n level(s)</source>
        <translation>
            <numerusform>Bis zu %n Ebene</numerusform>
            <numerusform>Bis zu %n Ebenen</numerusform>
        </translation>
    </message>
    <message>
        <source>Code must be 3-5 letters</source>
        <translation>Das Kürzel muss 3–5 Buchstaben lang sein</translation>
    </message>
    <message>
        <source>Letters and digits only</source>
        <translation>Nur Buchstaben und Ziffern</translation>
    </message>
    <message>
        <source>Code &quot;%1&quot; is already in use</source>
        <translation>Der Code „%1“ wird bereits verwendet</translation>
    </message>
</context>
<context>
    <name>SpanTimeDialog</name>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Space changes it, Enter logs it</source>
        <translation>Leertaste ändert sie, Eingabetaste erfasst sie</translation>
    </message>
</context>
<context>
    <name>StatusTargetBlock</name>
    <message>
        <source>Status %1</source>
        <translation>Status %1</translation>
    </message>
</context>
<context>
    <name>SubGoalCreateDialog</name>
    <message>
        <source>Edit sub-goal</source>
        <translation>Teilziel bearbeiten</translation>
    </message>
    <message>
        <source>New sub-goal</source>
        <translation>Neues Teilziel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Target — finish at (optional)</source>
        <translation>Ziel — endet bei (optional)</translation>
    </message>
    <message>
        <source>e.g. 321 = finish at page 321</source>
        <translation>z. B. 321 = endet auf Seite 321</translation>
    </message>
    <message>
        <source>Starting point (optional)</source>
        <translation>Startpunkt (optional)</translation>
    </message>
    <message>
        <source>e.g. already on page 40</source>
        <translation>z. B. schon auf Seite 40</translation>
    </message>
</context>
<context>
    <name>SubtaskRow</name>
    <message>
        <source>Open subtask %1</source>
        <translation>Unteraufgabe %1 öffnen</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Password: </source>
        <translation>Passwort: </translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Synchronisierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Synced: %1</source>
        <translation>Synchronisiert: %1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <translation>Synchronisierung unvollständig: %1</translation>
    </message>
    <message>
        <source>Two-way sync of the linked spaces with a CalDAV server.</source>
        <translation>Synchronisiert die verknüpften Bereiche in beide Richtungen mit einem CalDAV-Server.</translation>
    </message>
    <message>
        <source>Connect to the CalDAV server at URL.</source>
        <translation>Mit dem CalDAV-Server unter URL verbinden.</translation>
    </message>
    <message>
        <source>The user name (with --setup).</source>
        <translation>Der Benutzername (mit --setup).</translation>
    </message>
    <message>
        <source>A command that prints the password (with --setup); without it the password is asked for and kept in the desktop&apos;s secret store.</source>
        <translation>Ein Befehl, der das Passwort ausgibt (mit --setup); ohne ihn wird das Passwort abgefragt und im Schlüsselbund des Desktops gespeichert.</translation>
    </message>
    <message>
        <source>Allow plain http to another machine (with --setup).</source>
        <translation>Unverschlüsseltes http zu einem anderen Rechner erlauben (mit --setup).</translation>
    </message>
    <message>
        <source>Link the space with this code to a calendar.</source>
        <translation>Den Bereich mit diesem Kürzel mit einem Kalender verknüpfen.</translation>
    </message>
    <message>
        <source>The calendar to link to (with --link); without it a new one is made.</source>
        <translation>Der zu verknüpfende Kalender (mit --link); ohne ihn wird ein neuer angelegt.</translation>
    </message>
    <message>
        <source>Keep the space with this code local again.</source>
        <translation>Den Bereich mit diesem Kürzel wieder nur lokal behalten.</translation>
    </message>
    <message>
        <source>Unexpected arguments: %1</source>
        <translation>Unerwartete Argumente: %1</translation>
    </message>
    <message>
        <source>--setup needs --user NAME</source>
        <translation>--setup braucht --user NAME</translation>
    </message>
    <message>
        <source>The secret store holds no password for %1; run `orvanti sync --setup` again</source>
        <translation>Der Schlüsselbund enthält kein Passwort für %1; führen Sie `orvanti sync --setup` erneut aus</translation>
    </message>
    <message>
        <source>Sync failed: %1; without a secret store, give the password through --password-command</source>
        <translation>Synchronisierung fehlgeschlagen: %1; ohne Schlüsselbund geben Sie das Passwort über --password-command an</translation>
    </message>
    <message>
        <source>Connected as %1; calendars for tasks at %2:</source>
        <translation>Verbunden als %1; Kalender für Aufgaben unter %2:</translation>
    </message>
    <message>
        <source>no server yet; run `orvanti sync --setup URL --user NAME` first</source>
        <translation>noch kein Server; führen Sie zuerst `orvanti sync --setup URL --user NAME` aus</translation>
    </message>
    <message>
        <source>No space has the code %1</source>
        <translation>Kein Bereich hat das Kürzel %1</translation>
    </message>
    <message>
        <source>%1 is linked to %2</source>
        <translation>%1 ist mit %2 verknüpft</translation>
    </message>
    <message>
        <source>%1 stays on this machine now</source>
        <translation>%1 bleibt jetzt auf diesem Rechner</translation>
    </message>
    <message>
        <source>there is no data file at %1</source>
        <translation>unter %1 gibt es keine Datendatei</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>no server yet; set one up on the Sync page</source>
        <translation>noch kein Server; richten Sie einen auf der Seite „Synchronisierung“ ein</translation>
    </message>
    <message>
        <source>the password is needed</source>
        <translation>das Passwort wird benötigt</translation>
    </message>
    <message>
        <source>Synced: %1</source>
        <translation>Synchronisiert: %1</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Synchronisierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>No space is synced</source>
        <translation>Kein Bereich wird synchronisiert</translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Noch nicht synchronisiert</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <comment>time of the last sync today</comment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>MMM d, HH:mm</source>
        <comment>date of the last sync</comment>
        <translation>d. MMM, HH:mm</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisiert %1</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Wird synchronisiert…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>%1 did not accept the user name or password</source>
        <translation>%1 hat den Benutzernamen oder das Passwort nicht akzeptiert</translation>
    </message>
    <message>
        <source>%1 does not look like a CalDAV server (no current-user-principal)</source>
        <translation>%1 scheint kein CalDAV-Server zu sein (kein current-user-principal)</translation>
    </message>
    <message>
        <source>%1 names no calendar-home-set</source>
        <translation>%1 nennt kein calendar-home-set</translation>
    </message>
    <message>
        <source>GET %1: %2</source>
        <translation>GET %1: %2</translation>
    </message>
    <message>
        <source>%1 no longer holds a task</source>
        <translation>%1 enthält keine Aufgabe mehr</translation>
    </message>
    <message>
        <source>PUT %1: %2</source>
        <translation>PUT %1: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; was not accepted: %3</source>
        <translation>%1 „%2“ wurde nicht angenommen: %3</translation>
    </message>
    <message>
        <source>%1 was changed on another device after it was deleted here; kept</source>
        <translation>%1 wurde auf einem anderen Gerät geändert, nachdem es hier gelöscht wurde; behalten</translation>
    </message>
    <message>
        <source>DELETE %1: %2</source>
        <translation>DELETE %1: %2</translation>
    </message>
    <message>
        <source>Deleted on one device while it was changed on another; kept with the change</source>
        <translation>Auf einem Gerät gelöscht, während es auf einem anderen geändert wurde; mit der Änderung behalten</translation>
    </message>
    <message>
        <source>%1 received, %2 sent, %3 deleted here, %4 deleted on the server, %5 conflicts</source>
        <translation>%1 empfangen, %2 gesendet, %3 hier gelöscht, %4 auf dem Server gelöscht, %5 Konflikte</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
</context>
<context>
    <name>SyncMerge</name>
    <message>
        <source>repeat</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>repeat end</source>
        <translation>Ende der Wiederholung</translation>
    </message>
    <message>
        <source>reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>due date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>parent</source>
        <translation>übergeordneter Eintrag</translation>
    </message>
    <message>
        <source>labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>abgehakt</translation>
    </message>
    <message>
        <source>place in the list</source>
        <translation>Position in der Liste</translation>
    </message>
    <message>
        <source>Changed on another device: %1 was %2</source>
        <translation>Auf einem anderen Gerät geändert: %1 war %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
</context>
<context>
    <name>SyncPasswordDialog</name>
    <message>
        <source>Sync password</source>
        <translation>Passwort für die Synchronisierung</translation>
    </message>
    <message>
        <source>There is no secret store on this desktop, so the password is asked for once each time Orvanti starts and kept only until it closes.</source>
        <translation>Auf diesem Desktop gibt es keinen Schlüsselbund. Das Passwort wird deshalb bei jedem Start von Orvanti einmal abgefragt und nur bis zum Beenden behalten.</translation>
    </message>
    <message>
        <source>The server needs the password of the sync account. It is kept only until Orvanti closes.</source>
        <translation>Der Server braucht das Passwort des Synchronisierungskontos. Es wird nur behalten, bis Orvanti beendet wird.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
</context>
<context>
    <name>SyncSecrets</name>
    <message>
        <source>No secret store is available to keep the password (%1)</source>
        <translation>Kein Schlüsselbund verfügbar, um das Passwort zu speichern (%1)</translation>
    </message>
    <message>
        <source>The password command did not finish</source>
        <translation>Der Passwortbefehl wurde nicht beendet</translation>
    </message>
    <message>
        <source>The password command failed with exit code %1</source>
        <translation>Der Passwortbefehl ist mit Exit-Code %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>The password command printed nothing</source>
        <translation>Der Passwortbefehl hat nichts ausgegeben</translation>
    </message>
</context>
<context>
    <name>SyncSettingsScreen</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Tasks and lists of the spaces you link sync with a CalDAV server (Nextcloud, Radicale, Xandikos, your mail provider&apos;s calendar), so your other devices see them too. Goals and their trackers stay on this machine.</source>
        <translation>Aufgaben und Listen der verknüpften Bereiche werden mit einem CalDAV-Server synchronisiert (Nextcloud, Radicale, Xandikos, der Kalender Ihres E-Mail-Anbieters), damit Ihre anderen Geräte sie ebenfalls sehen. Ziele und ihre Tracker bleiben auf diesem Rechner.</translation>
    </message>
    <message>
        <source>Server, e.g. https://cloud.example.org/remote.php/dav</source>
        <translation>Server, z. B. https://cloud.example.org/remote.php/dav</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password (kept in the secret store)</source>
        <translation>Passwort (im Schlüsselbund gespeichert)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Connect again</source>
        <translation>Erneut verbinden</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connect to the server and find its calendars</source>
        <translation>Mit dem Server verbinden und seine Kalender suchen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>This desktop has no secret store: the password is not saved, and Orvanti asks for it once each time it starts.</source>
        <translation>Dieser Desktop hat keinen Schlüsselbund: Das Passwort wird nicht gespeichert, und Orvanti fragt bei jedem Start einmal danach.</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Choose the calendar each space syncs with. A space not linked stays on this machine.</source>
        <translation>Wählen Sie den Kalender, mit dem jeder Bereich synchronisiert wird. Ein nicht verknüpfter Bereich bleibt auf diesem Rechner.</translation>
    </message>
    <message>
        <source>Calendar for %1</source>
        <translation>Kalender für %1</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Find calendars again</source>
        <translation>Kalender erneut suchen</translation>
    </message>
    <message>
        <source>Sync status: %1</source>
        <translation>Synchronisierungsstatus: %1</translation>
    </message>
    <message>
        <source>Send the password unencrypted?</source>
        <translation>Passwort unverschlüsselt senden?</translation>
    </message>
    <message>
        <source>%1 is reached over plain http: your password and your tasks travel unencrypted and anyone on the network can read them. Use https unless this is a network you trust.</source>
        <translation>%1 wird über unverschlüsseltes http erreicht: Ihr Passwort und Ihre Aufgaben werden unverschlüsselt übertragen, und jeder im Netzwerk kann sie lesen. Verwenden Sie https, außer in einem Netzwerk, dem Sie vertrauen.</translation>
    </message>
    <message>
        <source>Connect anyway</source>
        <translation>Trotzdem verbinden</translation>
    </message>
</context>
<context>
    <name>SyncSettingsViewModel</name>
    <message>
        <source>Fill in the server, the user name and the password</source>
        <translation>Geben Sie den Server, den Benutzernamen und das Passwort ein</translation>
    </message>
    <message>
        <source>Could not read the sync settings: %1</source>
        <translation>Die Synchronisierungseinstellungen konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Stays on this machine</source>
        <translation>Bleibt auf diesem Rechner</translation>
    </message>
    <message>
        <source>New calendar “%1”</source>
        <translation>Neuer Kalender „%1“</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbindung mit %1 wird hergestellt…</translation>
    </message>
    <message numerus="yes">
        <source>Connected as %1: %n calendar(s) for tasks</source>
        <translation>
            <numerusform>Verbunden als %1: %n Kalender für Aufgaben</numerusform>
            <numerusform>Verbunden als %1: %n Kalender für Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not connect: %1</source>
        <translation>Verbindung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The password is needed to list the calendars</source>
        <translation>Das Passwort wird benötigt, um die Kalender aufzulisten</translation>
    </message>
    <message>
        <source>Could not list the calendars: %1</source>
        <translation>Die Kalender konnten nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <source>%1 stays on this machine now</source>
        <translation>%1 bleibt jetzt auf diesem Rechner</translation>
    </message>
    <message>
        <source>The password is needed to make a calendar</source>
        <translation>Das Passwort wird benötigt, um einen Kalender anzulegen</translation>
    </message>
    <message>
        <source>%1 is linked; it syncs now</source>
        <translation>%1 ist verknüpft und wird jetzt synchronisiert</translation>
    </message>
    <message>
        <source>Could not link %1: %2</source>
        <translation>%1 konnte nicht verknüpft werden: %2</translation>
    </message>
</context>
<context>
    <name>SyncStatusRow</name>
    <message>
        <source>Sync status: %1</source>
        <translation>Synchronisierungsstatus: %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Retry the sync</source>
        <translation>Synchronisierung wiederholen</translation>
    </message>
</context>
<context>
    <name>TaskActions</name>
    <message>
        <source>Add subtask</source>
        <translation>Unteraufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Task actions</source>
        <translation>Aufgabenaktionen</translation>
    </message>
    <message>
        <source>Actions for %1</source>
        <translation>Aktionen für %1</translation>
    </message>
    <message>
        <source>Delete task?</source>
        <translation>Aufgabe löschen?</translation>
    </message>
</context>
<context>
    <name>TaskBreadcrumb</name>
    <message>
        <source>Parent tasks</source>
        <translation>Übergeordnete Aufgaben</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
</context>
<context>
    <name>TaskFormScreen</name>
    <message>
        <source>Title *</source>
        <translation>Titel *</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Zu erledigen</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idee</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Clear due date</source>
        <translation>Fälligkeitsdatum entfernen</translation>
    </message>
    <message>
        <source>Clear recurrence</source>
        <translation>Wiederholung entfernen</translation>
    </message>
    <message>
        <source>Add due date</source>
        <translation>Fälligkeitsdatum hinzufügen</translation>
    </message>
    <message>
        <source>Add recurrence</source>
        <translation>Wiederholung hinzufügen</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>task type</comment>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>TaskStatusButton</name>
    <message>
        <source>Mark as todo</source>
        <translation>Als zu erledigen markieren</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Status %1. Long press or the menu key for every status.</source>
        <translation>Status %1. Lange drücken oder Menütaste für alle Status.</translation>
    </message>
    <message>
        <source>Incomplete subtasks</source>
        <translation>Unerledigte Unteraufgaben</translation>
    </message>
    <message>
        <source>Cancel change</source>
        <translation>Änderung abbrechen</translation>
    </message>
</context>
<context>
    <name>TaskSubtasks</name>
    <message>
        <source>Subtasks</source>
        <translation>Unteraufgaben</translation>
    </message>
    <message>
        <source>Add subtask</source>
        <translation>Unteraufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Add subtask to %1</source>
        <translation>Unteraufgabe zu %1 hinzufügen</translation>
    </message>
</context>
<context>
    <name>TaskTexts</name>
    <message>
        <source>This will delete %1. This cannot be undone.</source>
        <translation>Dadurch wird %1 gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message numerus="yes">
        <source>This will delete %1 and its %n subtask(s). This cannot be undone.</source>
        <translation>
            <numerusform>Dadurch werden %1 und seine %n Unteraufgabe gelöscht. Dies kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>Dadurch werden %1 und seine %n Unteraufgaben gelöscht. Dies kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This task has %n incomplete subtask(s).</source>
        <translation>
            <numerusform>Diese Aufgabe hat %n unerledigte Unteraufgabe.</numerusform>
            <numerusform>Diese Aufgabe hat %n unerledigte Unteraufgaben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Set all to %1</source>
        <translation>Alle auf %1 setzen</translation>
    </message>
    <message>
        <source>Marked %1 done</source>
        <translation>%1 als erledigt markiert</translation>
    </message>
    <message>
        <source>Marked %1 %2</source>
        <comment>task title, new status</comment>
        <translation>%1 als %2 markiert</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Aufgabe bearbeiten</translation>
    </message>
    <message>
        <source>Create Subtask</source>
        <translation>Unteraufgabe erstellen</translation>
    </message>
    <message>
        <source>Create Task</source>
        <translation>Aufgabe erstellen</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Fällig am %1</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>date format</comment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>Title is required</source>
        <translation>Ein Titel ist erforderlich</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idee</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Zu erledigen</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Very Low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>MMM d</source>
        <comment>date format</comment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>Überfällig · %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message numerus="yes">
        <source>Every %n week(s)</source>
        <translation>
            <numerusform>Jede Woche</numerusform>
            <numerusform>Alle %n Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message numerus="yes">
        <source>Every %n day(s)</source>
        <translation>
            <numerusform>Jeden Tag</numerusform>
            <numerusform>Alle %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message numerus="yes">
        <source>Every %n month(s)</source>
        <translation>
            <numerusform>Jeden Monat</numerusform>
            <numerusform>Alle %n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>all done</source>
        <translation>alle erledigt</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 von %2 erledigt</translation>
    </message>
    <message>
        <source>%1 todo</source>
        <translation>%1 offen</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <translation>Fällig: %1</translation>
    </message>
    <message>
        <source>V.Low</source>
        <translation>S. niedr.</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>V.High</source>
        <translation>S. hoch</translation>
    </message>
</context>
<context>
    <name>TimePickerDialog</name>
    <message>
        <source>Select time</source>
        <translation>Uhrzeit wählen</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TrackedActivitySection</name>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
</context>
<context>
    <name>UndoToast</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
</context>
<context>
    <name>ValueGoalFormScreen</name>
    <message>
        <source>Target (optional)</source>
        <translation>Ziel (optional)</translation>
    </message>
    <message>
        <source>e.g. 85 = target weight in kg</source>
        <translation>z. B. 85 = Zielgewicht in kg</translation>
    </message>
    <message>
        <source>Unit (optional)</source>
        <translation>Einheit (optional)</translation>
    </message>
    <message>
        <source>e.g. kg</source>
        <translation>z. B. kg</translation>
    </message>
    <message>
        <source>Which way is better</source>
        <translation>Welche Richtung besser ist</translation>
    </message>
</context>
<context>
    <name>ValueGoalSummary</name>
    <message>
        <source>No readings yet</source>
        <translation>Noch keine Messwerte</translation>
    </message>
</context>
</TS>
