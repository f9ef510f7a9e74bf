/*
 * Turns raw readings into whole degrees and decides which firmware uses the expert settings
 * layout.
 */
#include "devicekinds.h"
#include "mosfet.h"

namespace {

// Linear thermistor curve around 20 degrees at 571 mV; slope in tenths of a millivolt per
// degree.
int linearTemperature(double mV, double slope)
{
    // At slope 22, 549 mV gives 22 * 10 / 22 + 20 = 30 degrees and 593 mV gives 10. The cast cuts
    // towards zero.
    if (mV < 571.0)
        return int((571.0 - mV) * 10.0 / slope + 20.0);
    if (mV > 571.0)
        return int(20.0 - (mV - 571.0) * 10.0 / slope);
    return 20;
}

} // namespace

int temperatureFromAdc(int kind, int variant, int raw)
{
    const double r = double(quint16(raw));
    // The factor is 1/1024, so raw 200 becomes 585.9 mV, which is 13 degrees on an Orvik.
    const double mV = r * 3000.0 * 0.0009765625;
    if (kind == MosfetKind::Orvik)
        return linearTemperature(mV, 22.0);
    if (kind != MosfetKind::Pelvar)
        return 0;
    if (variant == MosfetVariant::V2)
        return linearTemperature(mV, 19.0);
    if (variant == MosfetVariant::V3)
        return int(-3.34873988376343e-7 * r * r * r + 0.000576341025356275 * r * r -
                   0.433797408938779 * r + 159.353882561149);
    return 0;
}

bool usesExpertEepromStructure(int kind, int variant, int edition, const FirmwareVersion& version)
{
    // Other kinds always count as expert. For an Orvik, the Unknown edition (3) also passes the
    // edition test, being above Advanced (1).
    Q_UNUSED(variant)
    return kind != MosfetKind::Orvik || edition > FirmwareEdition::Advanced ||
           version >= FirmwareVersion("3.0-01");
}
