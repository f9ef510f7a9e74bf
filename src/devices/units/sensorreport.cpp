/*
 * Turns a unit's raw sensor map into the JSON object of a usage report and packs that object into
 * text. Each family's builder first answers a foreign variant with an empty object, then
 * translates the variant's raw codes through the helpers below into shared keys and position
 * codes. The order of insertion does not matter, as QJsonObject keeps its keys sorted. Nothing is
 * stored between calls.
 */
#include "sensorreport.h"

#include "devicekinds.h"
#include "mosfet.h"

#include <QJsonDocument>

namespace {

// A sensor reading as the report takes it: unsigned, 0 when absent.
qint64 reading(const QVariantMap& sensors, const char* key)
{
    // Widening the unsigned value to 64 bits keeps readings above 2147483647 positive in the JSON.
    // Text that is not a number also gives 0.
    return qint64(sensors.value(QLatin1String(key)).toUInt());
}

int bit(qint64 value, int n)
{
    return int((value >> n) & 1);
}

// Trigger contacts that report a pressed state with the value 133.
int pressed(const QVariantMap& sensors, const char* key)
{
    return reading(sensors, key) == 133 ? 1 : 0;
}

// Selector positions in the report's codes: 1, 2 and 3 are the same position in every
// family, 10 an unrecognised one.
int orvikV3Selector(qint64 raw)
{
    // The raw values are single bits that fall as the position rises: 4 is position 1, 2 is
    // position 2 and 1 is position 3. An absent key reads as 0 and so gives 10.
    switch (raw) {
    case 2:
        return 2;
    case 4:
        return 1;
    case 1:
        return 3;
    default:
        return 10;
    }
}

int numberedSelector(qint64 raw)
{
    // Counts from zero where the report counts from one, so raw 0 becomes 1. A missing key also
    // reads as 0 and is therefore reported as position 1.
    switch (raw) {
    case 1:
        return 2;
    case 0:
        return 1;
    case 2:
        return 3;
    default:
        return 10;
    }
}

// The older v2 image structure reports the selector as a character.
int letterSelector(qint64 raw)
{
    switch (raw) {
    case 'H':
        return 2;
    case 'P':
        return 1;
    case 'D':
        return 3;
    default:
        return 10;
    }
}

void insertTemperature(QJsonObject& summary, const QVariantMap& sensors, int kind, int variant)
{
    const int raw = int(reading(sensors, "adc_temp"));
    summary.insert(QStringLiteral("temperature"), temperatureFromAdc(kind, variant, raw));
}

void insertTriggerSwitches(QJsonObject& summary, qint64 digitTrig, bool expertStructure)
{
    // The older structure numbers the switches from the top bit down and marks an unusable
    // reading with bit 5.
    const bool unusable = !expertStructure && bit(digitTrig, 5);
    for (int i = 0; i < 5; ++i) {
        // With digitTrig 16 only bit 4 is set: the older structure reports it as trig_1, the
        // expert one as trig_5. With 48 bit 5 is set too, so the older structure reports five
        // zeros while the expert one still gives trig_5 = 1.
        const int value = unusable ? 0 : bit(digitTrig, expertStructure ? i : 4 - i);
        summary.insert(QStringLiteral("trig_%1").arg(i + 1), value);
    }
}

void insertAnalogSensors(QJsonObject& summary, const QVariantMap& sensors, bool selector)
{
    summary.insert(QStringLiteral("trig_sensor"), reading(sensors, "adc5_trig"));
    // Without a selector sensor the key is left out, which differs from a reading of 0.
    if (selector)
        summary.insert(QStringLiteral("sel_sensor"), reading(sensors, "adc5_sel"));
}

} // namespace

QJsonObject orvikSensorSummary(const QVariantMap& sensors, int variant, bool expertStructure)
{
    QJsonObject summary;
    // A range test, so it depends on the numeric order of the variants. What passes and is neither
    // V2Drevo nor V3 is treated as V2 at the end.
    if (variant < MosfetVariant::V2 || variant > MosfetVariant::V2Drevo)
        return summary;
    insertTemperature(summary, sensors, MosfetKind::Orvik, variant);
    const qint64 digitSel = reading(sensors, "digit_sel");
    const QString fire1 = QStringLiteral("trig_fire_1");
    const QString fire2 = QStringLiteral("trig_fire_2");

    if (variant == MosfetVariant::V2Drevo) {
        summary.insert(QStringLiteral("gear_tooth_anal"),
                       reading(sensors, "digit_gear_half_section"));
        summary.insert(QStringLiteral("gear_tooth_digi"),
                       reading(sensors, "digit_gear_full_section"));
        summary.insert(QStringLiteral("sel_pos"), numberedSelector(digitSel));
        summary.insert(fire1, reading(sensors, "digit_trig_1"));
        summary.insert(fire2, reading(sensors, "digit_trig_2"));
        insertAnalogSensors(summary, sensors, true);
        summary.insert(QStringLiteral("mag_empty"), reading(sensors, "digit_bolt_catch"));
        return summary;
    }

    summary.insert(QStringLiteral("gear_tooth_anal"), reading(sensors, "digit_gear"));
    if (variant == MosfetVariant::V3) {
        summary.insert(QStringLiteral("sel_pos"), orvikV3Selector(digitSel));
        summary.insert(fire1, pressed(sensors, "digit_trig_1"));
        summary.insert(fire2, pressed(sensors, "digit_trig_2"));
        insertAnalogSensors(summary, sensors, true);
        return summary;
    }

    summary.insert(QStringLiteral("sel_pos"),
                   expertStructure ? numberedSelector(digitSel) : letterSelector(digitSel));
    insertTriggerSwitches(summary, reading(sensors, "digit_trig"), expertStructure);
    // The older structure sends the contacts as codes, where only 133 means pressed; the expert
    // one's values are reported as they come.
    if (expertStructure) {
        summary.insert(fire1, reading(sensors, "digit_trig_1"));
        summary.insert(fire2, reading(sensors, "digit_trig_2"));
    } else {
        summary.insert(fire1, pressed(sensors, "digit_trig_1"));
        summary.insert(fire2, pressed(sensors, "digit_trig_2"));
    }
    return summary;
}

QJsonObject pelvarSensorSummary(const QVariantMap& sensors, int variant)
{
    QJsonObject summary;
    if (variant != MosfetVariant::V2 && variant != MosfetVariant::V3)
        return summary;
    insertTemperature(summary, sensors, MosfetKind::Pelvar, variant);
    summary.insert(QStringLiteral("gear_tooth_anal"), reading(sensors, "digit_gear"));
    // Values beyond the four known positions leave the position out of the report.
    const qint64 digitSel = reading(sensors, "digit_sel");
    // Raw 3 passes and is reported as 10, while 4 leaves sel_pos out.
    if (digitSel <= 3)
        summary.insert(QStringLiteral("sel_pos"), numberedSelector(digitSel));
    summary.insert(QStringLiteral("trig_fire_1"), reading(sensors, "digit_trig_1"));
    summary.insert(QStringLiteral("trig_fire_2"), reading(sensors, "digit_trig_2"));
    insertAnalogSensors(summary, sensors, variant == MosfetVariant::V3);
    return summary;
}

QString encodeSensorSummary(const QJsonObject& summary)
{
    const QByteArray json = QJsonDocument(summary).toJson(QJsonDocument::Compact);
    const QByteArray local = QString::fromUtf8(json).toLocal8Bit();
    // An empty summary is {} and encodes to e30, so even then the result is not an empty string.
    return QString::fromLatin1(
        local.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals));
}
