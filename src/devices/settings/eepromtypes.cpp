/*
 * Gives the settings value types their construction and comparison. A Setting works out its own
 * profilable flag from its name, by looking it up in the fixed list here, so callers cannot pass a
 * flag that disagrees with it.
 */
#include "eepromtypes.h"

#include <algorithm>
#include <iterator>

namespace {

using N = SettingsList::Name;

// The settings the pages treat as per-profile values.
constexpr N profilableNames[] = {
    N::BURST_VALUE,
    N::BURST_MODE,
    N::CYCLE_DETECTION,
    N::CYCLE_DETECTION_MANUAL_SEMI,
    N::CYCLE_DETECTION_MANUAL_BURST,
    N::FIRE_MODE_AUTO,
    N::FIRE_MODE_SAFE,
    N::FIRE_MODE_SEMI,
    N::MAGAZINE,
    N::MAGAZINE_LIMIT,
    N::MAGAZINE_RELOAD_TIME,
    N::MAGAZINE_WARNING,
    N::PRECOCKING,
    N::PRECOCKING_MANUAL_SEMI,
    N::PRECOCKING_MANUAL_BURST,
    N::PRECOCKING_MANUAL_AUTO,
    N::PRECOCKING_SWITCH,
    N::ROF_ADAPTIVE,
    N::ROF_DELAY,
    N::ROF_PWM,
    N::ROF_TYPE,
    N::TRIGGER_MODE,
    N::TRIGGER_SENSITIVITY,
    N::TRIGGER_SENSITIVITY_1,
    N::TRIGGER_SENSITIVITY_2,
    N::VIBRATION,
};

} // namespace

Setting::Setting(SettingsList::Name name, qint32 value, qint16 profile)
    : name(name), profilable(isProfilable(name)), profile(profile), value(value)
{
}

bool Setting::isProfilable(SettingsList::Name name)
{
    // A name missing from the list simply counts as not profilable; the order of the list has no
    // effect.
    return std::find(std::begin(profilableNames), std::end(profilableNames), name) !=
           std::end(profilableNames);
}

bool Setting::operator==(const Setting& other) const
{
    // Two changes of the same setting with different values are unequal, so this does not find
    // "the same setting" in a list.
    return name == other.name && profilable == other.profilable && profile == other.profile &&
           value == other.value;
}

bool EepromField::operator==(const EepromField& other) const
{
    // Address order counts: the same bytes listed in reverse make a different field.
    return addresses == other.addresses && mask == other.mask;
}

bool EepromByteWrite::operator==(const EepromByteWrite& other) const
{
    return address == other.address && value == other.value;
}
