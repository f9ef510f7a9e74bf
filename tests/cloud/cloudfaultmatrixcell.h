#pragma once

#include "applicationobjects.h"
#include "cloudlink.h"
#include "devicekinds.h"
#include "memorycredentialstore.h"
#include "wavletbledevice.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>

namespace CloudFaultMatrix {

// The program's object graph for one cell, built around an in-memory credential store against
// the stand-in, with one ordered record of what the senders reported:
//   "loginSuccess", "loginFailed 0", "logoutSuccess true", "editFailure -1", "nickOccupied",
//   "registerEcosystemItemFailure 409", "feedback sendFailure 500", "report sendSuccess",
//   "list mosfet 0", "status mosfet init_failed", "wired 35", "wavlet 10", "lock true", "exit",
//   "oem 1 1 0", "message 7"
// and of every reply the queue gave the clients.
class MatrixCell : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        Post::Request request;
        NetworkOperation::Type tag;
        int code;
        QByteArray data;
    };

    explicit MatrixCell(CloudStandIn& standIn);
    ~MatrixCell() override;

    // Builds the objects (the account restores what the store and the settings hold by then)
    // and starts their threads.
    void build();

    ApplicationObjects& objects() { return *graph; }
    UserAccount& account() { return *graph->application().userAccount(); }
    MemoryCredentialStore& store() { return *credentials; }
    CloudServer& server() { return standIn.server(); }
    CloudServer& other() { return standIn.other(); }

    // An e-mail sign-in with the stand-in's account, when nobody is signed in.
    bool signIn();
    // Makes a wired unit of kind current and connected, running its program, with its PIN: an
    // Orvik of the V3 variant (3.5), a Kestro (1.0) or a unit of the Wavlet kind (2.0).
    Mosfet& plugUnit(int kind = MosfetKind::Orvik);
    // Makes the adapter connected, with its serial number and program.
    Cordex& plugCordex();
    // Makes the Wavlet Bluetooth adapter connected, with its serial number, the PIN and no
    // upload.
    WavletBleDevice& plugWavlet();
    // Waits until the queue is idle, nothing is open at either server and done() holds, within
    // timeoutMs; false when the time ran out.
    bool waitForRest(const std::function<bool()>& done, int timeoutMs);
    // The replies of request the clients got from index from on.
    int repliesOf(Post::Request request, int from = 0) const;

    QStringList events;
    QList<Reply> replies;
    // The passwords, tokens and PINs of the cell that must stay out of logs, files and other
    // hosts.
    QStringList secrets;

    static const QString email;
    static const QString password;
    // The PIN of the unit and of the Wavlet.
    static const QString pin;

private:
    CloudStandIn& standIn;
    MemoryCredentialStore* credentials = nullptr;
    std::unique_ptr<MemoryCredentialStore> ownedStore;
    std::unique_ptr<ApplicationObjects> graph;
};

// Takes the addresses the program would open in the system's browser; the cells never need one.
class IgnoredBrowser : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl&) { ++opened; }

public:
    int opened = 0;
};

// One request as a cell drives it.
struct Driver
{
    // Before the objects are built: settings and credential entries (may be empty).
    std::function<void(MatrixCell&)> before;
    // After the objects are built, before the fault is scripted: a sign-in, a unit, data the
    // stand-in serves. False when the set-up failed. Run again before the request is repeated.
    std::function<bool(MatrixCell&)> setUp;
    // Sends the request through its sender.
    std::function<void(MatrixCell&)> send;
    // Derived state added to the outcome after the signals ("logo", "link", "rows 1").
    std::function<QStringList(MatrixCell&)> state;
    // Events that count for the outcome: those starting with one of these.
    QStringList watched;
    // Whether the request ends in a signal the cell can wait for (else: its reply).
    std::function<bool(MatrixCell&)> ended;
};

// The driver of a request (cloudfaultmatrixdrivers.cpp).
Driver driverFor(const QString& request);

} // namespace CloudFaultMatrix
