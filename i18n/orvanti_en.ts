<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ChartTexts</name>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLineTexts</name>
    <message numerus="yes">
        <source>%n incomplete subtask(s)</source>
        <translation>
            <numerusform>%n incomplete subtask</numerusform>
            <numerusform>%n incomplete subtasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (and %n subtask(s))</source>
        <translation>
            <numerusform> (and %n subtask)</numerusform>
            <numerusform> (and %n subtasks)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataTransferTexts</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n space(s)</source>
        <translation>
            <numerusform>%n space</numerusform>
            <numerusform>%n spaces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) into %1</source>
        <translation>
            <numerusform>Imported %n item into %1</numerusform>
            <numerusform>Imported %n items into %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormatTexts</name>
    <message numerus="yes">
        <source>Last tracked %n day(s) ago</source>
        <translation>
            <numerusform>Last tracked %n day ago</numerusform>
            <numerusform>Last tracked %n days ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoalTexts</name>
    <message numerus="yes">
        <source>%n time(s)</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last logged %n day(s) ago</source>
        <translation>
            <numerusform>Last logged %n day ago</numerusform>
            <numerusform>Last logged %n days ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterchangeTexts</name>
    <message numerus="yes">
        <source>%n event(s) (VEVENT) skipped: only tasks are imported</source>
        <translation>
            <numerusform>%n event (VEVENT) skipped: only tasks are imported</numerusform>
            <numerusform>%n events (VEVENT) skipped: only tasks are imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n journal entry(s) (VJOURNAL) skipped: only tasks are imported</source>
        <translation>
            <numerusform>%n journal entry (VJOURNAL) skipped: only tasks are imported</numerusform>
            <numerusform>%n journal entries (VJOURNAL) skipped: only tasks are imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n occurrence(s) of repeating tasks skipped: each repeating task is imported once</source>
        <translation>
            <numerusform>%n occurrence of repeating tasks skipped: each repeating task is imported once</numerusform>
            <numerusform>%n occurrences of repeating tasks skipped: each repeating task is imported once</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s)</source>
        <translation>
            <numerusform>%n task</numerusform>
            <numerusform>%n tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n list(s)</source>
        <translation>
            <numerusform>%n list</numerusform>
            <numerusform>%n lists</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n goal(s)</source>
        <translation>
            <numerusform>%n goal</numerusform>
            <numerusform>%n goals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n of them update items imported before</source>
        <translation>
            <numerusform>; %n of them update items imported before</numerusform>
            <numerusform>; %n of them update items imported before</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemTexts</name>
    <message numerus="yes">
        <source>%n time(s)</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This will delete %1 and its %n subtask(s). This cannot be undone.</source>
        <translation>
            <numerusform>This will delete %1 and its %n subtask. This cannot be undone.</numerusform>
            <numerusform>This will delete %1 and its %n subtasks. This cannot be undone.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderTexts</name>
    <message numerus="yes">
        <source>Due in %n day(s)</source>
        <translation>
            <numerusform>Due in %n day</numerusform>
            <numerusform>Due in %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Overdue by %n day(s)</source>
        <translation>
            <numerusform>Overdue by %n day</numerusform>
            <numerusform>Overdue by %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Starting %n day(s) before</source>
        <translation>
            <numerusform>Starting %n day before</numerusform>
            <numerusform>Starting %n days before</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily from %n day(s) before the due date until 7 days after, at %1</source>
        <translation>
            <numerusform>Daily from %n day before the due date until 7 days after, at %1</numerusform>
            <numerusform>Daily from %n days before the due date until 7 days after, at %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n day(s)</source>
        <translation>
            <numerusform>Every %n day</numerusform>
            <numerusform>Every %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n week(s)</source>
        <translation>
            <numerusform>Every %n week</numerusform>
            <numerusform>Every %n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n week(s) on %1</source>
        <translation>
            <numerusform>Every %n week on %1</numerusform>
            <numerusform>Every %n weeks on %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n month(s) on %1</source>
        <translation>
            <numerusform>Every %n month on %1</numerusform>
            <numerusform>Every %n months on %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpaceTexts</name>
    <message numerus="yes">
        <source>%n space(s)</source>
        <translation>
            <numerusform>%n space</numerusform>
            <numerusform>%n spaces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n level(s)</source>
        <translation>
            <numerusform>Up to %n level</numerusform>
            <numerusform>Up to %n levels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncSettingsViewModel</name>
    <message numerus="yes">
        <source>Connected as %1: %n calendar(s) for tasks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskTexts</name>
    <message numerus="yes">
        <source>This will delete %1 and its %n subtask(s). This cannot be undone.</source>
        <translation>
            <numerusform>This will delete %1 and its %n subtask. This cannot be undone.</numerusform>
            <numerusform>This will delete %1 and its %n subtasks. This cannot be undone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This task has %n incomplete subtask(s).</source>
        <translation>
            <numerusform>This task has %n incomplete subtask.</numerusform>
            <numerusform>This task has %n incomplete subtasks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n week(s)</source>
        <translation>
            <numerusform>Every %n week</numerusform>
            <numerusform>Every %n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n day(s)</source>
        <translation>
            <numerusform>Every %n day</numerusform>
            <numerusform>Every %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n month(s)</source>
        <translation>
            <numerusform>Every %n month</numerusform>
            <numerusform>Every %n months</numerusform>
        </translation>
    </message>
</context>
</TS>
