/*
 * Chooses the interface language at start and keeps the choice in the settings. A stored code is
 * looked at first, and the system locale counts only when none is stored.
 */
#include "savedlanguage.h"

#include "applicationidentity.h"

#include <QSettings>
#include <QStringList>

namespace {

// Language::currentSetting reads the same key with the same default, so the two have to stay in
// step.
const QString languageKey = QStringLiteral("General/Language");
const QString fallbackLanguage = QStringLiteral("en");

} // namespace

bool isSupportedLanguage(const QString& code)
{
    static const QStringList supported = {
        QStringLiteral("cs"), QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
        QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("pl"), QStringLiteral("pt"),
        QStringLiteral("ru"), QStringLiteral("ja"), QStringLiteral("zh")};
    return supported.contains(code, Qt::CaseSensitive);
}

QString savedLanguage(const QLocale& systemLocale)
{
    QString result = fallbackLanguage;
    QSettings settings(organizationName(), applicationName());
    const QString stored = settings.value(languageKey, QString()).toString();
    if (!stored.isEmpty()) {
        result = stored;
        if (!isSupportedLanguage(stored)) {
            result = fallbackLanguage;
            // Overwrites the unsupported code, so other readers of the key get a usable one.
            settings.setValue(languageKey, result);
        }
        return result;
    }

    const QString localeName = systemLocale.name();
    if (localeName.isEmpty())
        return result;
    // "de_AT" becomes "de"; the territory plays no part.
    const QString code = localeName.split(QLatin1Char('_')).first();
    if (isSupportedLanguage(code))
        result = code;
    // The fallback is stored too, so a later change of the system locale no longer alters the
    // language.
    settings.setValue(languageKey, result);
    return result;
}
