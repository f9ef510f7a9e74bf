/*
 * Stamps entries from one clock started at construction, stores each and then emits it.
 */
#include "simoperationlog.h"

SimOperationLog::SimOperationLog()
{
    clock.start();
}

void SimOperationLog::add(const QString& link, const QString& text)
{
    const SimLogEntry entry{clock.elapsed(), link, text};
    list.append(entry);
    emit logged(entry);
}

QList<SimLogEntry> SimOperationLog::matching(const QString& prefix) const
{
    QList<SimLogEntry> found;
    for (const SimLogEntry& entry : list)
        if (entry.text.startsWith(prefix))
            found.append(entry);
    return found;
}

QString SimOperationLog::format(const SimLogEntry& entry)
{
    // 12034 ms becomes "   12.034"; link and text go in with one arg call, so a %4 inside the link
    // is not replaced.
    return QStringLiteral("%1.%2 %3: %4")
        .arg(entry.ms / 1000, 5)
        .arg(entry.ms % 1000, 3, 10, QLatin1Char('0'))
        .arg(entry.link, entry.text);
}
