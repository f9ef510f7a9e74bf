#pragma once

#include "applicationidentity.h"

#include <QSettings>
#include <QString>

// The interface language as the settings store holds it, for the language tests.
inline void storeLanguage(const QString& code)
{
    QSettings(organizationName(), applicationName()).setValue("General/Language", code);
}

inline QString storedLanguage()
{
    return QSettings(organizationName(), applicationName()).value("General/Language").toString();
}
