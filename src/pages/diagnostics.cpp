#include "diagnostics.h"

#include <QRegularExpression>

namespace {

// Characters cut off before each further item number: the separator, such as "<br>".
constexpr int separatorLength = 4;

} // namespace

Diagnostics::Diagnostics(QObject* parent) : QObject(parent) {}

QStringList Diagnostics::getParsedList(const QString& s) const
{
    static const QRegularExpression number(QStringLiteral("(\\d+\\.\\s)"));

    QRegularExpressionMatchIterator matches = number.globalMatch(s);
    if (!matches.hasNext())
        return {s};

    const QRegularExpressionMatch first = matches.next();
    int start = first.capturedEnd();
    QStringList items;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // An item shorter than its separator is empty; a negative length would make mid()
        // take the whole rest of the text, numbers included.
        const int length = qMax(0, match.capturedStart() - start - separatorLength);
        items.append(s.mid(start, length));
        start = match.capturedEnd();
    }
    if (start < s.size())
        items.append(s.mid(start));
    return items;
}
