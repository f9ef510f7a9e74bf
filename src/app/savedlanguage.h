#pragma once

#include <QLocale>
#include <QString>

// The interface languages the station ships, as two-letter codes; "en" is the fallback.
bool isSupportedLanguage(const QString& code);

// The language to load at start: the stored choice when it is supported, else the system
// locale's language when that is supported, else "en". Stores the result in
// General/Language unless the stored choice was already supported (or the locale has no name).
QString savedLanguage(const QLocale& systemLocale = QLocale::system());
