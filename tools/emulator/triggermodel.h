#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

struct UnitProfile;

// A unit's trigger as its sensor sees it. The trigger stands at a position from 0 (released)
// to 1 (fully pulled), or moves through timed steps on the emulator's clock (pull, hold,
// release, optionally over and over). Each sensor reply reads it anew:
// - continuous sensors ("adc_trig"): the position mapped linearly onto the travel from the
//   release reading to the press reading, the reading falling when the trigger is pulled on a
//   regular Pelvar v2 trigger and on the Orvik v2 Drevo, rising on the Pelvar v2 Ruvell trigger
//   (TRIGGER_TYPE 1), the Pelvar v3 and the Orvik v3. The travel is the unit's stored
//   TRIGGER_POSITION_RELEASE and _PRESS when they lie in the model's direction, otherwise the
//   model's own (a fresh unit's sensor), or the one a test sets; plus noise of +-noise counts;
// - the Orvik v2's five zone switches ("digit_trig", bit k for zone k + 1): zone k + 1 is
//   reached from position (k + 0.5) / 5 on, and the covered zones read as reached at rest;
// - the stage flags ("digit_trig_1", "digit_trig_2") from the stored thresholds of the active
//   profile: one stage at TRIGGER_SENSITIVITY (Orvik v2: TRIGGER_VALUE), two stages at _1 and
//   _2 (TRIGGER_VALUE_1, _2) by TRIGGER_MODE; an active flag is 133 on the Orvik v3, else 1;
// - saturation sets "adc_trig_overexposed" while it lasts.
// The trigger takes over those keys of the reply from its first use on.
class TriggerModel
{
public:
    struct Step
    {
        double position = 0; // where the step ends
        int ms = 0;          // how long it takes to get there
    };

    static constexpr int defaultLowReading = 200;
    static constexpr int defaultHighReading = 700;

    bool inUse() const { return used; }
    // Stops the model: the trigger keys are the reply's own again.
    void release() { used = false; }

    void setPosition(double position);
    // From the position at nowNs through the steps; with loop the steps repeat, each round
    // starting where the last step ends.
    void move(const QList<Step>& steps, bool loop, qint64 nowNs);
    double position(qint64 nowNs) const;
    bool moving(qint64 nowNs) const;
    // The sensor's travel in station counts (release and press readings); a negative release
    // goes back to the stored or the model's own travel.
    void setTravel(int releaseReading, int pressReading);
    void setNoise(int counts);
    void setSaturated(bool on);
    bool saturated() const { return overexposed; }
    void setCoveredZones(int zones);
    int coveredZones() const { return covered; }

    // Whether the model's reading falls when the trigger is pulled.
    static bool falls(const UnitProfile& profile, const QByteArray& image);
    // The travel this unit's sensor has now: {release, press}.
    QPair<int, int> travel(const UnitProfile& profile, const QByteArray& image) const;
    // The trigger's keys for a reply at nowNs.
    QHash<QString, int> readings(const UnitProfile& profile, const QByteArray& image,
                                 qint64 nowNs);

private:
    int noiseNow();

    bool used = false;
    double start = 0; // the position the steps start from
    QList<Step> steps;
    bool loop = false;
    qint64 startNs = 0;
    int explicitRelease = -1;
    int explicitPress = -1;
    int noise = 0;
    quint32 noiseState = 0x2545F491u;
    bool overexposed = false;
    int covered = 0;
};
