/*
 * Runs one fault at a time against one step of the wired link and judges how the link copes. For
 * each cell runCell builds a Cell, whose run brings an emulated adapter and unit up to the step,
 * arms the fault, starts the step and waits for a defined end, then checks that end, undoes the
 * damage and demands normal service again. The phases share the link's ordered log and find their
 * place in it by index, so the order in which indexes are taken matters. The statuses seen during
 * the step are condensed into a short code, which must be among those the expected table accepts
 * for that step, command and mode.
 */
#include "faultmatrix.h"

#include "devicekinds.h"
#include "firmwarepackage.h"
#include "onewireevents.h"
#include "settingschanges.h"
#include "updatescenario.h"

#include <QElapsedTimer>
#include <QtTest>

namespace FaultMatrix {

namespace {

// Longest waits in milliseconds. A step that has not come to rest within its bound is reported as
// HANG; the two firmware update steps get the longer bound. serveBoundMs applies after the
// recovery.
constexpr int restBoundMs = 25000;
constexpr int updateRestBoundMs = 45000;
constexpr int serveBoundMs = 30000;
constexpr int updateBlocks = 4;
const QString pin = QStringLiteral("123456");
const QString saveReason = QStringLiteral("general");
// Bytes of the general settings and the first profile that the restore cells change on the unit
// before it connects, so that a restore has something to undo.
const QList<int> changedBytes{10, 11, 40, 41};

// For these modes run sets wholeCommand on the fault rule. None of them is a read-through mode, so
// failure statuses are allowed to follow.
bool makesReplyUnreadable(FailureMode::Value mode)
{
    return mode == FailureMode::Silence || mode == FailureMode::LateReply ||
           mode == FailureMode::BadChecksum || mode == FailureMode::WrongLetter;
}

// A serial number reply naming another device only changes a command that reads one.
bool notApplicable(FailureMode::Value mode, quint8 letter)
{
    // For example OtherSerial on 'V' is not applicable and its code gets the "n/a " prefix, while
    // on 'G' it is a real fault.
    return mode == FailureMode::OtherSerial && letter != 'G' && letter != '4';
}

// Modes that leave the command's reply readable and unchanged: the link must go on as if
// nothing had happened.
bool readThrough(FailureMode::Value mode, quint8 letter)
{
    // A mode that does not apply counts as read through, so checkEnd holds it to the same rule of
    // no failure statuses.
    return mode == FailureMode::NoiseBeforeFrame || mode == FailureMode::SplitReply ||
           mode == FailureMode::TrailingBytes || notApplicable(mode, letter);
}

// Failure statuses that are the step's own doing: the unit set aside while the adapter
// updates, the adapter and the unit let go at the sign-out.
bool ownStatus(Step step, const QString& entry)
{
    // outcomeCode leaves these entries out of the code and checkEnd tolerates them after a
    // read-through fault. The match is per step: a lost adapter is expected at the sign-out but is
    // a failure during the adapter's own update.
    switch (step) {
    case Step::CordexUpdate:
        return entry == QLatin1String("mosfet: disconnected");
    case Step::Closing:
        return entry == QLatin1String("cordex: disconnected") ||
               entry == QLatin1String("mosfet: connection_interrupted");
    default:
        return false;
    }
}

// Statuses that tell the reader of the table what happened.
bool notable(const QString& entry)
{
    // Entries must match in full, including the exclamation mark where there is one. Besides
    // filtering the table's statuses, this list decides in atRest after which entry the link must
    // show service again, so adding a status here also delays rest.
    static const QStringList exact{
        "cordex: disconnected",         "cordex: connected!",
        "mosfet: connected!",           "mosfet: disconnected",
        "mosfet: connection_interrupted", "mosfet: forced_disconnect",
        "mosfet: recognizing_failed",   "mosfet: pin_authorization_request",
        "mosfet: pin_authorization_failed!", "mosfet: pin_authorization_success!",
        "upload cordex success",        "upload cordex failure",
        "upload mosfet success",        "upload mosfet failure",
        "upload mosfet reconnect",      "upload mosfet disconnected_during_restoring_settings",
    };
    // The prefix lets in the answer to a settings command whatever its reason is.
    return exact.contains(entry) || entry.startsWith(QLatin1String("settings "));
}

// Statuses that report a failure; a read-through fault must give none beyond the step's own.
bool failureStatus(const QString& entry)
{
    // The suffix tests cover both targets of an upload and the answer to any settings reason, such
    // as "settings general error".
    return entry == QLatin1String("cordex: disconnected") ||
           entry == QLatin1String("mosfet: disconnected") ||
           entry == QLatin1String("mosfet: connection_interrupted") ||
           entry == QLatin1String("mosfet: forced_disconnect") ||
           entry == QLatin1String("mosfet: pin_authorization_failed!") ||
           entry.endsWith(QLatin1String(" error")) || entry.endsWith(QLatin1String(" failure")) ||
           entry.endsWith(QLatin1String(" reconnect")) ||
           entry.endsWith(QLatin1String("disconnected_during_restoring_settings"));
}

// The entry's part of the outcome code: a failure's name, "ok" for a sign that the unit is
// served, or nothing.
QString codeToken(const QString& entry)
{
    // Several statuses share one token, so a unit lost in any of three ways reads as U-drop.
    // "cordex: connected!" is notable but has no token: it neither counts as a failure nor as
    // proof that the unit is served.
    static const QHash<QString, QString> tokens{
        {"cordex: disconnected", "A-lost"},
        {"mosfet: connection_interrupted", "U-int"},
        {"mosfet: disconnected", "U-drop"},
        {"mosfet: recognizing_failed", "U-drop"},
        {"mosfet: forced_disconnect", "U-drop"},
        {"mosfet: pin_authorization_request", "pin-ask"},
        {"mosfet: pin_authorization_failed!", "pin-no"},
        {"mosfet: connected!", "ok"},
        {"mosfet: pin_authorization_success!", "ok"},
        {"upload cordex success", "ok"},
        {"upload mosfet success", "ok"},
        {"upload cordex failure", "upd-fail"},
        {"upload mosfet failure", "upd-fail"},
        {"upload mosfet reconnect", "upd-retry"},
        {"upload mosfet disconnected_during_restoring_settings", "upd-lost"},
    };
    if (entry.startsWith(QLatin1String("settings "))) {
        // Everything from the third word on is the answer. "settings general error" gives "err",
        // "settings general " has an empty answer and gives "ok", and other answers stand in the
        // code as they are.
        const QString answer = entry.section(QLatin1Char(' '), 2);
        return answer.isEmpty() ? QStringLiteral("ok")
                                : answer == QLatin1String("error") ? QStringLiteral("err") : answer;
    }
    // An unknown entry yields an empty string, which outcomeCode skips.
    return tokens.value(entry);
}

// Reads the entries in log order and joins the failures with '+'. For example "mosfet:
// disconnected", "mosfet: recognizing_failed", "mosfet: connected!" become U-drop, U-drop, ok and
// give "U-drop>ok".
QString outcomeCode(Step step, const QStringList& entries, bool modeNotApplicable)
{
    QStringList failures;
    bool servedAfter = false;
    bool closed = false;
    for (const QString& entry : entries) {
        if (ownStatus(step, entry)) {
            // Only the sign-out sets this, so that a sign-out without failures reads "closed"
            // rather than "ok".
            closed = closed || step == Step::Closing;
            continue;
        }
        const QString token = codeToken(entry);
        if (token.isEmpty())
            continue;
        if (token == QLatin1String("ok")) {
            servedAfter = true;
            continue;
        }
        // Only neighbouring repeats are merged: a failure that comes back after a different one is
        // listed again, since the order of events is part of the code.
        if (failures.isEmpty() || failures.last() != token)
            failures << token;
        // A new failure cancels an earlier sign of service, so ">ok" is added only when the last
        // token was "ok".
        servedAfter = false;
    }
    QString code = failures.join(QLatin1Char('+'));
    // No failures gives "ok" even when there was no entry at all, as in a polling cell that the
    // fault did not disturb.
    if (failures.isEmpty())
        code = closed ? QStringLiteral("closed") : QStringLiteral("ok");
    else if (servedAfter)
        code += QStringLiteral(">ok");
    return modeNotApplicable ? QStringLiteral("n/a ") + code : code;
}

// Shortens an entry for the statuses column: "mosfet: connected!" becomes "mosfet:connected",
// "upload cordex success" becomes "upload:cordex success" and "settings general " becomes
// "general=ok".
QString shortStatus(const QString& entry)
{
    QString text = entry;
    text.remove(QLatin1Char('!'));
    if (text.startsWith(QLatin1String("settings "))) {
        const QStringList parts = text.split(QLatin1Char(' '));
        // value() gives an empty string for a missing part, so an entry without an answer is shown
        // as ok too.
        return parts.value(1) + QLatin1Char('=') +
               (parts.value(2).isEmpty() ? QStringLiteral("ok") : parts.value(2));
    }
    text.replace(QLatin1String("upload "), QLatin1String("upload:"));
    text.replace(QLatin1String(": "), QLatin1String(":"));
    return text;
}

// The state of one cell: a step, the command to disturb and the way to disturb it. It is good for
// a single run, because the indexes and the fault count are not reset.
class Cell
{
public:
    // The PIN step needs a unit that asks for one, so it gets the wavlet profile; the other steps
    // share one orvik profile.
    Cell(const StepInfo& info, const Injection& at, FailureMode::Value mode)
        : info(info), at(at), mode(mode),
          s(info.step == Step::Pin ? UnitProfile::wavlet(pin)
                                   : UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert))
    {
        // The wired object is the connection's context, so the connection ends with it. The lambda
        // holds this, so a Cell must stay where it was built.
        QObject::connect(&s.emulator, &Emulator::frameLogged, s.link->wired.get(),
                         [this](const FrameLogEntry& entry) { onFrame(entry); });
    }

    void run(CellResult& result);
    // The link's log from a little before the step on.
    QString brief() const { return s.brief(qMax(0, from - 4)); }

private:
    void onFrame(const FrameLogEntry& entry);
    bool prepare();
    void trigger();
    bool atRest() const;
    bool served(int mark) const;
    void checkEnd(CellResult& result);
    void recover();
    void checkServed();
    void compareImages(const char* when);
    bool startCordexUpdate();
    QStringList since(int index) const { return s.link->log.mid(index); }
    // Searches the whole log, preparation included, so callers compare the result with from or
    // another mark. contains, in contrast, starts at from.
    int lastIndexOf(const QString& entry) const { return s.link->log.lastIndexOf(entry); }
    bool contains(const QString& entry) const { return s.link->indexOf(entry, from) >= 0; }
    bool polled() const;
    Mosfet* unit() const { return s.link->devices.currentMosfet(); }

    // Kept by reference: the StepInfo must outlive the cell, as the entries of allSteps() do.
    const StepInfo& info;
    const Injection at;
    const FailureMode::Value mode;
    UpdateScenario s;
    // Length of the log when the step begins; entries before it belong to the preparation.
    int from = 0;
    // Log index at the first faulted request, or -1 while the fault has not struck.
    int injectedAt = -1;
    // Counts repeated requests too, and is shown as "[2x]" in front of the statuses.
    int faultedRequests = 0;
    // The image offered for a firmware update, kept to compare with what is installed after a
    // reported success.
    QByteArray body;
    QString packagePath;
    // Filled by trigger for a settings save; checkEnd looks for these bytes on the unit.
    QList<EepromByteWrite> expectedWrites;
};

// Turns the emulator's frames into what the waits need: replies become log entries such as "< G",
// and faulted requests mark where the fault struck.
void Cell::onFrame(const FrameLogEntry& entry)
{
    if (entry.direction == FrameLogEntry::Reply) {
        // A disturbed reply is left out, so "< G" stands for an answer that no fault touched.
        // served relies on this.
        if (entry.fault == FailureMode::None)
            s.link->add(QStringLiteral("< ") + QChar(entry.frame.letter));
        return;
    }
    if (entry.fault == FailureMode::None)
        return;
    // Retries that are hit as well raise the count, but only the first hit sets the index, so
    // everything after it counts as the reaction to the fault.
    ++faultedRequests;
    if (injectedAt < 0)
        injectedAt = s.link->log.size();
}

// Decides which sign of life served looks for. A wavlet, degraded or locked unit, or one in its
// bootloader, gives no sensors entries to wait for.
bool Cell::polled() const
{
    const Mosfet* current = unit();
    return current && current->kind != MosfetKind::Wavlet && !current->degraded &&
           !current->inBootloader && !current->locked;
}

// Brings the link to the moment just before the step; false means the step was not reached. The
// fault is not armed yet, so nothing here can be hit by it.
bool Cell::prepare()
{
    // Fetched while the unit is plugged in. The identification case unplugs the unit and does not
    // use the pointer afterwards.
    UnitModel* model = s.emulator.unit();
    switch (info.step) {
    // For these two the connection itself is the step, so it must not be started here; trigger
    // starts the scan once the fault is armed.
    case Step::AdapterStart:
    case Step::SettingsRead:
        return true;
    case Step::Identification:
        // With no unit on the line the adapter starts and the detection loop comes up empty. Only
        // the identification then remains for trigger, which plugs the unit in.
        s.emulator.unplugUnit();
        s.link->startScan();
        return s.link->waitForEntry(QStringLiteral("mosfet: recognizing_failed"), 12000) >= 0;
    case Step::Pin:
        s.link->startScan();
        return s.link->waitForEntry(QStringLiteral("mosfet: pin_authorization_request"), 12000) >=
               0;
    case Step::FactoryRestore:
    case Step::DefaultRestore: {
        QByteArray image = model->image();
        // Flipping the lowest bit changes a byte whatever its value, for example 0x40 to 0x41, so
        // a restore that does nothing cannot pass for a successful one.
        for (int address : changedBytes)
            image[address] = char(image.at(address) ^ 0x01);
        model->setImage(image);
        break;
    }
    case Step::ClearDtc:
        // Five bytes other than zero, because checkEnd takes five zero bytes as proof of the
        // clearing.
        model->setTroubleCodes(QByteArray::fromHex("0102030405"));
        break;
    case Step::CordexUpdate:
        // The same body goes to the emulated adapter, into the package file and into the member,
        // so the installed image can later be compared byte for byte.
        body = UpdateScenario::image(updateBlocks, 3);
        s.emulator.adapter().firmware.offer({body, QStringLiteral("0.7"), -1});
        packagePath = s.writePackage("P0.7S", body);
        break;
    case Step::UnitUpdate:
        body = UpdateScenario::image(updateBlocks, 5);
        model->firmware.offer({body, QStringLiteral("3.6"), -1});
        packagePath = s.writePackage("Q3.6P", body);
        break;
    default:
        break;
    }
    if (!s.connectUnit())
        return false;
    // The unit is polled before the step begins.
    return s.link->waitForEntry(QStringLiteral("sensors"), 5000) >= 0;
}

bool Cell::startCordexUpdate()
{
    return s.startCordexUpdate(packagePath);
}

// Sets the step going; run then watches the log for its end. It must come after the fault is
// armed, or the first command could slip past the rule.
void Cell::trigger()
{
    OneWireQueueManager& wired = *s.link->wired;
    switch (info.step) {
    case Step::AdapterStart:
    // Both steps start with the same scan and differ only in the command the fault waits for.
    case Step::SettingsRead:
        s.link->startScan();
        break;
    case Step::Identification:
        s.emulator.replugUnit();
        break;
    case Step::Pin:
        wired.onPinAuthorizationRequest(pin);
        break;
    // Nothing to start: prepare has already seen sensors, and the running poll walks into the
    // fault by itself.
    case Step::Polling:
        break;
    case Step::SettingsSave: {
        Eeprom& image = unit()->eeprom;
        const SettingsChangeSet changeSet = changeSetOfBytes(image, 4, saveReason);
        // Gathers the byte writes that the change set stands for before it is applied to the
        // image, so that checkEnd can look up each address on the unit.
        for (const Setting& setting : changeSet.settings)
            image.writeValue(expectedWrites, image.field(setting.name, setting.profile),
                             setting.value);
        // As the unit controller does: the change set queued, the save asked for.
        image.saving = true;
        image.apply(changeSet);
        wired.onSaveSettings();
        break;
    }
    case Step::FactoryRestore:
        wired.onRestoreSettings(QStringLiteral("factory"));
        break;
    case Step::DefaultRestore:
        wired.onRestoreSettings(QStringLiteral("default"));
        break;
    case Step::ClearDtc:
        wired.onClearDtc();
        break;
    case Step::CordexUpdate:
        QVERIFY(startCordexUpdate());
        break;
    case Step::UnitUpdate:
        s.updateFromFile(packagePath);
        break;
    case Step::Closing:
        // The sign-out. recover calls the same method with true to sign in again.
        wired.onUpdateSerialPortManagerState(false);
        break;
    }
}

// The link serves the unit again after index: a poll's sensors, or for a unit that is only
// kept alive, an answered serial-number read, after its latest connection.
bool Cell::served(int mark) const
{
    // After a loss there may be no current unit, or one that is no longer connected; neither
    // counts as served, whatever the log holds.
    const Mosfet* current = unit();
    if (!current || !current->connected)
        return false;
    const int connected = lastIndexOf(QStringLiteral("mosfet: connected!"));
    // The sign must follow both the mark and the latest connection. With mark 40, sensors at 50
    // and "mosfet: connected!" at 52, the search starts at 53, so the sensors of the former
    // connection do not count.
    const int after = qMax(mark, connected);
    const QString sign = polled() ? QStringLiteral("sensors") : QStringLiteral("< G");
    return s.link->indexOf(sign, after + 1) > after;
}

// Tells whether the step has reached an end that the table can describe. Entries in the log
// decide, together with whether a unit is still plugged in.
bool Cell::atRest() const
{
    // Without a fault there is no rest, so a cell whose command was not sent runs into the bound
    // and is reported as such.
    if (injectedAt < 0)
        return false;
    const QStringList log = since(from);
    // Losing the adapter ends any step, since nothing further can happen on the line until it
    // comes back.
    if (log.contains(QStringLiteral("cordex: disconnected")))
        return true;
    const int failed = lastIndexOf(QStringLiteral("upload ") +
                                   (info.step == Step::CordexUpdate ? "cordex" : "mosfet") +
                                   QStringLiteral(" failure"));
    switch (info.step) {
    // A sign-out rests only through the adapter's disconnection tested above; continued service is
    // no end for it.
    case Step::Closing:
        return false;
    case Step::CordexUpdate:
        // After a failed upload the adapter must connect again, because checkServed starts its new
        // attempt on a connected adapter.
        if (failed >= from)
            return s.link->indexOf(QStringLiteral("cordex: connected"), failed) > failed;
        if (!contains(QStringLiteral("upload cordex success")))
            return false;
        // The detection loop goes on, with or without a unit on the line.
        return served(lastIndexOf(QStringLiteral("upload cordex success"))) ||
               (!s.emulator.unit() &&
                s.link->indexOf(QStringLiteral("mosfet: recognizing_failed"), injectedAt) >= 0);
    case Step::UnitUpdate:
        // Three reconnect reports count as an end of their own, without waiting for a success or a
        // failure.
        if (s.count(QStringLiteral("upload mosfet reconnect"), from) >= 3)
            return true;
        // Either the unit is served after the failure, or it was pulled out and the detection loop
        // has reported since then that it finds none.
        if (failed >= from)
            return served(failed) ||
                   (!s.emulator.unit() &&
                    s.link->indexOf(QStringLiteral("mosfet: recognizing_failed"), failed) > 0);
        return contains(QStringLiteral("upload mosfet success")) &&
               served(lastIndexOf(QStringLiteral("upload mosfet success")));
    case Step::Pin: {
        // Searching from the fault on leaves out the request that prepare waited for; only a
        // renewed request or a refusal ends the step here.
        const QStringList after = since(injectedAt);
        if (after.contains(QStringLiteral("mosfet: pin_authorization_request")) ||
            after.contains(QStringLiteral("mosfet: pin_authorization_failed!")))
            return true;
        break;
    }
    default:
        break;
    }
    // The unit pulled off the line: the detection loop looks for it.
    if (!s.emulator.unit() &&
        s.link->indexOf(QStringLiteral("mosfet: recognizing_failed"), injectedAt) >= 0)
        return true;
    // Service must show after the last notable entry, not merely after the fault. With the fault
    // at 30, sensors at 32 and "mosfet: disconnected" at 34, the poll at 32 proves nothing and the
    // search starts at 35.
    int last = injectedAt;
    for (int i = injectedAt; i < s.link->log.size(); ++i)
        if (notable(s.link->log.at(i)))
            last = i;
    return served(last);
}

// Compares the program's copy of the settings with the unit's own bytes. Without a unit on the
// line, or with a profile that has no settings image, there is nothing to compare and it returns
// quietly.
void Cell::compareImages(const char* when)
{
    const Mosfet* current = unit();
    const UnitModel* model = s.emulator.unit();
    if (!model || !model->profile.hasSettingsImage())
        return;
    // On failure this returns from the method, so the loop below runs only with a loaded image.
    QVERIFY2(current && current->eeprom.isLoaded(),
             qPrintable(QStringLiteral("no image read %1: %2").arg(when, brief())));
    // The program's bytes are cast to quint8 because char may be signed, and values from 0x80 up
    // would then compare as negative numbers.
    for (int address = 0; address < Eeprom::imageSize; ++address)
        if (model->byte(address) != quint8(current->eeprom.image().at(address)))
            QFAIL(qPrintable(QStringLiteral("images differ at %1 %2: %3")
                                 .arg(address)
                                 .arg(when, brief())));
}

// Nothing reported as a success that did not happen, nothing lost.
void Cell::checkEnd(CellResult& result)
{
    // A failed step is acceptable here as long as it was reported as failed; whether that outcome
    // is the right one for the cell is left to the expected table.
    const QStringList log = since(from);
    if (readThrough(mode, at.letter)) {
        for (const QString& entry : log)
            QVERIFY2(!failureStatus(entry) || ownStatus(info.step, entry),
                     qPrintable(QStringLiteral("a fault that leaves the reply readable gave \"%1\": %2")
                                    .arg(entry, brief())));
        if (notApplicable(mode, at.letter))
            result.note = QStringLiteral("n/a: the reply carries no serial number; link unaffected");
    }
    const UnitModel* model = s.emulator.unit();
    // Gives the text after the reason in the first matching entry. An empty text means success, so
    // "none" is needed to tell a command that was never answered from one that succeeded.
    const auto reported = [&](const QString& reason) {
        for (const QString& entry : log)
            if (entry.startsWith(QStringLiteral("settings %1 ").arg(reason)))
                return entry.mid(QStringLiteral("settings %1 ").arg(reason).size());
        return QStringLiteral("none");
    };
    switch (info.step) {
    case Step::SettingsSave: {
        const QString answer = reported(saveReason);
        QVERIFY2(answer != QLatin1String("none"), qPrintable("the save was not answered: " + brief()));
        // Only a reported success is held against the unit's bytes. After an error the bytes may
        // be old or new.
        if (answer.isEmpty()) {
            QVERIFY(model);
            for (const EepromByteWrite& write : expectedWrites)
                QVERIFY2(model->byte(write.address) == write.value,
                         qPrintable(QStringLiteral("saved, but byte %1 is not on the unit: %2")
                                        .arg(write.address)
                                        .arg(brief())));
        }
        break;
    }
    case Step::FactoryRestore:
    case Step::DefaultRestore: {
        const QString reason = info.step == Step::FactoryRestore
                                   ? QStringLiteral("restore_factory_settings")
                                   : QStringLiteral("restore_default_settings");
        const QString answer = reported(reason);
        QVERIFY2(answer != QLatin1String("none"),
                 qPrintable("the restore was not answered: " + brief()));
        if (answer.isEmpty()) {
            QVERIFY(model);
            // Both kinds of restore are measured against the factory image, and only at the
            // addresses that prepare changed.
            for (int address : changedBytes)
                QVERIFY2(model->byte(address) == quint8(model->factoryImage().at(address)),
                         qPrintable(QStringLiteral("restored, but byte %1 is not: %2")
                                        .arg(address)
                                        .arg(brief())));
        }
        break;
    }
    case Step::ClearDtc: {
        const QString answer = reported(QStringLiteral("clear_dtc"));
        QVERIFY2(answer != QLatin1String("none"),
                 qPrintable("the clearing was not answered: " + brief()));
        if (answer.isEmpty()) {
            QVERIFY(model);
            QCOMPARE(model->troubleCodes(), QByteArray(5, '\0'));
        }
        break;
    }
    case Step::CordexUpdate:
        // QByteArray equality covers length and content, so a partly written image reported as a
        // success fails here.
        if (log.contains(QStringLiteral("upload cordex success")))
            QCOMPARE(s.emulator.adapter().firmware.installedImage(), body);
        break;
    case Step::UnitUpdate:
        if (log.contains(QStringLiteral("upload mosfet success"))) {
            QVERIFY(model);
            QCOMPARE(model->firmware.installedImage(), body);
            // The right image is not enough: the unit must also have left its bootloader.
            QVERIFY(!s.emulator.unit()->inBootloader());
        }
        break;
    default:
        break;
    }
    // After an interruption, or while the unit is not served, the comparison is left to
    // checkServed.
    if (served(from) && !log.contains(QStringLiteral("mosfet: connection_interrupted")))
        compareImages("at rest");
}

// Whatever was pulled out goes back; what the pages would do next, they do.
void Cell::recover()
{
    // The rules go first, or the reconnection below could be hit by the same fault.
    s.emulator.faults().clear();
    OneWireQueueManager& wired = *s.link->wired;
    const QStringList log = since(from);
    // The adapter comes before the unit, because the unit is reached through it. A sign-out is
    // excluded from the branch below, since there the adapter's disconnection is the step's own
    // doing.
    if (!s.emulator.isReady()) {
        QVERIFY(s.emulator.replugAdapter());
    } else if (log.contains(QStringLiteral("cordex: disconnected")) &&
               info.step != Step::Closing && !s.link->devices.cordex().connected) {
        // The adapter fell silent with its port left open: the user pulls it out and back.
        const int before = s.link->log.size();
        // The log already holds a "cordex: disconnected" from the fault, so the wait starts at the
        // length taken before unplugging.
        s.emulator.unplugAdapter();
        QVERIFY2(s.link->waitForEntry(QStringLiteral("cordex: disconnected"), 5000, before) >= 0,
                 qPrintable(brief()));
        QVERIFY(s.emulator.replugAdapter());
    }
    // The fault may have taken the unit off the line.
    if (!s.emulator.unit())
        QVERIFY(s.emulator.replugUnit());
    if (info.step == Step::Closing)
        wired.onUpdateSerialPortManagerState(true);
    // The interruption is acknowledged only if it belongs to this step and no connection followed.
    // If the unit never connected, the second index is -1 and the comparison still holds.
    const int interrupted = lastIndexOf(QStringLiteral("mosfet: connection_interrupted"));
    if (interrupted >= from && lastIndexOf(QStringLiteral("mosfet: connected!")) < interrupted &&
        unit())
        wired.onDisconnectMosfetEvent();
    if (lastIndexOf(QStringLiteral("mosfet: pin_authorization_failed!")) >= from)
        wired.onPinAuthorizationRequest(pin);
}

void Cell::checkServed()
{
    OneWireQueueManager& wired = *s.link->wired;
    // Service from before this point does not count, so the link has to prove itself after the
    // recovery.
    int mark = s.link->log.size();
    // A sign-in after the sign-out is served even when it came while the link was still closing.
    if (info.step == Step::Closing)
        QVERIFY2(s.link->waitForEntry(QStringLiteral("cordex: recognizing"), 15000, mark) >= 0,
                 qPrintable(brief()));
    // PIN requests since the step began are answered, as the user would.
    int pinAsked = from;
    // Not a pure test: each call also answers a PIN request that is still open. With a request at
    // 57 the PIN is sent and pinAsked becomes 58, so the same request is not answered twice.
    const auto servedNow = [&] {
        const int asked = s.link->indexOf(QStringLiteral("mosfet: pin_authorization_request"),
                                          pinAsked);
        if (asked >= pinAsked) {
            pinAsked = asked + 1;
            wired.onPinAuthorizationRequest(pin);
        }
        return served(mark);
    };
    // The lack of a success is what counts, so an update cut short without a failure entry is also
    // tried again.
    const bool cordexFailed = info.step == Step::CordexUpdate &&
                              !contains(QStringLiteral("upload cordex success"));
    const bool unitFailed = info.step == Step::UnitUpdate &&
                            !contains(QStringLiteral("upload mosfet success"));
    if (cordexFailed) {
        // A new attempt on the adapter, wherever the failed one left it.
        QVERIFY2(waitFor([&] { return s.link->devices.cordex().connected; }, serveBoundMs),
                 qPrintable(brief()));
        // The first attempt may have left its own end in the log, so the wait for the new one
        // starts here.
        const int again = s.link->log.size();
        QVERIFY(startCordexUpdate());
        QCOMPARE(s.waitForEnd(QStringLiteral("cordex"), updateRestBoundMs, again),
                 QStringLiteral("success"));
        QCOMPARE(s.emulator.adapter().firmware.installedImage(), body);
        // Moved on so that the service shown below comes after the update and not from before it.
        mark = s.link->log.size();
    } else if (unitFailed) {
        // The unit is found again (in its bootloader when the upload had begun) and takes a
        // new attempt.
        QVERIFY2(waitFor([&] {
                     // Called only so that a PIN request is answered; the wait has its own
                     // condition, as a unit in its bootloader may still need the new attempt.
                     servedNow();
                     return unit() && unit()->connected && !unit()->firmwareUpload.active &&
                            s.link->indexOf(QStringLiteral("mosfet: connected!"), mark) >= 0;
                 },
                         serveBoundMs),
                 qPrintable(brief()));
        const int again = s.link->log.size();
        s.updateFromFile(packagePath);
        QCOMPARE(s.waitForEnd(QStringLiteral("mosfet"), updateRestBoundMs, again),
                 QStringLiteral("success"));
        QCOMPARE(s.emulator.unit()->firmware.installedImage(), body);
        mark = s.link->log.size();
    }
    QVERIFY2(waitFor(servedNow, serveBoundMs),
             qPrintable(QStringLiteral("not served after the fault: %1").arg(brief())));
    // A fault must not leave the program with settings that differ from the unit's, even when all
    // looks well again.
    compareImages("when served again");
}

// Plays the cell through and fills result on the way, so that a failing cell still has its line in
// the table.
void Cell::run(CellResult& result)
{
    QVERIFY2(prepare(), qPrintable(QStringLiteral("the step was not reached: %1").arg(s.brief())));
    // Taken after the preparation and before the rule is armed, so the step's entries, and only
    // those, are judged.
    from = s.link->log.size();
    FaultRule rule(at.letter, mode, at.occurrence);
    rule.wholeCommand = makesReplyUnreadable(mode);
    s.emulator.faults().add(rule);
    QElapsedTimer clock;
    clock.start();
    trigger();
    const int bound = info.step == Step::CordexUpdate || info.step == Step::UnitUpdate
                          ? updateRestBoundMs
                          : restBoundMs;
    // The elapsed time is stored whether or not the step came to rest; for a hang it is roughly
    // the bound.
    const bool rested = waitFor([&] { return atRest(); }, bound);
    result.restMs = clock.elapsed();

    QStringList statuses;
    QStringList notableEntries;
    for (const QString& entry : since(from)) {
        if (!notable(entry))
            continue;
        notableEntries << entry;
        // Repeats are merged only for display; outcomeCode gets the full list and does its own
        // merging.
        if (statuses.isEmpty() || statuses.last() != shortStatus(entry))
            statuses << shortStatus(entry);
    }
    result.code = outcomeCode(info.step, notableEntries, notApplicable(mode, at.letter));
    if (statuses.isEmpty())
        statuses << (info.step == Step::Polling ? QStringLiteral("polling")
                                                : QStringLiteral("done"));
    // Gives for example "[1x] mosfet:disconnected > mosfet:connected".
    result.outcome = QStringLiteral("[%1x] ").arg(faultedRequests) +
                     statuses.join(QStringLiteral(" > "));
    if (!rested) {
        // The code is overwritten before QFAIL, because QFAIL returns from run at once.
        result.code = QStringLiteral("HANG");
        result.outcome += QStringLiteral(" HANG");
        QFAIL(qPrintable(injectedAt < 0 ? QStringLiteral("the fault was never injected: ") + brief()
                                        : QStringLiteral("no defined end within %1 ms: %2")
                                              .arg(bound)
                                              .arg(brief())));
    }
    checkEnd(result);
    // A failed check inside checkEnd or recover returns only from that method, so run has to ask
    // before it goes on.
    if (QTest::currentTestFailed())
        return;
    recover();
    if (QTest::currentTestFailed())
        return;
    checkServed();
}

struct ExpectedRow
{
    int line = 0;
    QString step;
    bool later = false;
    QString mode;
    QStringList outcomes;
};

// The parsed table. Lines that cannot be read are kept instead of dropped, so that
// expectedTableProblems can name them.
struct ExpectedTable
{
    QList<ExpectedRow> rows;
    QStringList unreadable; // lines that are no row, with their numbers
};

// Each row: the step, "first" or "later", the mode, then the accepted codes up to the line's
// end or a '#', with '|' between them.
const ExpectedTable& expectedTable()
{
    // Parsed once, at the first call; the references handed out stay valid afterwards.
    static const ExpectedTable table = [] {
        ExpectedTable read;
        const QStringList lines = QString::fromUtf8(expectedTableText()).split(QLatin1Char('\n'));
        for (int number = 1; number <= lines.size(); ++number) {
            // A line with only a remark becomes empty and is skipped, but still counts, so
            // reported numbers match the text.
            const QString text = lines.at(number - 1).section(QLatin1Char('#'), 0, 0).trimmed();
            if (text.isEmpty())
                continue;
            const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ExpectedRow row;
            row.line = number;
            row.step = words.value(0);
            row.later = words.value(1) == QLatin1String("later");
            row.mode = words.value(2);
            // The words are joined again before the split because a code may contain a space: "n/a
            // ok | U-drop>ok" gives "n/a ok" and "U-drop>ok".
            for (const QString& outcome : words.mid(3).join(QLatin1Char(' ')).split(QLatin1Char('|')))
                if (!outcome.trimmed().isEmpty())
                    row.outcomes << outcome.trimmed();
            // The size is tested first, so at(1) is not reached on a line that is too short.
            if (words.size() < 4 || (words.at(1) != QLatin1String("first") && !row.later) ||
                row.outcomes.isEmpty())
                read.unreadable << QStringLiteral("line %1: \"%2\"").arg(number).arg(text);
            else
                read.rows << row;
        }
        return read;
    }();
    return table;
}

bool knownMode(const QString& name)
{
    for (FailureMode::Value mode : allFailureModes())
        if (name == QLatin1String(failureModeName(mode)))
            return true;
    return false;
}

} // namespace

// The first matching row wins. Without one the list is empty, and since no code is contained in
// it, runCell reports the cell as differing.
QStringList expectedOutcomes(const QString& step, bool later, const QString& mode)
{
    for (const ExpectedRow& row : expectedTable().rows)
        if (row.step == step && row.later == later && row.mode == mode)
            return row.outcomes;
    return {};
}

// Returns an empty string when there is nothing to report. Unreadable lines and unknown step names
// come up whichever step is asked about, since they cannot be assigned to one; modes and
// duplicates are checked only in the rows of the given step.
QString expectedTableProblems(const QString& step)
{
    QStringList problems = expectedTable().unreadable;
    QSet<QString> cells;
    for (const ExpectedRow& row : expectedTable().rows) {
        const QString where = QStringLiteral("line %1: ").arg(row.line);
        if (!stepNamed(row.step))
            problems << where + QStringLiteral("unknown step \"%1\"").arg(row.step);
        if (row.step != step)
            continue;
        if (!knownMode(row.mode))
            problems << where + QStringLiteral("unknown mode \"%1\"").arg(row.mode);
        // The same mode may appear once for the first and once for the later command. A further
        // row would have no effect in expectedOutcomes, so it is reported.
        const QString cell = row.mode + (row.later ? QStringLiteral(" later") : QStringLiteral(" first"));
        if (cells.contains(cell))
            problems << where + QStringLiteral("a second row for %1").arg(cell);
        cells.insert(cell);
    }
    return problems.join(QStringLiteral("; "));
}

const QList<StepInfo>& allSteps()
{
    // Each step has two commands to disturb, given as letter and occurrence: {'r', 5} waits for
    // the fifth 'r'. The names must match the first word of the table's rows.
    static const QList<StepInfo> steps{
        {Step::AdapterStart, "adapter_start", {'v', 1}, {'5', 1}},
        {Step::Identification, "identification", {'V', 1}, {'G', 1}},
        {Step::Pin, "pin", {0xB0, 1}, {'G', 1}},
        {Step::SettingsRead, "settings_read", {'r', 1}, {'r', 5}},
        {Step::Polling, "polling", {'A', 1}, {'A', 3}},
        {Step::SettingsSave, "settings_save", {'2', 1}, {'w', 3}},
        {Step::FactoryRestore, "factory_restore", {'2', 1}, {'w', 1}},
        {Step::DefaultRestore, "default_restore", {'2', 1}, {'r', 2}},
        {Step::ClearDtc, "clear_dtc", {'2', 1}, {'C', 1}},
        {Step::CordexUpdate, "cordex_update", {'R', 1}, {'D', 2}},
        {Step::UnitUpdate, "unit_update", {'R', 1}, {'D', 2}},
        {Step::Closing, "closing", {'2', 1}, {'3', 1}},
    };
    return steps;
}

// Returns a pointer into the static list, which stays valid, or null for an unknown name.
const StepInfo* stepNamed(const QString& name)
{
    for (const StepInfo& info : allSteps())
        if (name == QLatin1String(info.name))
            return &info;
    return nullptr;
}

// Gives "v#1" for {'v', 1} and "b0#1" for {0xB0, 1}. The limit of 0x80 is needed because 0xB0 is a
// printable character in Latin-1 and would otherwise be shown as a sign instead of hex.
QString injectionText(const Injection& at)
{
    const QChar letter(at.letter);
    const QString name = at.letter < 0x80 && letter.isPrint()
                             ? QString(letter)
                             : QStringLiteral("%1").arg(at.letter, 2, 16, QLatin1Char('0'));
    return QStringLiteral("%1#%2").arg(name).arg(at.occurrence);
}

// Meant for one cell per test function or data row: currentTestFailed covers the whole of it, so a
// cell run after a failed one would stop after checkEnd and be marked as failed too.
CellResult runCell(const StepInfo& step, bool later, FailureMode::Value mode)
{
    CellResult result;
    const Injection at = later ? step.later : step.first;
    result.step = QString::fromLatin1(step.name);
    result.at = (later ? QStringLiteral("later ") : QStringLiteral("first ")) + injectionText(at);
    result.mode = QString::fromLatin1(failureModeName(mode));
    Cell cell(step, at, mode);
    cell.run(result);
    const QStringList expected = expectedOutcomes(result.step, later, result.mode);
    // The comparison also takes place when run has failed, so the note shows what was expected of
    // a hanging cell.
    if (!expected.contains(result.code)) {
        const QString difference =
            QStringLiteral("outcome differs from the expected table: expected \"%1\", got \"%2\" "
                           "(statuses: %3); log: %4")
                .arg(expected.isEmpty() ? QStringLiteral("(no row)")
                                        : expected.join(QLatin1Char('|')),
                     result.code, result.outcome, cell.brief());
        // An earlier failure is the more exact message, so the difference is raised as a failure
        // only when there was none.
        if (!QTest::currentTestFailed())
            QTest::qFail(qPrintable(difference), __FILE__, __LINE__);
        result.note += (result.note.isEmpty() ? QString() : QStringLiteral("; ")) +
                       QStringLiteral("expected ") + expected.join(QLatin1Char('|'));
    }
    if (QTest::currentTestFailed() && !result.note.contains(QLatin1String("FAILED")))
        result.note = QStringLiteral("FAILED ") + result.note;
    return result;
}

// Builds a heading and one line for each result. Negative widths align to the left and positive
// ones to the right; longer text is not cut and pushes the columns after it.
QStringList table(const QList<CellResult>& results)
{
    QStringList lines;
    lines << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7")
                 .arg(QStringLiteral("step"), -16)
                 .arg(QStringLiteral("command"), -10)
                 .arg(QStringLiteral("mode"), -18)
                 .arg(QStringLiteral("rest ms"), 7)
                 .arg(QStringLiteral("code"), -22)
                 .arg(QStringLiteral("statuses"), QStringLiteral("note"));
    for (const CellResult& r : results)
        lines << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7")
                     .arg(r.step, -16)
                     .arg(r.at, -10)
                     .arg(r.mode, -18)
                     .arg(r.restMs, 7)
                     .arg(r.code, -22)
                     .arg(r.outcome, r.note);
    // The outcome and the note go in through a single arg call, so a percent sign with a digit
    // inside the outcome is not taken for a place marker.
    return lines;
}

} // namespace FaultMatrix
