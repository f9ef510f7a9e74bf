/*
 * Parses version text against one strict pattern and keeps it in two forms: numbers for comparing,
 * and the original digits for display, so that "3.50" is shown as written. The constructors that
 * take text all go through parse, which clears the value first; text that does not match leaves an
 * invalid value with number 0.0 and no revision.
 */
#include "firmwareversion.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The major part has no leading zero and the revision has exactly two digits: "3.5", "12.04" and
// "3.5-01" match, "03.5" and "3.5-1" do not.
const QRegularExpression& versionPattern()
{
    // \z rather than $: the whole text must match, and $ would also accept a final newline.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d|[1-9]\\d)\\.(\\d{1,2})(?:\\z|(-)(\\d{2})\\z)"));
    return pattern;
}

} // namespace

FirmwareVersion::FirmwareVersion(const QString& text)
{
    parse(text);
}

FirmwareVersion::FirmwareVersion(const char* text)
{
    parse(QString::fromUtf8(text));
}

FirmwareVersion::FirmwareVersion(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    parse(QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero)));
}

void FirmwareVersion::clear()
{
    valid = false;
    number = 0.0;
    numberText.clear();
    revision = noRevision;
    revisionText.clear();
}

void FirmwareVersion::parse(const QString& text)
{
    clear();
    const QRegularExpressionMatch match = versionPattern().match(text);
    if (!match.hasMatch())
        return;

    QStringList groups = match.capturedTexts().mid(1);
    // Dropping empty captures leaves two entries for "3.5" and four for "3.5-01" (3, 5, the
    // hyphen, 01); the size test below depends on this.
    groups.removeAll(QString());

    const QString candidate = groups.at(0) + QLatin1Char('.') + groups.at(1);
    bool ok = false;
    // The minor part counts as a decimal fraction, so 3.25 ranks below 3.5, and 3.50 equals it.
    // The C locale keeps the point as separator whatever the system's language.
    const double value = QLocale::c().toDouble(candidate, &ok);
    if (!ok)
        return;

    numberText = candidate;
    number = value;
    if (groups.size() == 4) {
        revisionText = groups.at(3);
        revision = revisionText.toInt();
    }
    valid = true;
}

QString FirmwareVersion::toString(const QString& separator) const
{
    if (!valid)
        return QString();
    if (separator == QLatin1String("-")) {
        if (revisionText.isEmpty())
            return numberText;
        return numberText + QLatin1Char('-') + revisionText;
    }
    if (revisionText.isEmpty())
        return numberText;
    QString text = separator;
    text.replace(QLatin1String("%1"), numberText);
    text.replace(QLatin1String("%2"), revisionText);
    return text;
}

bool FirmwareVersion::operator<(const FirmwareVersion& other) const
{
    if (number != other.number)
        return number < other.number;
    // With equal numbers a release is never less, and a pre-release is less than the release:
    // 3.5-01 < 3.5-02 < 3.5.
    if (!hasRevision())
        return false;
    if (!other.hasRevision())
        return true;
    return revision < other.revision;
}

bool FirmwareVersion::operator>=(const FirmwareVersion& other) const
{
    return !(*this < other);
}
