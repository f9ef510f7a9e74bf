/*
 * Turns the JSON body of a cloud answer into statement records and their encoded text into rich
 * text for display. Reading leaves the members as strings; decoding and formatting are separate
 * steps for the caller. Formatting escapes the text first and adds links and line breaks
 * afterwards, so the markup inserted here is not escaped itself.
 */
#include "inboxstatements.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

const char* const members[] = {"id", "title", "content", "timestamp", "priority"};

QString memberText(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

} // namespace

QVector<InboxStatement> readStatementArray(const QByteArray& body, const QString& key)
{
    QVector<InboxStatement> statements;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return statements;
    const QJsonValue array = document.object().value(key);
    if (!array.isArray())
        return statements;
    for (const QJsonValue& element : array.toArray()) {
        // An element that is not an object becomes an empty one here, fails the member check and
        // is skipped without affecting its neighbours.
        const QJsonObject object = element.toObject();
        bool complete = true;
        for (const char* member : members)
            complete = complete && object.contains(QLatin1String(member));
        if (!complete)
            continue;
        // The order must follow the fields of InboxStatement, because this is positional
        // initialisation of five strings.
        statements.append({memberText(object, "id"), memberText(object, "title"),
                           memberText(object, "content"), memberText(object, "timestamp"),
                           memberText(object, "priority")});
    }
    return statements;
}

// For example, "SGkAeA==" decodes to the bytes H, i, zero, x and gives "Hi".
QString decodeStatementText(const QString& base64)
{
    QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QString::fromUtf8(bytes);
}

QString statementRichText(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    // A single pass keeps the entities intact, as the '&' of a new "&lt;" is not visited again.
    // Escaping quotes also keeps one inside an address from ending the href attribute.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': escaped += QLatin1String("&amp;"); break;
        case '<': escaped += QLatin1String("&lt;"); break;
        case '>': escaped += QLatin1String("&gt;"); break;
        case '"': escaped += QLatin1String("&quot;"); break;
        default: escaped += c;
        }
    }
    return linkifyStatement(escaped);
}

QString linkifyStatement(const QString& text)
{
    // The last dotted part before any port or path needs at least two letters, so "1.25" stays
    // plain text.
    static const QRegularExpression address(QStringLiteral(
        "(http(s)?:\\/\\/)?(www.)?([a-zA-Z0-9])+([\\-\\.]{1}[a-zA-Z0-9]+)*\\.[a-zA-Z]{2,5}"
        "(:[0-9]{1,5})?(\\/[^\\s]*)?"));
    QString result;
    int copied = 0;
    QRegularExpressionMatchIterator matches = address.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString written = match.captured(0);
        const bool hasScheme = written.startsWith(QLatin1String("http://")) ||
                               written.startsWith(QLatin1String("https://"));
        // In "see a.com/x now" the match spans 4 to 11: "see " is copied first, the link follows,
        // and copied becomes 11, leaving " now" for the tail.
        result += text.midRef(copied, match.capturedStart() - copied);
        result += QLatin1String("<a href=\"");
        result += hasScheme ? written : QStringLiteral("https://") + written;
        result += QLatin1String("\"; style=\";text-decoration:none; color:#FFCA05\">");
        result += written;
        result += QLatin1String("</a>");
        copied = match.capturedEnd();
    }
    result += text.midRef(copied);
    // Newlines are replaced only after matching, since whitespace ends an address; an earlier
    // "<br>" would be swallowed into its path.
    result.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return result;
}
