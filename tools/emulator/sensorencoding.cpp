/*
 * Translates between named sensor readings and the raw fields of a sensor reply. A table per kind
 * and variant links each key to a field name and a coding, and sensorLayout says where that field
 * lies in the reply. read() and write() go through the same two lookups and apply opposite
 * conversions, so a change to a coding has to be made in both. A model without a table has no
 * keys, reads as -1 and refuses writes.
 */
#include "sensorencoding.h"

#include "devicekinds.h"
#include "sensorlayout.h"

#include <optional>

namespace {

enum class Coding {
    Raw,        // the field's value as it stands
    Analogue,   // word = 5 x reading below the overexposure flag (bit 15)
    Flag,       // the overexposure flag of an analogue word
    TimesFive,  // word = 5 x reading, no flag
};

// Two keys may name the same field: a reading and its overexposure flag share one word and differ
// in the coding.
struct KeyCoding
{
    const char* key;
    const char* field;
    Coding coding;
};

constexpr int flagBit = 0x8000;
// Leaves room for readings up to 6553, since 6553 x 5 is 32765 and one more would run into the
// flag bit.
constexpr int analogueMask = 0x7FFF;

QList<KeyCoding> codings(int kind, int variant)
{
    using C = Coding;
    // This model has raw fields throughout, so its values are neither scaled nor flagged.
    if (kind == MosfetKind::Orvik && variant == MosfetVariant::V2)
        return {{"adc_temp", "temperature", C::Raw},        {"adc_sel_auto", "selector_auto", C::Raw},
                {"adc_sel_safe", "selector_safe", C::Raw},  {"digit_gear", "gear_switch", C::Raw},
                {"digit_sel", "selector_position", C::Raw}, {"digit_trig", "trigger", C::Raw},
                {"digit_trig_1", "trigger_1", C::Raw},      {"digit_trig_2", "trigger_2", C::Raw}};
    // Common to the Orvik v3 and the Drevo, which each append their own gear keys below.
    const QList<KeyCoding> analogues{{"adc_temp", "temperature", C::Raw},
                                     {"adc_sel", "selector", C::Analogue},
                                     {"adc_sel_overexposed", "selector", C::Flag},
                                     {"adc_trig", "trigger", C::Analogue},
                                     {"adc_trig_overexposed", "trigger", C::Flag},
                                     {"digit_sel", "selector_position", C::Raw},
                                     {"digit_trig_1", "trigger_1", C::Raw},
                                     {"digit_trig_2", "trigger_2", C::Raw}};
    if (kind == MosfetKind::Orvik && variant == MosfetVariant::V3)
        return analogues + QList<KeyCoding>{{"digit_gear", "gear_switch", C::Raw}};
    if (kind == MosfetKind::Orvik && variant == MosfetVariant::V2Drevo)
        return analogues + QList<KeyCoding>{{"adc_gear_a", "gear", C::Raw},
                                            {"digit_gear_half_section", "gear_half_section", C::Raw},
                                            {"digit_gear_full_section", "gear_full_section", C::Raw},
                                            {"digit_bolt_catch", "bolt_catch", C::Raw}};
    // Must come before the Pelvar table, which assumes that the variant is either V2 or V3.
    if (kind != MosfetKind::Pelvar || (variant != MosfetVariant::V2 && variant != MosfetVariant::V3))
        return {};
    QList<KeyCoding> pelvar{{"adc_trig", "trigger", C::Analogue},
                            {"adc_trig_overexposed", "trigger", C::Flag},
                            {"adc_temp", "temperature", C::Raw},
                            {"adc_gear", "gear", C::Raw},
                            {"adc_acu", "battery", C::Raw},
                            {"digit_gear", "gear_switch", C::Raw},
                            {"digit_sel", "selector_position", C::Raw},
                            {"digit_trig_1", "trigger_1", C::Raw},
                            {"digit_trig_2", "trigger_2", C::Raw}};
    // The v2 has two selector sensors whose words carry no flag, the v3 one sensor whose word
    // does.
    if (variant == MosfetVariant::V2)
        pelvar << KeyCoding{"adc_sel_auto", "selector_auto", C::TimesFive}
               << KeyCoding{"adc_sel_safe", "selector_safe", C::TimesFive};
    else
        pelvar << KeyCoding{"adc_sel", "selector", C::Analogue}
               << KeyCoding{"adc_sel_overexposed", "selector", C::Flag};
    return pelvar;
}

std::optional<KeyCoding> codingOf(int kind, int variant, const QString& key)
{
    for (const KeyCoding& coding : codings(kind, variant)) {
        if (key == QLatin1String(coding.key))
            return coding;
    }
    return std::nullopt;
}

// Joins the table to the layout by name, so a field name has to be spelled the same in both; a
// mismatch makes the key unreadable and unwritable, with no other sign.
std::optional<SensorField> fieldOf(int kind, int variant, const char* name)
{
    for (const SensorField& field : sensorLayout(kind, variant)) {
        if (field.name == QLatin1String(name))
            return field;
    }
    return std::nullopt;
}

} // namespace

namespace SensorEncoding {

// Keeps the order of the table.
QStringList keys(int kind, int variant)
{
    QStringList list;
    for (const KeyCoding& coding : codings(kind, variant))
        list << QString::fromLatin1(coding.key);
    return list;
}

bool hasKey(int kind, int variant, const QString& key)
{
    return codingOf(kind, variant, key).has_value();
}

// Gives -1 for a key the model lacks, a field missing from the layout or a field that cannot be
// read, so -1 is never a reading.
int read(int kind, int variant, const QByteArray& reply, const QString& key)
{
    const auto coding = codingOf(kind, variant, key);
    const auto field = coding ? fieldOf(kind, variant, coding->field) : std::nullopt;
    if (!field)
        return -1;
    const int raw = field->read(reply);
    if (raw < 0)
        return -1;
    switch (coding->coding) {
    case Coding::Raw:
        return raw;
    case Coding::Analogue:
        // A word of 0x89C4 has the flag set and 2500 below it: this gives 500 and the flag key 1.
        // The division drops a remainder, so 2503 also reads as 500.
        return (raw & analogueMask) / 5;
    case Coding::Flag:
        return raw & flagBit ? 1 : 0;
    case Coding::TimesFive:
        return raw / 5;
    }
    return -1;
}

bool write(int kind, int variant, QByteArray& reply, const QString& key, int value)
{
    const auto coding = codingOf(kind, variant, key);
    const auto field = coding ? fieldOf(kind, variant, coding->field) : std::nullopt;
    if (!field || value < 0)
        return false;
    // The old word is needed because a reading and its flag share it; each write below puts back
    // the half it does not own.
    const int raw = field->read(reply);
    if (raw < 0)
        return false;
    switch (coding->coding) {
    case Coding::Raw:
        return field->write(reply, value);
    case Coding::Analogue:
        if (value * 5 > analogueMask)
            return false;
        // Writing 500 over 0x8000 gives 0x89C4, so the overexposure flag survives a new reading.
        return field->write(reply, (raw & flagBit) | value * 5);
    case Coding::Flag:
        if (value > 1)
            return false;
        // Setting the flag on 0x09C4 gives 0x89C4 and clearing it restores the old word, with the
        // reading still 500.
        return field->write(reply, (raw & analogueMask) | (value ? flagBit : 0));
    case Coding::TimesFive:
        // Without a flag bit the limit is the field's own maximum, checked after scaling, so a
        // reading whose fivefold value does not fit is refused and the reply stays as it was.
        return value * 5 <= field->maximum() && field->write(reply, value * 5);
    }
    return false;
}

} // namespace SensorEncoding
