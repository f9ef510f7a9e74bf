/*
 * Reads the stored interface language and rewrites coloured spans of translated texts as links.
 * Both methods are const and keep no state in the object: one opens the settings anew, the other
 * works on a copy of its text.
 */
#include "language.h"

#include "applicationidentity.h"

#include <QRegularExpression>
#include <QSettings>

Language::Language(QObject* parent) : QObject(parent) {}

// Returns the stored code unchecked, or "en" when the key is absent; savedLanguage is what
// replaces an unsupported one.
QString Language::currentSetting() const
{
    QSettings settings(organizationName(), applicationName());
    return settings.value(QStringLiteral("General/Language"), QStringLiteral("en")).toString();
}

// Turns the spans of the first colour found, "<font color=#RRGGBB>...</font>", into links of
// the same colour without underline. Every "</font>" becomes "</a>".
QString Language::appendHyperlink(const QString& s, const QString& link) const
{
    // Needs exactly six hex digits after the hash; group 2 is the colour with its hash, so
    // color=#12ab34 yields #12ab34.
    static const QRegularExpression colourPattern(QStringLiteral("(color=)(#[a-fA-F0-9]{6})"));
    const QRegularExpressionMatch match = colourPattern.match(s);
    if (!match.hasMatch())
        return s;

    const QString colour = match.captured(2);
    const QString openingTag = QStringLiteral("<font color=") + colour + QStringLiteral(">");
    const QChar quote = QLatin1Char('"');
    const QString anchor =
        QStringLiteral("<a href=") + quote + link + quote + QStringLiteral("; style=") + quote +
        QStringLiteral(";text-decoration:none; color:") + colour + quote + QStringLiteral(">");
    QString result = s;
    // The match is literal, so spans of another colour, or of the same colour in different letter
    // case, keep their opening tag.
    result.replace(openingTag, anchor, Qt::CaseSensitive);
    result.replace(QStringLiteral("</font>"), QStringLiteral("</a>"), Qt::CaseSensitive);
    return result;
}
