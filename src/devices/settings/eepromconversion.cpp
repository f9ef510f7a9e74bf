/*
 * Moves the values worth keeping from one settings layout to the other inside a single image.
 * convertLayout first collects name and value pairs through the source layout's fields, then
 * zeroes the image and writes the pairs through the target layout's fields. Whatever was not
 * collected is therefore lost and reads as zero afterwards. Statistics are chosen by direction,
 * calibration by the owner's variant.
 */
#include "devicekinds.h"
#include "eeprom.h"
#include "mosfet.h"

#include <utility>

namespace {

using N = SettingsList::Name;
using Values = QList<std::pair<N, qint32>>;

// Copied unscaled, and only towards the expert layout; the other direction keeps nothing of the
// statistics but the shot total.
constexpr N statisticsAsRead[] = {
    N::STATS_ROF_AVG,
    N::STATS_ROF_MAX,
    N::STATS_ROF_MIN,
    N::STATS_TEMP_MAX,
    N::STATS_TEMP_MIN,
    N::STATS_TRIGGER_RESPONSE_AVG,
    N::STATS_TRIGGER_RESPONSE_MAX,
    N::STATS_TRIGGER_RESPONSE_MIN,
    N::STATS_VOLTAGE_LAST,
    N::STATS_VOLTAGE_MAX,
    N::STATS_VOLTAGE_MIN,
};

// The calibration values an Orvik unit keeps across a layout change, by variant.
QList<N> orvikCalibration(int variant, bool toExpert)
{
    switch (variant) {
    case MosfetVariant::V2:
        return {N::SELECTOR_COEFF_AUTO_USER, N::SELECTOR_COEFF_SAFE_USER,
                N::TRIGGER_MODE_V2,          N::TRIGGER_VALUE,
                N::TRIGGER_VALUE_1,          N::TRIGGER_VALUE_2};
    case MosfetVariant::V3:
        return {
            N::SELECTOR_COEFF_MAX,         N::SELECTOR_COEFF_MIN,     N::SELECTOR_COEFF_POSITION_12,
            N::SELECTOR_COEFF_POSITION_23, N::SELECTOR_MODE,          N::TRIGGER_MODE,
            N::TRIGGER_POSITION_RELEASE,   N::TRIGGER_POSITION_PRESS, N::TRIGGER_SENSITIVITY,
            N::TRIGGER_SENSITIVITY_1,      N::TRIGGER_SENSITIVITY_2};
    case MosfetVariant::V2Drevo: {
        QList<N> names{N::SELECTOR_COEFF_MAX, N::SELECTOR_COEFF_MIN, N::SELECTOR_COEFF_POSITION_12,
                       N::SELECTOR_COEFF_POSITION_23, N::TEMP_TRIGGER_CALIBRATION_V2_DREVO};
        // The mode is listed in this direction only, so a conversion to the older layout does not
        // carry it over.
        if (toExpert)
            names.append(N::SELECTOR_MODE); // fixed value, see below
        names << N::TRIGGER_MODE << N::TRIGGER_POSITION_RELEASE << N::TRIGGER_POSITION_PRESS
              << N::TRIGGER_SENSITIVITY << N::TRIGGER_SENSITIVITY_1 << N::TRIGGER_SENSITIVITY_2;
        return names;
    }
    default:
        return {};
    }
}

} // namespace

QList<EepromByteWrite> Eeprom::convertLayout(const QString& direction)
{
    const bool toExpert = direction == QLatin1String("nzev_to_zev");
    const bool toOlder = direction == QLatin1String("zev_to_nzev");
    // Any text other than the two directions leaves both flags false: no value is collected, and
    // the image is still zeroed below.
    const int from = toExpert ? OlderLayout : ExpertLayout;
    const int to = toExpert ? ExpertLayout : OlderLayout;
    auto read = [this, from](N name) { return readValue(fieldFor(from, name, 0)); };

    Values values;
    if (toExpert) {
        // The total changes its name on the way, and the three currents are scaled by ten: a
        // stored 12 becomes 120.
        values << std::make_pair(N::STATS_BB_COUNTER_1, read(N::STATS_BB_COUNTER_1))
               << std::make_pair(N::STATS_BB_COUNTER_2, read(N::STATS_BB_COUNTER_2))
               << std::make_pair(N::STATS_BB_COUNTER_TOTAL, read(N::STATS_BB_INT_COUNTER_TOTAL))
               << std::make_pair(N::STATS_CURRENT_AVG, read(N::STATS_CURRENT_AVG) * 10)
               << std::make_pair(N::STATS_CURRENT_MAX, read(N::STATS_CURRENT_MAX) * 10)
               << std::make_pair(N::STATS_CURRENT_SEMI, read(N::STATS_CURRENT_SEMI) * 10);
        for (N name : statisticsAsRead)
            values << std::make_pair(name, read(name));
    } else if (toOlder) {
        // The older layout cannot hold totals of three million shots or more.
        quint32 total = quint32(read(N::STATS_BB_COUNTER_TOTAL));
        // The unsigned type makes a negative reading count as huge, so it is reset too. 2999999 is
        // kept, 3000000 becomes 0.
        if (total > 2999999)
            total = 0;
        values << std::make_pair(N::STATS_BB_COUNTER_TOTAL, qint32(total))
               << std::make_pair(N::STATS_BB_INT_COUNTER_TOTAL, qint32(total));
    }
    if ((toExpert || toOlder) && owner && owner->kind == MosfetKind::Orvik) {
        for (N name : orvikCalibration(owner->variant, toExpert)) {
            // For this variant the mode is not read from the source layout; the expert layout gets
            // the constant 3 instead.
            const bool fixedMode =
                toExpert && owner->variant == MosfetVariant::V2Drevo && name == N::SELECTOR_MODE;
            values << std::make_pair(name, fixedMode ? 3 : read(name));
        }
    }

    // Must come after the last read, since the old values live in this same buffer. The fill keeps
    // the image's length.
    bytes.fill('\0');
    QList<EepromByteWrite> writes;
    for (const auto& value : values)
        writeValue(writes, fieldFor(to, value.first, 0), value.second);
    return writes;
}
