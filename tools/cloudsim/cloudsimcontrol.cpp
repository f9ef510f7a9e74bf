/*
 * Gives scripts and QML tests a view of the server in plain values: names instead of enum values,
 * and maps and lists instead of records. Calls go straight to the server's script, log, tokens or
 * account, so the object holds no state of its own beyond the reference, and the server must
 * outlive it. In the other direction it turns the server's index-only signals into ones that also
 * carry the kind and status, and these also tell QML bindings to read the log's counts again.
 */
#include "cloudsimcontrol.h"

#include "cloudkinds.h"
#include "cloudserver.h"

namespace {

// Accepts "*", the kinds of the request table and the OAuth kinds, which have names of their own
// outside that table.
bool knownKind(const QString& kind)
{
    return kind == QLatin1String("*") || cloudRequestKind(kind) || CloudOAuth::isOAuthKind(kind);
}

} // namespace

CloudSimControl::CloudSimControl(CloudServer& server, QObject* parent)
    : QObject(parent), server(server)
{
    // Here "server" alone would name the constructor's parameter, which the lambda does not
    // capture; this->server reaches the member. An index the log no longer holds emits nothing.
    connect(&server, &CloudServer::requestReceived, this, [this](int index) {
        if (const CloudRequestRecord* record = this->server.log().find(index))
            emit requestReceived(index, record->kind);
    });
    connect(&server, &CloudServer::requestFinished, this, [this](int index) {
        if (const CloudRequestRecord* record = this->server.log().find(index))
            emit requestFinished(index, record->kind, record->status);
    });
}

QString CloudSimControl::baseAddress() const
{
    return server.baseAddress();
}

int CloudSimControl::requestTotal() const
{
    return server.log().size();
}

int CloudSimControl::maxOpenAtOnce() const
{
    return server.log().maxOpenAtOnce();
}

bool CloudSimControl::fail(const QString& kind, const QString& mode, int occurrence, int times,
                           int delayMs)
{
    bool ok = false;
    const CloudFailureMode::Value value = cloudFailureModeFromName(mode, &ok);
    // Everything is checked before the script is touched, so a false result means that no rule was
    // added.
    if (!ok || value == CloudFailureMode::None || !knownKind(kind))
        return false;
    // The script returns a reference to the rule it added, and the delay is set through it.
    server.script().fail(kind, value, occurrence, times).delayMs = delayMs;
    return true;
}

bool CloudSimControl::answer(const QString& kind, int status, const QString& body, int occurrence,
                             int times)
{
    if (!knownKind(kind))
        return false;
    server.script().answer(kind, status, body.toUtf8(), occurrence, times);
    return true;
}

void CloudSimControl::clear()
{
    server.script().clear();
}

void CloudSimControl::expireTokens()
{
    server.expireIssuedTokens();
}

QStringList CloudSimControl::failureModes() const
{
    QStringList names;
    for (CloudFailureMode::Value mode : allCloudFailureModes())
        names.append(cloudFailureModeName(mode));
    return names;
}

QVariantList CloudSimControl::requests(const QString& kind) const
{
    QVariantList list;
    for (const CloudRequestRecord& record : server.log().requests(kind)) {
        // The form is given twice: the list keeps order and repeated keys, the map allows access
        // by name. For a=1 and a=2, form is [[a, 1], [a, 2]] and fields is {a: 1}.
        QVariantList form;
        QVariantMap fields;
        for (const auto& pair : record.form) {
            // The explicit QVariant keeps the pair together as one element; appending a bare
            // QVariantList would add its key and value separately.
            form.append(QVariant(QVariantList{pair.first, pair.second}));
            // insert() replaces an existing entry, so this test is what keeps the first value of a
            // repeated key.
            if (!fields.contains(pair.first))
                fields.insert(pair.first, pair.second);
        }
        list.append(QVariantMap{{QStringLiteral("index"), record.index},
                                {QStringLiteral("kind"), record.kind},
                                {QStringLiteral("path"), record.path},
                                {QStringLiteral("host"), record.serverHost},
                                {QStringLiteral("form"), form},
                                {QStringLiteral("fields"), fields},
                                {QStringLiteral("bearerToken"), record.bearerToken},
                                {QStringLiteral("hasBearer"), record.hasAuthorization},
                                {QStringLiteral("signatureValid"), record.signatureValid},
                                {QStringLiteral("status"), record.status},
                                {QStringLiteral("fault"), cloudFailureModeName(record.fault)},
                                {QStringLiteral("openAtArrival"), record.openAtArrival}});
    }
    return list;
}

int CloudSimControl::requestCount(const QString& kind) const
{
    return server.log().count(kind);
}

void CloudSimControl::setAccount(const QVariantMap& fields)
{
    // A reference, so the changes below apply directly to the account the server holds.
    CloudAccount& account = server.account();
    // A key that is absent leaves its field alone, while a present key with an empty text clears
    // it. Passing only "nick" therefore changes nothing else.
    const auto text = [&fields](const char* key, QString& target) {
        if (fields.contains(QLatin1String(key)))
            target = fields.value(QLatin1String(key)).toString();
    };
    const auto flag = [&fields](const char* key, bool& target) {
        if (fields.contains(QLatin1String(key)))
            target = fields.value(QLatin1String(key)).toBool();
    };
    text("email", account.email);
    text("password", account.password);
    text("nick", account.nick);
    text("name", account.name);
    // The two short keys "hsn" and "agr" set hideSerialNumber and statsAgreement; the other keys
    // match their field names.
    flag("hsn", account.hideSerialNumber);
    flag("agr", account.statsAgreement);
    flag("activated", account.activated);
    flag("acceptAnyEmail", account.acceptAnyEmail);
}

void CloudSimControl::clearLog()
{
    server.log().clear();
}
