#pragma once

#include <QStringList>

class QCoreApplication;

// Installs the app's translations for the user's languages, in order of preference: those of
// `LANGUAGE`, else of `LC_ALL`, `LC_MESSAGES` or `LANG` (QLocale::system().uiLanguages() reads them).
// English is the source language; its catalogue holds only the plural forms ("1 time", "2 times") and
// is installed beneath every other one, so a language without a catalogue still reads proper English.
// `ORVANTI_TRANSLATION`, naming a .qm file, replaces the choice (a translator trying a catalogue, the
// pseudo-translation check). Sets the text locale to the chosen language. Returns the language loaded
// on top of English ("de"), or "en".
QString installTranslations(QCoreApplication& app);
QString installTranslations(QCoreApplication& app, const QStringList& uiLanguages);
