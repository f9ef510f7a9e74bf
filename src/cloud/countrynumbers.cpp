/*
 * Turns a text table of country codes into a hash and answers lookups from it. A code's number
 * follows from its position after the first number of its line, so inserting or removing a code
 * shifts the ones behind it on that line. The hash is a function static, which C++ initialises
 * once even when threads race for the first call.
 */
#include "countrynumbers.h"

#include <QStringList>

namespace {

// The service's country numbers in number order: each line names its first and last number,
// then the codes those numbers stand for, one after another.
const char* const numberedCodes = R"(
1 to 20: AF AL DZ AD AO AG AR AM AU AT AZ BS BH BD BB BY BE BZ BJ BT
21 to 40: BO BA BW BR BN BG BF BI KH CM CA CV CF TD CL CN CO KM CK CR
41 to 60: CI HR CU CY CZ CD DK DJ DM DO TL EC EG SV GQ ER EE ET FJ FI
61 to 80: FR GA GM GE DE GH GR GD GT GN GW GY HT HN HU IS IN ID IR IQ
81 to 100: IE IL IT JM JP JO KZ KE KI XK KW KG LA LV LB LS LR LY LI LT
101 to 120: LU MK MG MW MY MV ML MT MH MR MU MX FM MD MC MN ME MA MZ MM
121 to 140: NA NR NP NL NZ NI NE NG NU KP NO OM PK PW PA PG PY PE PH PL
141 to 160: PT QA CG RO RU RW KN LC VC WS SM ST SA SN RS SC SL SG SK SI
161 to 180: SB SO ZA KR SS ES LK SD SR SZ SE CH SY TJ TZ TH TG TO TT TN
181 to 198: TR TM TV UG UA AE GB US UY UZ VU VE VN EH YE ZM ZW HK
)";

QHash<QString, int> readNumberedCodes()
{
    QHash<QString, int> numbers;
    // The raw string begins with a line break; skipping empty parts keeps that blank line out of
    // the parsing.
    const QStringList lines =
        QString::fromLatin1(numberedCodes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const int colon = line.indexOf(QLatin1Char(':'));
        const QStringList range = line.left(colon).split(QStringLiteral(" to "));
        const QStringList codes = line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // For "21 to 40: BO BA BW ..." the counter starts at 21, so BO gets 21, BA 22 and BW 23.
        int number = range.value(0).toInt();
        // A check for debug builds that range and codes agree: 40 - 21 + 1 = 20 codes.
        Q_ASSERT(range.value(1).toInt() - number + 1 == codes.size());
        for (const QString& code : codes)
            numbers.insert(code, number++);
    }
    return numbers;
}

} // namespace

const QHash<QString, int>& countryNumbers()
{
    static const QHash<QString, int> numbers = readNumberedCodes();
    return numbers;
}

int countryNumber(const QString& code)
{
    return countryNumbers().value(code, unknownCountryNumber);
}
