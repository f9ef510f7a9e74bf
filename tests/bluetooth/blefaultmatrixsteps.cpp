// The steps of the Bluetooth fault matrix, with the operations of each that a fault can hit,
// and where a mode goes in a step.
#include "blefaultmatrix.h"

namespace BleFaultMatrix {

namespace {

using K = BleOperation;

// Connect operations name the peripheral by its address, so these must equal the addresses the
// test rig gives its peripherals.
const QString talloAddress = QStringLiteral("C0:FF:EE:00:00:07");
const QString orvBtAddress = QStringLiteral("C0:FF:EE:00:00:0B");
const QString wavletAddress = QStringLiteral("C0:FF:EE:00:00:57");

// A search offers a single operation, so a later placement in a discovery step means a second
// search.
const QList<Operation> scanOnly{{K::Scan, QStringLiteral("scan"), 1}};
// Two moments for the same loss. The early placement takes the first and the later one the second,
// so steps with this list need no second pass to tell early from late.
const QList<Operation> lostLink{{K::LinkLoss, QStringLiteral("at once"), 1},
                                {K::LinkLoss, QStringLiteral("a little later"), 2}};

// Modes that the simulator's reply faults count: they count the writes that get a reply.
bool countedAsReply(BleFailureMode::Value mode)
{
    // Relies on the order of the enumerators: a mode inserted between these two is counted by
    // replies as well, and one moved outside is not.
    return mode >= BleFailureMode::Silence && mode <= BleFailureMode::DropErrorAfter;
}

bool backInWrongMode(BleFailureMode::Value mode)
{
    // The two families name the same fault differently, one for the update mode and one for the
    // bootloader.
    return mode == BleFailureMode::BackInUpdateMode || mode == BleFailureMode::BackInBootloader;
}

// The phases that a cell can run twice on one station: a connection, then another.
bool repeatable(Phase phase)
{
    // Connected, disconnect and update phases are left out because they cannot simply be run again
    // on the same station. A later placement there needs a second matching operation within the
    // step.
    return phase == Phase::Discovery || phase == Phase::Chain || phase == Phase::Pin ||
           phase == Phase::StateRead || phase == Phase::Identity;
}

QString kindsText(const QList<BleOperation>& kinds)
{
    // Used in the reason given when a step has none of the operations that a mode can hit.
    QStringList names;
    for (BleOperation kind : kinds)
        names << bleOperationName(kind);
    return names.join(QStringLiteral(" or "));
}

QString familyText(const QString& family)
{
    // A family other than these two gets the Orvik unit's name, so a new family needs a case here.
    if (family == QLatin1String("tallo"))
        return QStringLiteral("Tallo");
    if (family == QLatin1String("wavlet"))
        return QStringLiteral("Wavlet");
    return QStringLiteral("Orvik unit");
}

} // namespace

// Built on the first call and kept for the rest of the program, so pointers into it, such as those
// from stepNamed(), stay valid. The rows copy the lists and addresses above, which are initialized
// at program start; a call from another file's static initialization could come before they are
// filled.
const QList<StepInfo>& allSteps()
{
    // A row gives the family, the name, the phase, whether the peripheral starts in its update
    // mode or bootloader, and the operations. An operation has a kind, a target and an occurrence;
    // a write may add its number among the writes that get a reply, or the mark that it restarts
    // the peripheral. Occurrences in update rows run on through the whole update: the Wavlet's
    // second connect is in update_last_reconnect. On its "data", write 1 is the 0xBF frame, so
    // writes 2 and 5 are the first and fourth of 4 chunks. The order of operations matters, as
    // placement() takes the first or the last match.
    static const QList<StepInfo> steps{
        {"tallo", "discovery", Phase::Discovery, false, scanOnly},
        {"tallo", "chain", Phase::Chain, false,
         {{K::Connect, talloAddress, 1},
          {K::ServiceDiscovery, QStringLiteral("tallo"), 1},
          {K::DetailDiscovery, QStringLiteral("tallo"), 1},
          {K::Characteristic, QStringLiteral("communication"), 1}}},
        {"tallo", "pin", Phase::Pin, false,
         {{K::Write, QStringLiteral("communication"), 1},
          {K::Reply, QStringLiteral("0xb0"), 1},
          {K::PinCheck, QString(), 1}}},
        {"tallo", "connected", Phase::Connected, false, lostLink},
        {"tallo", "disconnect", Phase::Disconnect, false, lostLink},

        {"wavlet", "discovery", Phase::Discovery, false, scanOnly},
        {"wavlet", "chain", Phase::Chain, false,
         {{K::Connect, wavletAddress, 1},
          {K::ServiceDiscovery, QStringLiteral("device_information"), 1},
          {K::ServiceDiscovery, QStringLiteral("wavlet"), 1},
          {K::DetailDiscovery, QStringLiteral("device_information"), 1},
          {K::DetailDiscovery, QStringLiteral("wavlet"), 1},
          {K::Characteristic, QStringLiteral("communication"), 1}}},
        {"wavlet", "pin", Phase::Pin, false,
         {{K::Write, QStringLiteral("communication"), 1},
          {K::Reply, QStringLiteral("0xb0"), 1},
          {K::PinCheck, QString(), 1}}},
        // The read of "wavlet_state", then the notifications of every characteristic turned
        // on and the application's characteristics checked; the detail discovery before it
        // lists the characteristics these rely on.
        {"wavlet", "state", Phase::StateRead, false,
         {{K::Read, QStringLiteral("wavlet_state"), 1},
          {K::Characteristic, QStringLiteral("wavlet_state"), 1},
          {K::Characteristic, QStringLiteral("etu_sensors"), 1}}},
        // In its application the adapter tells who it is by reads of the device information
        // service, which no mode hits; in its bootloader by 'G' and 'P' on "communication" and
        // 0xBF on "data", which the step runs.
        {"wavlet", "identity", Phase::Identity, true,
         {{K::Write, QStringLiteral("communication"), 2},
          {K::Write, QStringLiteral("data"), 1},
          {K::Reply, QStringLiteral("0x47"), 1},
          {K::Reply, QStringLiteral("0x50"), 1},
          {K::Reply, QStringLiteral("0xbf"), 1}}},
        {"wavlet", "connected", Phase::Connected, false, lostLink},
        // The upload from the application, with 4 chunks. On "communication" 0xB1 restarts it
        // into its bootloader, the reconnection's PIN, 'G' and 'P' follow, 'c' begins the
        // transfer, 'N' finishes it and restarts the adapter, and the last reconnection's PIN
        // comes; on "data" 0xBF, then the chunks.
        {"wavlet", "update_restart", Phase::UpdateRestart, false,
         {{K::Write, QStringLiteral("communication"), 1, Operation::restarting},
          {K::Restart, QStringLiteral("into the bootloader"), 1}}},
        {"wavlet", "update_reconnect", Phase::UpdateReconnect, false,
         {{K::Connect, wavletAddress, 1},
          {K::ServiceDiscovery, QStringLiteral("device_information"), 1},
          {K::ServiceDiscovery, QStringLiteral("wavlet"), 1},
          {K::DetailDiscovery, QStringLiteral("device_information"), 1},
          {K::DetailDiscovery, QStringLiteral("wavlet"), 1},
          {K::Characteristic, QStringLiteral("communication"), 1}}},
        // The same reconnection's PIN, state read and identity frames.
        {"wavlet", "update_reconnect_pin", Phase::UpdateReconnect, false,
         {{K::Write, QStringLiteral("communication"), 2, 1},
          {K::Write, QStringLiteral("data"), 1},
          {K::Reply, QStringLiteral("0xb0"), 1},
          {K::PinCheck, QString(), 1},
          {K::Reply, QStringLiteral("0x47"), 1},
          {K::Reply, QStringLiteral("0xbf"), 1}}},
        {"wavlet", "update_begin", Phase::UpdateStart, false,
         {{K::Write, QStringLiteral("communication"), 5, 4},
          {K::Reply, QStringLiteral("0x63"), 1}}},
        {"wavlet", "update_chunks", Phase::UpdateChunks, false,
         {{K::Write, QStringLiteral("data"), 2},
          {K::Write, QStringLiteral("data"), 5},
          {K::Reply, QStringLiteral("0x44"), 1},
          {K::Reply, QStringLiteral("0x44"), 4},
          {K::ChunkEcho, QString(), 1}}},
        {"wavlet", "update_finish", Phase::UpdateEnd, false,
         {{K::Write, QStringLiteral("communication"), 6, Operation::restarting},
          {K::Restart, QStringLiteral("into the application"), 1}},
         "finalizing"},
        {"wavlet", "update_last_reconnect", Phase::UpdateLastReconnect, false,
         {{K::Connect, wavletAddress, 2},
          {K::ServiceDiscovery, QStringLiteral("device_information"), 2},
          {K::ServiceDiscovery, QStringLiteral("wavlet"), 2},
          {K::DetailDiscovery, QStringLiteral("device_information"), 2},
          {K::DetailDiscovery, QStringLiteral("wavlet"), 2},
          {K::Characteristic, QStringLiteral("communication"), 2},
          {K::Characteristic, QStringLiteral("wavlet_state"), 2},
          {K::Write, QStringLiteral("communication"), 7, 5},
          {K::Reply, QStringLiteral("0xb0"), 2},
          {K::PinCheck, QString(), 1}},
         "finalizing"},
        {"wavlet", "disconnect", Phase::Disconnect, false, lostLink},

        {"orvbt", "discovery", Phase::Discovery, false, scanOnly},
        {"orvbt", "chain", Phase::Chain, false,
         {{K::Connect, orvBtAddress, 1},
          {K::ServiceDiscovery, QStringLiteral("device_information"), 1},
          {K::ServiceDiscovery, QStringLiteral("nortak"), 1},
          {K::DetailDiscovery, QStringLiteral("device_information"), 1},
          {K::DetailDiscovery, QStringLiteral("ota"), 1},
          {K::Characteristic, QStringLiteral("system_id"), 1},
          {K::Characteristic, QStringLiteral("communication"), 1}}},
        {"orvbt", "chain_update_mode", Phase::Chain, true,
         {{K::Connect, orvBtAddress, 1},
          {K::ServiceDiscovery, QStringLiteral("ota"), 1},
          {K::DetailDiscovery, QStringLiteral("ota"), 1},
          {K::Characteristic, QStringLiteral("ota_control"), 1},
          {K::Characteristic, QStringLiteral("ota_data"), 1}}},
        {"orvbt", "pin", Phase::Pin, false,
         {{K::Write, QStringLiteral("communication"), 1},
          {K::Reply, QStringLiteral("0xb0"), 1},
          {K::PinCheck, QString(), 1}}},
        {"orvbt", "identity", Phase::Identity, false,
         {{K::Read, QStringLiteral("system_id"), 1},
          {K::Write, QStringLiteral("communication"), 2},
          {K::Write, QStringLiteral("communication"), 4},
          {K::Reply, QStringLiteral("0x53"), 1},
          {K::Reply, QStringLiteral("0x56"), 1}}},
        {"orvbt", "connected", Phase::Connected, false, lostLink},
        // The update from the main program: on "ota_control" 0x00 restarts it, 0x00 opens the
        // transfer, 0x03 ends it and 0x04 restarts it; its connects are the two reconnections.
        {"orvbt", "update_restart", Phase::UpdateRestart, false,
         {{K::Write, QStringLiteral("ota_control"), 1, Operation::restarting},
          {K::Restart, QStringLiteral("into the update mode"), 1}}},
        {"orvbt", "update_reconnect", Phase::UpdateReconnect, false,
         {{K::Connect, orvBtAddress, 1},
          {K::ServiceDiscovery, QStringLiteral("ota"), 1},
          {K::DetailDiscovery, QStringLiteral("ota"), 1},
          {K::Characteristic, QStringLiteral("ota_control"), 1},
          {K::Characteristic, QStringLiteral("ota_data"), 1}}},
        {"orvbt", "update_start", Phase::UpdateStart, false,
         {{K::Write, QStringLiteral("ota_control"), 2, 1}}},
        {"orvbt", "update_chunks", Phase::UpdateChunks, false,
         {{K::Write, QStringLiteral("ota_data"), 1}, {K::Write, QStringLiteral("ota_data"), 3}}},
        {"orvbt", "update_end", Phase::UpdateEnd, false,
         {{K::Write, QStringLiteral("ota_control"), 3, 2},
          {K::Write, QStringLiteral("ota_control"), 4, Operation::restarting},
          {K::Restart, QStringLiteral("into the main program"), 1}},
         "finalizing"},
        {"orvbt", "update_last_reconnect", Phase::UpdateLastReconnect, false,
         {{K::Connect, orvBtAddress, 2},
          {K::ServiceDiscovery, QStringLiteral("nortak"), 1},
          {K::DetailDiscovery, QStringLiteral("nortak"), 1},
          {K::Characteristic, QStringLiteral("communication"), 1},
          {K::Write, QStringLiteral("communication"), 1},
          {K::Reply, QStringLiteral("0xb0"), 1},
          {K::PinCheck, QString(), 1},
          {K::Reply, QStringLiteral("0x56"), 1}},
         "finalizing"},
        {"orvbt", "update_abort", Phase::UpdateAbort, false, lostLink},
        {"orvbt", "disconnect", Phase::Disconnect, false, lostLink},
    };
    return steps;
}

QString stepKey(const StepInfo& step)
{
    // Family and name together identify a step, as in "wavlet/update_begin"; the name alone does
    // not, since the families share names such as "chain".
    return QString::fromLatin1(step.family) + QLatin1Char('/') + QString::fromLatin1(step.name);
}

const StepInfo* stepNamed(const QString& key)
{
    // Compares the full key, case included. The pointer returned belongs to the table and must not
    // be deleted.
    for (const StepInfo& step : allSteps())
        if (stepKey(step) == key)
            return &step;
    // An unknown key gives null, which callers have to check before using the step.
    return nullptr;
}

// Decides which operation of a step a mode hits. It drops the operations the mode cannot hit, then
// takes the first one left or, for a later placement, the last one or a second pass through the
// step. Where nothing fits, the reason says why the cell is empty.
Placement placement(const StepInfo& step, BleFailureMode::Value mode, bool later)
{
    // The early returns below set only the reason, so they rely on a fresh placement not applying.
    Placement where;
    const QString family = QString::fromLatin1(step.family);
    // Asked first, so that a fault foreign to the family is reported as such and not as an
    // operation missing from the step.
    if (!bleFailureModeFamilies(mode).contains(family)) {
        where.reason = QStringLiteral("the %1 has no such fault").arg(familyText(family));
        return where;
    }
    const QList<BleOperation> kinds = bleFailureModeOperations(mode);
    QList<Operation> candidates;
    // These two remember why operations were dropped, so that an empty result can give the precise
    // reason.
    bool restartingWrite = false;
    bool otherRestart = false;
    // Taken by copy, because the occurrence may be rewritten below while the table is shared by
    // all callers.
    for (Operation operation : step.operations) {
        if (!kinds.contains(operation.kind))
            continue;
        // Reply faults count only writes that get a reply, so for them the occurrence in the table
        // may be too high and has to be translated.
        if (operation.kind == K::Write && countedAsReply(mode)) {
            // Tested before the number below, since the mark is no count. Such a write takes the
            // link down with the restart, so no reply is left to tamper with.
            if (operation.replyOccurrence == Operation::restarting) {
                restartingWrite = true;
                continue;
            }
            // The Wavlet's 'c' is write 5 on "communication", after 0xB1, the PIN, 'G' and 'P'. As
            // 0xB1 restarts the adapter without a reply, 'c' is reply write 4. 'N' is skipped in
            // the same way, so the last PIN is write 7 but reply write 5.
            if (operation.replyOccurrence > 0)
                operation.occurrence = operation.replyOccurrence;
        }
        // Coming back in the wrong mode is a matter of the restart into the main program.
        if (operation.kind == K::Restart && backInWrongMode(mode) &&
            !operation.target.contains(QLatin1String("main program")) &&
            !operation.target.contains(QLatin1String("application"))) {
            // Restarts "into the bootloader" and "into the update mode" end here, because arriving
            // in that mode is what they are meant to do.
            otherRestart = true;
            continue;
        }
        candidates << operation;
    }
    // Dropped operations matter only if nothing else is left. In the Orvik unit's update_end, a
    // reply mode loses write 4 on "ota_control" but can still hit write 3, as reply write 2. When
    // both reasons hold, the restarting write is the one reported.
    if (candidates.isEmpty()) {
        where.reason = restartingWrite
                           ? QStringLiteral("the write restarts the peripheral, losing the link")
                       : otherRestart ? QStringLiteral("no restart into the main program")
                                      : QStringLiteral("no %1 in the step").arg(kindsText(kinds));
        return where;
    }
    where.applies = true;
    where.at = candidates.first();
    // The early placement is complete here: the first match, in the first pass.
    if (!later)
        return where;
    // A fault of the peripheral itself is not tied to one occurrence, so a second operation in the
    // step offers no later moment. Only a second pass does, with the fault set between the two.
    if (isPeripheralFault(mode)) {
        if (!repeatable(step.phase)) {
            where.applies = false;
            where.reason = QStringLiteral("the peripheral's own fault, on for the whole step");
        }
        where.secondPass = where.applies;
        // The operation found first stays in place even when the placement does not apply, so
        // callers must look at applies before using it.
        return where;
    }
    // A second match is preferred to a second pass. In the Wavlet's update_chunks, a mode that
    // hits only writes goes to write 2 on "data" early and to write 5 later. With a single match,
    // the step is run again if its phase allows it.
    if (candidates.size() > 1) {
        where.at = candidates.last();
    } else if (repeatable(step.phase)) {
        where.secondPass = true;
    } else {
        where.applies = false;
        where.reason = QStringLiteral("one %1 in the step").arg(bleOperationName(where.at.kind));
    }
    return where;
}

QString placementText(const Placement& where)
{
    // The reason is not part of this text; a caller that wants to show it reads it from the
    // placement.
    if (!where.applies)
        return QStringLiteral("-");
    // For a mode counted by replies the number shown is the translated one, so the Wavlet's 'c'
    // appears as "#4" for such a mode and as "#5" for other modes that hit the write.
    QString text = bleOperationName(where.at.kind);
    // A PIN check has no target, and the test keeps a stray blank out of its text.
    if (!where.at.target.isEmpty())
        text += QLatin1Char(' ') + where.at.target;
    // A number would add nothing for these kinds: scans, PIN checks and restarts have occurrence 1
    // throughout the table, and the two link losses are told apart by their targets.
    if (where.at.kind != BleOperation::LinkLoss && where.at.kind != BleOperation::PinCheck &&
        where.at.kind != BleOperation::Restart && where.at.kind != BleOperation::Scan)
        text += QStringLiteral("#%1").arg(where.at.occurrence);
    // Keeps the early and the later placement apart where both name the same operation and differ
    // only in the pass.
    if (where.secondPass)
        text += QStringLiteral(" (2nd)");
    return text;
}

} // namespace BleFaultMatrix
