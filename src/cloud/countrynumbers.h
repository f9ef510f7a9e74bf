#pragma once

#include <QHash>
#include <QString>

// The cloud service's own number for a country, by the upper-case two-letter code of the
// user's locale ("XK" for Kosovo; "HK" last); built once, on first use, and never changed.
const QHash<QString, int>& countryNumbers();

// What a registration sends for a code the table does not hold (lower case included).
constexpr int unknownCountryNumber = 250;

// The number of code (exact, case-sensitive), or unknownCountryNumber.
int countryNumber(const QString& code);
