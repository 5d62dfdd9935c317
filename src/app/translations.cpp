#include "app/translations.h"

#include "foundation/log_categories.h"
#include "foundation/text_locale.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kCatalogues = QStringLiteral(":/i18n");

QTranslator* loadCatalogue(QCoreApplication& app, const QString& file)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(file, kCatalogues) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

// The text locale of a catalogue's language: the system's country when it speaks that language (de_AT
// for Austrian forms), else the language's main one. Qt's own data for that locale, not the system
// locale object: that one takes its month names from LC_TIME, which may be set to another language
// (or to C) than the texts.
QLocale localeFor(const QString& language)
{
    const QLocale translated(language);
    const QLocale system = QLocale::system();
    return system.language() == translated.language() ? QLocale(system.name()) : translated;
}

} // namespace

QString installTranslations(QCoreApplication& app, const QStringList& uiLanguages)
{
    (void)loadCatalogue(app, QStringLiteral("orvanti_en"));
    const QString file = qEnvironmentVariable("ORVANTI_TRANSLATION");
    if (!file.isEmpty()) {
        auto* translator = new QTranslator(&app);
        if (translator->load(file) && QCoreApplication::installTranslator(translator)) {
            const QString language =
                translator->language().isEmpty() ? QStringLiteral("en") : translator->language();
            setTextLocale(language.startsWith(QStringLiteral("en"))
                              ? QLocale(QLocale::English, QLocale::UnitedStates)
                              : localeFor(language));
            return language;
        }
        qCWarning(lcApp) << "Could not load the translation" << file;
        delete translator;
    }
    for (const QString& uiLanguage : uiLanguages) {
        const QLocale locale(uiLanguage);
        // English is the source: nothing goes above its plural forms.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            break;
        if (loadCatalogue(app, QStringLiteral("orvanti_") + QLocale::languageToCode(locale.language()))) {
            const QLocale chosen = localeFor(uiLanguage);
            setTextLocale(chosen);
            QLocale::setDefault(chosen);
            return QLocale::languageToCode(locale.language());
        }
    }
    setTextLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    return QStringLiteral("en");
}

QString installTranslations(QCoreApplication& app)
{
    return installTranslations(app, QLocale::system().uiLanguages());
}
