/*
 * Joins the serial line, the adapter, the unit and the fault plan into one emulated device. Bytes
 * from the line are cut into frames; for each frame onRequest takes a planned fault, finds the
 * addressee, logs the request, gets an answer from the adapter or the unit and gives the reply to
 * the line. The reply is logged later, when the line reports it as transmitted, because its real
 * times are known then.
 */
#include "emulator.h"

#include "replyshaper.h"

namespace {
constexpr qint64 nsPerMs = 1000000;
constexpr quint8 regionalLockLetter = '6';
constexpr quint8 regionalLockReplyLetter = 'w';
} // namespace

Emulator::Emulator(QObject* parent) : QObject(parent), line(clock)
{
    clock.start();
    connect(&line, &SerialLine::bytesArrived, this, &Emulator::onBytesArrived);
    connect(&line, &SerialLine::transmitted, this, &Emulator::onTransmitted);
    if (line.plug())
        cordex.powerUp(elapsedNs());
}

Emulator::~Emulator() = default;

QString Emulator::exportLine() const
{
    return QStringLiteral("export VELDA_ADAPTER_PORTS=%1").arg(portName());
}

// The emulator owns the unit. The returned pointer stays good after unplugUnit, which only sets
// the unit aside, but not once another unit takes its place.
UnitModel* Emulator::plugUnit(const UnitProfile& profile)
{
    current = std::make_unique<UnitModel>(profile);
    current->plugIn(elapsedNs(), cordex.modeByte());
    return current.get();
}

void Emulator::unplugUnit()
{
    if (current)
        unplugged = std::move(current);
}

bool Emulator::replugUnit()
{
    if (!unplugged)
        return false;
    current = std::move(unplugged);
    current->plugIn(elapsedNs(), cordex.modeByte());
    return true;
}

// Half-read bytes and waiting replies belong to the old connection. With the list cleared,
// onTransmitted ignores a late report about one of them. The unit stays plugged in.
void Emulator::unplugAdapter()
{
    line.unplug();
    reader.clear();
    repliesOnTheLine.clear();
}

bool Emulator::replugAdapter()
{
    if (!line.plug())
        return false;
    cordex.powerUp(elapsedNs());
    return true;
}

void Emulator::onBytesArrived(const QByteArray& bytes, qint64 startNs, qint64 endNs)
{
    for (const Frame& request : reader.feed(bytes)) {
        onRequest(request, startNs, endNs);
        // A fault may have unplugged the adapter on this frame, and the frames after it in the
        // same bytes must then get no answer.
        if (!line.isPlugged())
            return;
    }
}

Addressee Emulator::addresseeOf(quint8 letter, qint64 nowNs)
{
    // The adapter comes first, so a letter it takes does not reach the unit as a request. Being
    // the addressee does not promise a reply: a restarting adapter is named here but stays silent.
    if (cordex.takesLetter(letter, nowNs))
        return Addressee::Adapter;
    if (!cordex.relays(nowNs) || !current || !current->reachable(cordex.linePower(), nowNs))
        return Addressee::Nobody;
    return Addressee::Unit;
}

bool Emulator::fastLink() const
{
    return cordex.fastMode() && current && current->fastMode();
}

void Emulator::onRequest(const Frame& request, qint64 startNs, qint64 endNs)
{
    const std::optional<FaultRule> fault = plan.take(request.letter, request.payload);
    const FailureMode::Value mode = fault ? fault->mode : FailureMode::None;
    // The unit goes before the addressee is looked up, so the request that triggers the fault
    // already finds it gone.
    if (mode == FailureMode::UnitUnplug)
        unplugUnit();
    const Addressee addressee =
        mode == FailureMode::AdapterUnplug ? Addressee::Nobody : addresseeOf(request.letter, endNs);

    FrameLogEntry entry;
    entry.direction = FrameLogEntry::Request;
    entry.startNs = startNs;
    entry.endNs = endNs;
    entry.frame = request;
    entry.bytes = FrameCodec::encode(request.startByte, request.letter, request.payload);
    entry.addressee = addressee;
    entry.fault = mode;
    record(entry);

    if (mode == FailureMode::AdapterUnplug) {
        unplugAdapter();
        return;
    }
    if (addressee == Addressee::Nobody || mode == FailureMode::Silence)
        return;
    // A refused request is not carried out; refuse only builds the reply.
    const Answer answer = mode == FailureMode::Refusal ? refuse(request, addressee)
                                                       : execute(request, addressee, endNs);
    // The unit goes through a power-up that this request caused at once, so that what a test
    // reads of it is as the line stands.
    if (current)
        current->reachable(cordex.linePower(), endNs);
    if (answer.replies)
        sendReply(request, answer, addressee, fault, endNs);
}

Answer Emulator::execute(const Frame& request, Addressee addressee, qint64 nowNs)
{
    if (addressee == Addressee::Unit) {
        Answer answer = current->handle(request, nowNs, fastLink());
        answer.replyTimeMs += AdapterModel::relayMs;
        return answer;
    }
    // '6' bypasses AdapterModel::handle and its restart check, so relays() and reachable() are
    // tested here instead.
    if (request.letter != regionalLockLetter)
        return cordex.handle(request, nowNs);
    // The adapter sets the unit's regional-lock byte itself and relays the unit's answer.
    if (request.payload.isEmpty() || !cordex.relays(nowNs) || !current ||
        !current->reachable(cordex.linePower(), nowNs))
        return Answer::silent();
    Answer answer = current->writeRegionalLock(quint8(request.payload.at(0)), fastLink());
    answer.replyTimeMs += cordex.replyTimeMs(request.letter);
    return answer;
}

Answer Emulator::refuse(const Frame& request, Addressee addressee) const
{
    if (!ReplyShaper::expectsReply(request.letter))
        return Answer::silent();
    const int ms = addressee == Addressee::Unit
                       ? current->replyTimeMs(request.letter, fastLink()) + AdapterModel::relayMs
                       : cordex.replyTimeMs(request.letter);
    return Answer::with(ReplyShaper::refusalPayload(request.letter, request.payload), ms);
}

void Emulator::sendReply(const Frame& request, const Answer& answer, Addressee addressee,
                         const std::optional<FaultRule>& fault, qint64 requestEndNs)
{
    // A mode other than None implies a fault rule, so the branches below may dereference fault.
    const FailureMode::Value mode = fault ? fault->mode : FailureMode::None;
    const quint8 letter =
        request.letter == regionalLockLetter ? regionalLockReplyLetter : request.letter;
    QByteArray payload = answer.payload;
    if (mode == FailureMode::Refusal && !fault->payload.isEmpty())
        payload = fault->payload;
    if (mode == FailureMode::OtherSerial && (letter == 'G' || letter == '4'))
        payload = fault->payload.isEmpty() ? ReplyShaper::otherSerial(payload) : fault->payload;
    int replyTimeMs = answer.replyTimeMs;
    // A delay in the rule is used as it stands; a negative one means 50 ms past the longest
    // timeout for this letter.
    if (mode == FailureMode::LateReply)
        replyTimeMs = fault->delayMs >= 0
                          ? fault->delayMs
                          : ReplyShaper::longestTimeoutMs(addressee, request.letter) + 50;

    FrameLogEntry entry;
    entry.direction = FrameLogEntry::Reply;
    entry.frame = {FrameCodec::replyStart, letter, payload};
    const QByteArray frame = FrameCodec::reply(letter, payload);
    const auto chunks = ReplyShaper::shape(frame, mode, fault ? fault->delayMs : -1);
    // The logged bytes are the shaped chunks that go out, while entry.frame keeps the reply before
    // shaping.
    for (const SerialLine::Chunk& chunk : chunks)
        entry.bytes.append(chunk.bytes);
    entry.addressee = addressee;
    entry.replyTimeMs = replyTimeMs;
    entry.fault = mode;
    // A request that ends at 5 ms with a reply time of 2 ms has its reply scheduled for 7 ms.
    const int id = line.transmit(chunks, requestEndNs + qint64(replyTimeMs) * nsPerMs);
    repliesOnTheLine.insert(id, entry);
}

void Emulator::onTransmitted(int id, qint64 startNs, qint64 endNs)
{
    if (!repliesOnTheLine.contains(id))
        return;
    FrameLogEntry entry = repliesOnTheLine.take(id);
    entry.startNs = startNs;
    entry.endNs = endNs;
    record(entry);
}

void Emulator::record(const FrameLogEntry& entry)
{
    // Appended before the signal, so that a slot reading the log already finds the entry.
    frames.append(entry);
    emit frameLogged(entry);
}
