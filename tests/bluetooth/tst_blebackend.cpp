// The backend seam: Qt Bluetooth on a machine without a Bluetooth daemon, the choice of the
// backend, the simulator's socket and the checks on what comes through it.
#include "blebackendselection.h"
#include "blesimbackend.h"
#include "blesimmessage.h"
#include "blesimserver.h"
#include "gattdiscoveryagent.h"
#include "qtblebackend.h"
#include "simulatedtallo.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

// Each test builds its own backend and peer, so no link or simulator carries over from one to the
// next. The environment variable is the exception, being shared by the whole process.
class TestBleBackend : public QObject
{
    Q_OBJECT
private slots:
    // QSignalSpy can record an argument only if its type is known to the meta-object system, and
    // the scan's error signal carries this enum.
    void initTestCase() { qRegisterMetaType<QBluetoothDeviceDiscoveryAgent::Error>(); }
    void qtBackendEndsScanAndConnectInErrors();
    void selection();
    void tallo_throughTheSocket();
    void scanThroughTheSocket();
    void decoderRefuses_data();
    void decoderRefuses();
    void malformedSimulatorClosesTheLink();
};

void TestBleBackend::qtBackendEndsScanAndConnectInErrors()
{
    QtBleBackend backend;
    std::unique_ptr<GattDiscoveryAgent> agent(backend.createDiscoveryAgent());
    QSignalSpy scanErrors(agent.get(), &GattDiscoveryAgent::errorOccurred);
    QSignalSpy scanFinished(agent.get(), &GattDiscoveryAgent::finished);
    agent->start();
    // Either signal ends the wait, since a machine may report the missing radio as an error or
    // simply finish the scan.
    QVERIFY(waitFor([&] { return scanErrors.count() + scanFinished.count() > 0; }, 10000));

    // The whole Tallo chain on the radio: the connect ends in an error, and the retries too.
    TalloCommunicationManager manager(backend);
    manager.setRetryInterval(20);
    QSignalSpy errors(&manager, &BleLinkCommunicationManager::errorOccurred);
    manager.connectToDevice(SimulatedTallo::device());
    QVERIFY(waitFor([&] { return errors.count() == 1; }, 10000));
    QVERIFY(errors.at(0).at(0).toString().startsWith("Controller: onErrorReceived(): "));
    manager.disconnectFromDevice();
}

void TestBleBackend::selection()
{
    // A value inherited from the shell would override the arguments below, so the variable is
    // cleared first, and again before the backends are created.
    qunsetenv(bleSimulatorVariable);
    QCOMPARE(bleSimulatorSocket(QString()), QString());
    // Blanks around a configured path are dropped.
    QCOMPARE(bleSimulatorSocket(QStringLiteral(" /tmp/x/blesim ")), QStringLiteral("/tmp/x/blesim"));
    qputenv(bleSimulatorVariable, "/run/sim/blesim");
    // With both given, the environment variable wins over the argument.
    QCOMPARE(bleSimulatorSocket(QStringLiteral("/tmp/x/blesim")), QStringLiteral("/run/sim/blesim"));
    qunsetenv(bleSimulatorVariable);
    QVERIFY(dynamic_cast<QtBleBackend*>(createBleBackend(QString()).get()));
    // Nothing listens at this path: the choice depends on the path being non-empty, not on a
    // server answering.
    QVERIFY(dynamic_cast<BleSimBackend*>(createBleBackend(QStringLiteral("/tmp/x")).get()));
}

void TestBleBackend::tallo_throughTheSocket()
{
    BleSimulator simulator;
    simulator.setConnectionIntervalMs(2);
    simulator.addPeripheral(std::make_unique<SimTallo>(QString::fromLatin1(SimulatedTallo::address),
                                                       QStringLiteral("Tallo 1"),
                                                       QString::fromLatin1(SimulatedTallo::pin)));
    BleSimServer server(simulator);
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    // The mask keeps only the group and other bits of the socket's directory, and none may be
    // left: 0700 passes, while 0750 fails on the group's read and execute bits.
    QCOMPARE(QFileInfo(QFileInfo(server.socketPath()).path()).permissions()
                 & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                    | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());

    auto backend = createBleBackend(server.socketPath());
    TalloCommunicationManager manager(*backend);
    // Both spies are in place before the connect, so no early signal is missed.
    QSignalSpy pin(&manager, &BleLinkCommunicationManager::pinAuthorizationRequested);
    QSignalSpy replies(&manager, &BleLinkCommunicationManager::commandReceived);
    manager.connectToDevice(SimulatedTallo::device());
    QVERIFY(waitFor([&] { return pin.count() == 1; }, 5000));
    manager.sendCommand(SimulatedTallo::pinPacket());
    QVERIFY(waitFor([&] { return replies.count() == 1; }, 5000));
    // The third byte, b0, is the command that pinPacket sent, and the next two, 4f 4b, are the
    // text "OK".
    QCOMPARE(replies.at(0).at(1).toByteArray().toHex(), QByteArray("5606b04f4b41"));

    // A wrong PIN is answered, not accepted.
    manager.sendCommand(SimulatedTallo::pinPacket("ZZZZZZ"));
    QVERIFY(waitFor([&] { return replies.count() == 2; }, 5000));
    // Skips the three leading bytes to reach the place where the accepted PIN had "OK".
    QCOMPARE(replies.at(1).at(1).toByteArray().mid(3, 2), QByteArray("NO"));
}

void TestBleBackend::scanThroughTheSocket()
{
    BleSimulator simulator;
    simulator.setConnectionIntervalMs(1);
    simulator.addPeripheral(std::make_unique<SimTallo>("C0:FF:EE:00:00:02", "Tallo 2", "123456",
                                                       true));
    BleSimServer server(simulator);
    QVERIFY(server.listen());
    auto backend = createBleBackend(server.socketPath());
    std::unique_ptr<GattDiscoveryAgent> agent(backend->createDiscoveryAgent());
    QSignalSpy finished(agent.get(), &GattDiscoveryAgent::finished);
    agent->start();
    QVERIFY(waitFor([&] { return finished.count() == 1; }, 5000));
    // The count is checked before first() is called, because first() must not be used on an empty
    // list.
    QCOMPARE(agent->discoveredDevices().size(), 1);
    const QBluetoothDeviceInfo found = agent->discoveredDevices().first();
    QCOMPARE(found.address().toString(), QStringLiteral("C0:FF:EE:00:00:02"));
    // value(0) yields a null UUID when nothing was advertised, so that case fails the comparison
    // instead of reading past the end.
    QCOMPARE(found.serviceUuids().value(0), SimTallo::secondServiceUuid);
}

void TestBleBackend::decoderRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Puts a four-byte big-endian length before the body, so "[1,2]" becomes 00 00 00 05 and its
    // five bytes. The rows using it thus have correct framing and can be refused only for their
    // content.
    const auto framed = [](const QByteArray& body) {
        QByteArray length(4, '\0');
        qToBigEndian(quint32(body.size()), length.data());
        return length + body;
    };
    QTest::newRow("zero length") << QByteArray(4, '\0');
    // Announces 2147483647 bytes and sends none, so the refusal has to come from the length alone
    // and not from waiting for the body.
    QTest::newRow("huge length") << QByteArray::fromHex("7fffffff");
    QTest::newRow("not json") << framed("{nope");
    QTest::newRow("array") << framed("[1,2]");
    QTest::newRow("unknown op") << framed(R"({"op":"format_disk"})");
    // A connect travels from the station to the simulator, and the decoder under test reads the
    // other direction.
    QTest::newRow("request op") << framed(R"({"op":"connect","address":"x"})");
    QTest::newRow("index negative") << framed(
        R"({"op":"changed","service":"{426f0666-f2ae-bb9e-5947-3972490ef624}","index":-1,"data":""})");
    QTest::newRow("index fraction") << framed(
        R"({"op":"changed","service":"{426f0666-f2ae-bb9e-5947-3972490ef624}","index":1.5,"data":""})");
    QTest::newRow("bad base64") << framed(
        R"({"op":"changed","service":"{426f0666-f2ae-bb9e-5947-3972490ef624}","index":0,"data":"*"})");
    QTest::newRow("bad uuid") << framed(R"({"op":"service","uuid":"tallo","null":false})");
    QTest::newRow("missing field") << framed(R"({"op":"error","code":7})");
    QByteArray many = R"({"op":"device","address":"C0:FF:EE:00:00:01","name":"x","uuids":[)";
    // Builds 65 valid UUIDs, with a comma before each but the first, so that only their number can
    // be the reason for the refusal.
    for (int i = 0; i < 65; ++i)
        many += QByteArray(i ? "," : "") + R"("{426f0666-f2ae-bb9e-5947-3972490ef624}")";
    QTest::newRow("too many uuids") << framed(many + "]}");
}

void TestBleBackend::decoderRefuses()
{
    QFETCH(QByteArray, bytes);
    // The direction decides which operations are accepted, and ToStation is the side that reads
    // what a simulator sends.
    BleSimMessageDecoder decoder(BleSimDirection::ToStation);
    QVERIFY(!decoder.feed(bytes));
    QVERIFY(!decoder.errorString().isEmpty());
    QVERIFY(decoder.takeMessages().isEmpty());
    // Nothing more is taken once the stream went wrong.
    QVERIFY(!decoder.feed(encodeBleSimMessage({{"op", "connected"}})));
}

void TestBleBackend::malformedSimulatorClosesTheLink()
{
    // A peer on the socket that answers the connect with something that is no message.
    QTemporaryDir folder;
    // Declared after the folder, so the server is gone before the directory holding its socket is
    // removed.
    QLocalServer fake;
    QVERIFY(fake.listen(folder.filePath("blesim")));
    connect(&fake, &QLocalServer::newConnection, this, [&] {
        // The server is the socket's parent and deletes it, so nothing is freed by hand here.
        QLocalSocket* socket = fake.nextPendingConnection();
        connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            socket->readAll();
            // A valid answer goes first, so the fault arrives on a stream that has already
            // delivered a message.
            socket->write(encodeBleSimMessage({{"op", "connected"}}));
            // The length matches the five bytes of "{bad}", so the frame is complete and fails as
            // JSON. The prefix is made with fromHex because a plain literal would end at its first
            // zero byte.
            socket->write(QByteArray::fromHex("00000005") + "{bad}");
        });
    });
    auto backend = createBleBackend(folder.filePath("blesim"));
    TalloCommunicationManager manager(*backend);
    // A short interval keeps the test quick, as each new connection gets the same bad answer.
    manager.setRetryInterval(10);
    QSignalSpy errors(&manager, &BleLinkCommunicationManager::errorOccurred);
    QSignalSpy connectionErrors(&manager.communication, &BleLinkCommunication::connectionError);
    manager.connectToDevice(SimulatedTallo::device());
    QVERIFY(waitFor([&] { return errors.count() == 1; }, 5000));
    // The cause is read from the inner communication object's first error, not from the manager's
    // own error text.
    QVERIFY2(connectionErrors.at(0).at(0).toString().contains("malformed message"),
             qPrintable(connectionErrors.at(0).at(0).toString()));
}

// Runs the tests under a QCoreApplication, which gives sockets and timers their event loop without
// needing a display.
QTEST_GUILESS_MAIN(TestBleBackend)
#include "tst_blebackend.moc"
