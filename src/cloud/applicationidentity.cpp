/*
 * Returns the program's fixed identity texts, which are literals stored in the binary.
 */
#include "applicationidentity.h"

QString organizationName()
{
    return QStringLiteral("Nortak Enterprise");
}

QString applicationName()
{
    return QStringLiteral("Nortak Control Station");
}

QString applicationVersion()
{
    return QStringLiteral("3.6.0");
}
