#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// A configuration value as text: an unquoted value with commas, which the INI format reads as a
// list, is joined again.
inline QString configurationText(const QVariant& value)
{
    return value.toStringList().join(QStringLiteral(", "));
}
