/*
 * Cuts the bytes from the pseudo-terminal into request frames and plays a scripted answer to each.
 * onBytes() logs a frame and emits its signal before respond() looks for an answer, so a directly
 * connected slot can still script the reply to that very request. Frames, faulty ones included,
 * and raw bytes all leave through writeStamped(), which logs them with their time.
 */
#include "testresponder.h"

#include <QTimer>

TestResponder::TestResponder(QObject* parent) : QObject(parent)
{
    clock.start();
    connect(&pty, &PseudoTerminal::received, this, &TestResponder::onBytes);
}

void TestResponder::answerOnce(quint8 letter, const ScriptedReply& reply)
{
    onceAnswers[letter].append(reply);
}

void TestResponder::answerAlways(quint8 letter, const ScriptedReply& reply)
{
    standingAnswers.insert(letter, reply);
}

void TestResponder::sendRaw(const QByteArray& bytes)
{
    writeStamped(bytes);
}

void TestResponder::unplug()
{
    pty.close();
}

QList<TestResponder::Request> TestResponder::requestsFor(quint8 letter) const
{
    QList<Request> matching;
    for (const Request& request : received) {
        if (request.frame.letter == letter)
            matching.append(request);
    }
    return matching;
}

void TestResponder::onBytes(const QByteArray& bytes)
{
    const auto frames = reader.feed(bytes);
    for (const Frame& frame : frames) {
        received.append({clock.elapsed(), frame});
        emit requestReceived(frame);
        respond(frame);
    }
}

void TestResponder::respond(const Frame& request)
{
    ScriptedReply reply;
    // The reference lets takeFirst() use up the queued answer; a letter not seen before gets an
    // empty list here.
    QList<ScriptedReply>& queued = onceAnswers[request.letter];
    if (!queued.isEmpty())
        reply = queued.takeFirst();
    else if (standingAnswers.contains(request.letter))
        reply = standingAnswers.value(request.letter);
    else
        return;
    if (reply.fault == ScriptedReply::Silent)
        return;
    if (reply.delayMs > 0) {
        // Copied for the timer, because the request may be gone when it fires.
        const quint8 letter = request.letter;
        QTimer::singleShot(reply.delayMs, this, [this, letter, reply] { deliver(letter, reply); });
    } else {
        deliver(request.letter, reply);
    }
}

void TestResponder::deliver(quint8 letter, const ScriptedReply& reply)
{
    QByteArray frame = FrameCodec::reply(letter, reply.payload);
    switch (reply.fault) {
    case ScriptedReply::BadChecksum:
        // XOR with a non-zero value changes the byte whatever it was: 0x00 becomes 0x5A.
        frame[frame.size() - 1] = char(frame.at(frame.size() - 1) ^ 0x5A);
        break;
    case ScriptedReply::WrongLetter:
        frame = FrameCodec::reply(quint8(letter + 1), reply.payload);
        break;
    case ScriptedReply::Noise:
        frame.prepend(QByteArray::fromHex("00135537ab"));
        break;
    case ScriptedReply::Trailing:
        frame.append(QByteArray::fromHex("ac0976"));
        break;
    case ScriptedReply::Split: {
        // Cuts after bytes 2 and 5, so eight bytes leave as 2, 3 and 3. A frame of five bytes or
        // fewer has an empty tail, which writeStamped() drops.
        const QByteArray head = reply.prefix + frame.left(2);
        const QByteArray middle = frame.mid(2, 3);
        const QByteArray tail = frame.mid(5);
        writeStamped(head);
        QTimer::singleShot(15, this, [this, middle] { writeStamped(middle); });
        QTimer::singleShot(30, this, [this, tail] { writeStamped(tail); });
        return;
    }
    default:
        break;
    }
    writeStamped(reply.prefix + frame);
}

void TestResponder::writeStamped(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    written.append({clock.elapsed(), bytes});
    pty.write(bytes);
}
