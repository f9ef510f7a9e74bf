/*
 * Builds the default answer to each request kind from state that earlier requests have changed.
 * answer() asks the OAuth part first, then the account book, and only then its own branches, so
 * the first part that returns an answer decides. Sign-ins append to the token list, and expiry is
 * kept as a second set beside it, which the edit and feedback branches consult through
 * isTokenValid(). Unit and gearbox requests work on one register, which has to hold a unit before
 * a gearbox can be attached to it. Apart from the class, degradedAnswer() takes a finished answer
 * and spoils its body for a scripted fault.
 */
#include "cloudservice.h"
#include "cloudanswers.h"

#include "cloudproducerdata.h"

#include <QJsonDocument>

namespace {

// Asks only whether the field was sent, through formValue's out parameter; the value itself is
// dropped.
bool has(const CloudForm& form, const QString& key)
{
    bool present = false;
    formValue(form, key, &present);
    return present;
}

// Gives refusals one shape, {"error": reason}, so a test can tell two causes with the same status
// apart by the reason.
CloudAnswer error(int status, const QString& reason)
{
    return jsonAnswer(status, QJsonObject{{QStringLiteral("error"), reason}});
}

// Goes through UTF-8 first so that text outside ASCII survives; Base64 output is plain ASCII, so
// fromLatin1 loses nothing. "Card." becomes "Q2FyZC4=".
QString base64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// Leaves package empty and force false, so a release made here is listed in its catalogue but its
// download answers 404 until a package is set.
CloudFirmwareRelease release(const QString& version, const QString& changelog)
{
    CloudFirmwareRelease made;
    made.version = version;
    made.changelog = changelog;
    return made;
}

// A small producer logo.
const char* const logoSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
    "<rect width=\"64\" height=\"64\" rx=\"8\" fill=\"#06AED5\"/></svg>";

} // namespace

// The unit and Wavlet versions must not overlap: a device download names only a version, and the
// unit's catalogue is searched first, so a shared version would always be taken as the unit's.
CloudService::CloudService()
{
    firmware(QStringLiteral("unit")) = {release(QStringLiteral("2.3"), QStringLiteral("Fixes.")),
                                        release(QStringLiteral("2.4"), QStringLiteral("Faster burst.")),
                                        release(QStringLiteral("2.5-01"), QStringLiteral("Beta."))};
    firmware(QStringLiteral("wavlet")) = {release(QStringLiteral("1.2"), QStringLiteral("Stability.")),
                                          release(QStringLiteral("1.3"), QStringLiteral("Range."))};
    firmware(QStringLiteral("cordex")) = {release(QStringLiteral("3.1"), QStringLiteral("Adapter."))};
    firmware(QStringLiteral("kestro")) = {release(QStringLiteral("1.0"), QStringLiteral("Card."))};
    veldaStatements.append(statement(1, QStringLiteral("Welcome"),
                                     QStringLiteral("Welcome to the control station."),
                                     1700000000, 0));
    producers.append(QJsonObject{
        {QStringLiteral("id"), 1},
        {QStringLiteral("image_data"), QString::fromLatin1(QByteArray(logoSvg).toBase64())},
        {QStringLiteral("replicas"),
         QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                {QStringLiteral("name"), QStringLiteral("Test Carbine")}}}}});
}

// Numbers travel as JSON strings and both texts as Base64: id 1 is sent as "1" and timestamp
// 1700000000 as "1700000000". Title and content are therefore passed in as plain text.
QJsonObject CloudService::statement(int id, const QString& title, const QString& content,
                                    qint64 timestamp, int priority)
{
    return QJsonObject{{QStringLiteral("id"), QString::number(id)},
                       {QStringLiteral("title"), base64(title)},
                       {QStringLiteral("content"), base64(content)},
                       {QStringLiteral("timestamp"), QString::number(timestamp)},
                       {QStringLiteral("priority"), QString::number(priority)}};
}

// Tokens stay in the issued list and are only marked here, so the numbering that login() takes
// from the list's size carries on. A token issued afterwards is not in the set and is valid;
// calling this twice changes nothing more.
void CloudService::expireIssuedTokens()
{
    for (const QByteArray& token : tokens)
        expired.insert(token);
}

// An expired token and one that was never issued both give false, so callers answer them alike.
// The comparison is on the exact bytes.
bool CloudService::isTokenValid(const QString& token) const
{
    const QByteArray bytes = token.toUtf8();
    return tokens.contains(bytes) && !expired.contains(bytes);
}

// With acceptAnyEmail every address except the empty one is known; otherwise only an exact match
// with the account's address is, and case counts.
bool CloudService::knowsEmail(const QString& email) const
{
    return user.acceptAnyEmail ? !email.isEmpty() : email == user.email;
}

// Not const because answering changes state: tokens, profile, register and the id counters. The
// order of the first two checks is part of the behaviour, since a kind answered there never
// reaches the branches below.
CloudAnswer CloudService::answer(const QString& kind, const CloudForm& form,
                                 const QString& bearerToken)
{
    if (const std::optional<CloudAnswer> oauthAnswer = oauth.answer(kind, form))
        return *oauthAnswer;
    // Must come before the LOGIN and EMAIL_CHECK branches, or the single account below would
    // answer for addresses that belong to the book. An empty result passes the request on.
    if (const std::optional<CloudAnswer> booked = book.answer(kind, form, user.tokenForm, tokens))
        return *booked;
    if (kind == QLatin1String("LOGIN"))
        return login(form);
    if (kind == QLatin1String("ACCOUNT_EDIT"))
        return accountEdit(form, bearerToken);
    // No token gives 401, while a token that is expired or was never issued gives 410, so a client
    // can tell "sign in" from "sign in again".
    if (kind == QLatin1String("FEEDBACK")) {
        if (bearerToken.isEmpty())
            return error(401, QStringLiteral("not_signed_in"));
        if (!isTokenValid(bearerToken))
            return error(410, QStringLiteral("token_expired"));
        return jsonAnswer(200, QJsonObject{{QStringLiteral("status"), QStringLiteral("ok")}});
    }
    // The presence of a bearer token decides whether the user's messages are added; without one
    // the key is still sent, with an empty array.
    if (kind == QLatin1String("APPLICATION_INFO"))
        return jsonAnswer(200, QJsonObject{{QStringLiteral("statements_velda"), veldaStatements},
                                     {QStringLiteral("statements_user"),
                                      bearerToken.isEmpty() ? QJsonArray() : userStatements}});
    // One kind serves two families. The presence of device_type, not its value, selects the unit's
    // catalogue and its extra keys.
    if (kind == QLatin1String("DEVICE_FIRMWARE_INFO")) {
        const bool unit = has(form, QStringLiteral("device_type"));
        return catalogue(unit ? QStringLiteral("unit") : QStringLiteral("wavlet"), unit);
    }
    if (kind == QLatin1String("CORDEX_FIRMWARE_INFO"))
        return catalogue(QStringLiteral("cordex"), false);
    if (kind == QLatin1String("KESTRO_FIRMWARE_INFO"))
        return catalogue(QStringLiteral("kestro"), false);
    // "2.4" is found in the unit's catalogue, "1.3" falls through to the Wavlet's, and an unknown
    // version also ends there and gets its 404. A unit version without a package does not fall
    // through: it answers 404 at once.
    if (kind == QLatin1String("DEVICE_FIRMWARE_DOWNLOAD")) {
        const QString version = formValue(form, QStringLiteral("fv"));
        // The unit's catalogue first; a version only the Wavlet's holds is the Wavlet's.
        for (const CloudFirmwareRelease& entry : firmware(QStringLiteral("unit"))) {
            if (entry.version == version)
                return download(QStringLiteral("unit"), version, true);
        }
        return download(QStringLiteral("wavlet"), version, true);
    }
    // The card and adapter downloads name the version in a field of their own and pass false, so
    // their answers carry neither a checksum nor a log id.
    if (kind == QLatin1String("CORDEX_FIRMWARE_DOWNLOAD"))
        return download(QStringLiteral("cordex"), formValue(form, QStringLiteral("cordex_firmware_version")),
                        false);
    if (kind == QLatin1String("KESTRO_FIRMWARE_DOWNLOAD"))
        return download(QStringLiteral("kestro"), formValue(form, QStringLiteral("kestro_firmware_version")),
                        false);
    // The counter is read before it is raised: the first report gets "4711", the next "4712", both
    // as text.
    if (kind == QLatin1String("CORDEX_REPORT"))
        return jsonAnswer(200, QJsonObject{{QStringLiteral("link_id"), QString::number(nextLinkId++)}});
    if (kind == QLatin1String("DEVICE_REPORT") || kind == QLatin1String("WAVLET_DEVICE_REPORT"))
        return jsonAnswer(201, QJsonObject{{QStringLiteral("statements_sn"), deviceStatements}});
    if (kind == QLatin1String("OEM_DATA"))
        return producerDataAnswer(producers, serverSendTime, form);
    // For a known address exactly one of is_google and is_login is true, depending on the
    // account's origin; for an unknown one all four flags are false.
    if (kind == QLatin1String("EMAIL_CHECK")) {
        const bool known = knowsEmail(formValue(form, QStringLiteral("email")));
        const bool google = known && user.origin == QLatin1String("G");
        return jsonAnswer(200, QJsonObject{{QStringLiteral("is_mail_occupied"), known},
                                     {QStringLiteral("is_google"), google},
                                     {QStringLiteral("is_login"), known && !google},
                                     {QStringLiteral("is_facebook"), false}});
    }
    // The book is asked again here through registrationAnswer(). Without an answer from it, a nick
    // is free unless it is empty or the account's current one, so an ACCOUNT_EDIT that changes the
    // nick frees the old one.
    if (kind == QLatin1String("NICK_CHECK")) {
        if (const std::optional<CloudAnswer> booked = book.registrationAnswer(kind, form))
            return *booked;
        const QString nick = formValue(form, QStringLiteral("nick"));
        return jsonAnswer(200, QJsonObject{{QStringLiteral("nick_available"),
                                      !nick.isEmpty() && nick != user.nick}});
    }
    // An unknown address is still answered 200; only the two flags tell the client that no mail
    // was sent.
    if (kind == QLatin1String("PASSWORD_RESET")) {
        if (const std::optional<CloudAnswer> booked = book.registrationAnswer(kind, form))
            return *booked;
        const bool known = knowsEmail(formValue(form, QStringLiteral("email")));
        return jsonAnswer(200, QJsonObject{{QStringLiteral("email_passed"), known},
                                     {QStringLiteral("email_send"), known}});
    }
    // The account's own address is refused before the book is asked, so the book cannot accept it.
    // With acceptAnyEmail this check is off, because login() then overwrites the account's address
    // with whichever one signed in last.
    if (kind == QLatin1String("REGISTRATION")) {
        const QString email = formValue(form, QStringLiteral("email"));
        if (!user.acceptAnyEmail && email == user.email)
            return error(403, QStringLiteral("account_exists"));
        if (const std::optional<CloudAnswer> booked = book.registrationAnswer(kind, form))
            return *booked;
        return jsonAnswer(200, QJsonObject{{QStringLiteral("status"), QStringLiteral("registered")}});
    }
    if (kind == QLatin1String("ECOSYSTEM_DATA"))
        return ecosystemData();
    if (kind == QLatin1String("REPLICA_REGISTRATION"))
        return registerReplica(form);
    if (kind == QLatin1String("GEARBOX_REGISTRATION"))
        return registerGearbox(form);
    if (kind == QLatin1String("ECOSYSTEM_ITEM_REMOVE"))
        return removeItem(form);
    // DEVICE_UPGRADE_ACK, FIRMWARE_DOWNLOAD_LOG and the reserved kinds: nothing to tell.
    return jsonAnswer(200, QJsonObject{{QStringLiteral("status"), QStringLiteral("ok")}});
}

// Checks credentials, then activation, then issues a token. A wrong password on an account that is
// not activated therefore gives 401, not 403.
CloudAnswer CloudService::login(const CloudForm& form)
{
    QString origin = user.origin;
    bool viaGoogle = false;
    // Sending google_token at all selects the Google path, even with an empty value, which is then
    // refused instead of falling back to e-mail and password.
    const QString googleToken = formValue(form, QStringLiteral("google_token"), &viaGoogle);
    if (viaGoogle) {
        if (googleToken.isEmpty())
            return error(401, QStringLiteral("bad_google_token"));
        // Only the local origin changes and goes into the token's payload; user.origin, which
        // EMAIL_CHECK reads, stays as it was.
        origin = QStringLiteral("G");
    } else {
        const QString email = formValue(form, QStringLiteral("email"));
        const QString password = formValue(form, QStringLiteral("pswd"));
        // An empty password is always refused. If the account has no password set, any other one
        // is accepted; otherwise it must match exactly.
        if (!knowsEmail(email) || password.isEmpty()
            || (!user.password.isEmpty() && password != user.password))
            return error(401, QStringLiteral("bad_credentials"));
        // The address is adopted before the payload is built from the account below, and it stays
        // adopted even if the activation check then refuses the sign-in.
        if (user.acceptAnyEmail)
            user.email = email;
        origin = QStringLiteral("L");
    }
    if (!user.activated)
        return error(403, QStringLiteral("not_activated"));
    // The list's size plus one numbers the token: the first gets 1, and after two sign-ins the
    // next gets 3, whether or not the earlier ones have expired.
    const QByteArray token = makeToken(user.tokenPayload(origin), tokens.size() + 1, user.tokenForm);
    tokens.append(token);
    return jsonAnswer(200, QJsonObject{{QStringLiteral("JWT"), QString::fromLatin1(token)}});
}

// Every refusal comes before the first assignment, so a refused edit leaves the account untouched.
CloudAnswer CloudService::accountEdit(const CloudForm& form, const QString& bearerToken)
{
    if (bearerToken.isEmpty())
        return error(401, QStringLiteral("not_signed_in"));
    // The book is asked before the 410 below and is told whether the token is valid, so it can
    // decide about an expired token of its own accounts.
    if (const std::optional<CloudAnswer> booked =
            book.editAnswer(form, bearerToken.toUtf8(), isTokenValid(bearerToken)))
        return *booked;
    if (!isTokenValid(bearerToken))
        return error(410, QStringLiteral("token_expired"));
    // The old password is demanded only when a new one is sent and the account has a password; an
    // edit of the nick alone needs none.
    bool changesPassword = false;
    const QString newPassword = formValue(form, QStringLiteral("pswd"), &changesPassword);
    if (changesPassword && !user.password.isEmpty()
        && formValue(form, QStringLiteral("old_pswd")) != user.password)
        return error(400, QStringLiteral("wrong_old_password"));
    QJsonArray changed;
    // Applies fields in form order and reports those it knows: nick=Ann, foo=1, hsn=1 gives
    // ["nick","hsn"]. For the flags only "1" means true. An account without a password keeps it
    // empty after a pswd field, so it goes on accepting any, though the key is reported as
    // changed.
    for (const auto& pair : form) {
        if (pair.first == QLatin1String("nick"))
            user.nick = pair.second;
        else if (pair.first == QLatin1String("name"))
            user.name = pair.second;
        else if (pair.first == QLatin1String("pswd"))
            user.password = user.password.isEmpty() ? QString() : newPassword;
        else if (pair.first == QLatin1String("hsn"))
            user.hideSerialNumber = pair.second == QLatin1String("1");
        else if (pair.first == QLatin1String("agreement"))
            user.statsAgreement = pair.second == QLatin1String("1");
        else
            continue;
        changed.append(pair.first);
    }
    return jsonAnswer(200, changed);
}

// Not const because firmware() goes through operator[], which creates an empty list for a family
// not seen before; such a family answers with an empty "FW" array.
CloudAnswer CloudService::catalogue(const QString& family, bool unit)
{
    QJsonArray list;
    for (const CloudFirmwareRelease& entry : firmware(family)) {
        QJsonObject element{{QStringLiteral("firmware_version"), entry.version},
                            {QStringLiteral("firmware_force"), entry.force}};
        // The key is left out for an empty changelog, so a client meets releases both with and
        // without it.
        if (!entry.changelog.isEmpty())
            element.insert(QStringLiteral("firmware_changelog"), base64(entry.changelog));
        list.append(element);
    }
    QJsonObject object{{QStringLiteral("FW"), list}};
    // The Wavlet comes through the same request kind but gets none of these keys. "oem" is always
    // sent for the unit, the others only when set.
    if (unit) {
        if (!upgradeType.isEmpty())
            object.insert(QStringLiteral("UPG"), upgradeType);
        if (!firmwareType.isEmpty())
            object.insert(QStringLiteral("firmware_type"), firmwareType);
        object.insert(QStringLiteral("oem"), unitOem);
        // 0 is a real value and is sent; only a negative number leaves the key out.
        if (regionalLock >= 0)
            object.insert(QStringLiteral("regional_lock"), regionalLock);
    }
    return jsonAnswer(200, object);
}

// A matching release without a package is skipped, not refused at once, so a later entry with the
// same version can still answer. The 404 at the end thus covers both an unknown version and one
// without a package.
CloudAnswer CloudService::download(const QString& family, const QString& version, bool withLog)
{
    for (const CloudFirmwareRelease& entry : firmware(family)) {
        if (entry.version != version || entry.package.isEmpty())
            continue;
        QJsonObject object{{QStringLiteral("fw_file"), QString::fromLatin1(entry.package.toBase64())}};
        // The log id goes out only together with a checksum, and its counter moves only then.
        if (withLog && !entry.blockChecksumHex.isEmpty()) {
            // The hex text itself is encoded, not the bytes it stands for: "0A" is sent as "MEE=".
            object.insert(QStringLiteral("fw_file_lrc"),
                          QString::fromLatin1(entry.blockChecksumHex.toBase64()));
            object.insert(QStringLiteral("log_id"), QString::number(nextLogId++));
        }
        return jsonAnswer(200, object);
    }
    return error(404, QStringLiteral("firmware_not_found"));
}

// Lists the register in its stored order. Every element has a "gearbox" key, which is null where
// there is none, so clients can rely on the key but not on its type.
CloudAnswer CloudService::ecosystemData() const
{
    QJsonArray list;
    for (const CloudReplica& replica : register_) {
        QJsonObject element{{QStringLiteral("device_id"), replica.id},
                            {QStringLiteral("device_serial_number"), replica.serialNumber},
                            {QStringLiteral("device_type"), replica.deviceType},
                            {QStringLiteral("device_theoretical_purchase"), replica.purchase},
                            {QStringLiteral("device_warranty"), replica.warranty}};
        if (replica.gearboxId != 0)
            element.insert(QStringLiteral("gearbox"),
                           QJsonObject{{QStringLiteral("gearbox_id"), replica.gearboxId},
                                       {QStringLiteral("gearbox_serial_number"),
                                        replica.gearboxSerialNumber},
                                       {QStringLiteral("gearbox_theoretical_purchase"),
                                        replica.gearboxPurchase}});
        else
            element.insert(QStringLiteral("gearbox"), QJsonValue::Null);
        list.append(element);
    }
    return jsonAnswer(200, QJsonObject{{QStringLiteral("equipment"), list}});
}

// The serial number is the key of the register. Registering a known one again renews its dates but
// keeps its id, device type and gearbox.
CloudAnswer CloudService::registerReplica(const CloudForm& form)
{
    const QString serial = formValue(form, QStringLiteral("replica_dsn"));
    const QString date = formValue(form, QStringLiteral("replica_date_of_purchase"));
    // Parsing also rejects dates that do not exist: "2023-02-30" has the right form but gives 406.
    const QDate purchase = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    if (serial.isEmpty() || !purchase.isValid())
        return error(406, QStringLiteral("bad_registration"));
    // The form sends a bare date, while the register holds date and time, so midnight is appended.
    const QString purchaseText = date + QStringLiteral(" 00:00:00");
    // The warranty runs two calendar years: a purchase on 2023-05-10 gives "2025-05-10 00:00:00".
    // From 29 February it ends on the 28th when the target year has no such day.
    const QString warrantyText = purchase.addYears(2).toString(QStringLiteral("yyyy-MM-dd"))
                                 + QStringLiteral(" 00:00:00");
    for (CloudReplica& replica : register_) {
        if (replica.serialNumber == serial) {
            replica.purchase = purchaseText;
            replica.warranty = warrantyText;
            return jsonAnswer(201, QJsonObject{{QStringLiteral("device_id"), replica.id}});
        }
    }
    // Units and gearboxes draw ids from one counter starting at 100, so a unit 100 may be followed
    // by its gearbox 101. A missing or non-numeric replica_dt becomes type 0.
    CloudReplica added;
    added.id = nextItemId++;
    added.serialNumber = serial;
    added.deviceType = formValue(form, QStringLiteral("replica_dt")).toInt();
    added.purchase = purchaseText;
    added.warranty = warrantyText;
    register_.append(added);
    return jsonAnswer(201, QJsonObject{{QStringLiteral("device_id"), added.id}});
}

// The checks run in a fixed order: bad input 406, a gearbox on another unit 409, an unknown unit
// 405. A taken gearbox therefore gives 409 even if the unit is unknown too.
CloudAnswer CloudService::registerGearbox(const CloudForm& form)
{
    const QString serial = formValue(form, QStringLiteral("replica_dsn"));
    const QString gearbox = formValue(form, QStringLiteral("gearbox_dsn"));
    const QString date = formValue(form, QStringLiteral("gearbox_date_of_purchase"));
    if (gearbox.isEmpty() || !QDate::fromString(date, QStringLiteral("yyyy-MM-dd")).isValid())
        return error(406, QStringLiteral("bad_registration"));
    // Scans the whole register before anything is changed. Registering the same gearbox on its own
    // unit again is no conflict and just renews the date.
    for (const CloudReplica& replica : register_) {
        if (replica.gearboxSerialNumber == gearbox && replica.serialNumber != serial)
            return error(409, QStringLiteral("gearbox_registered_elsewhere"));
    }
    for (CloudReplica& replica : register_) {
        if (replica.serialNumber != serial)
            continue;
        // The id belongs to the unit's gearbox place: replacing gearbox 101 by another serial
        // number keeps 101, and a new id is drawn only if there was none.
        if (replica.gearboxId == 0)
            replica.gearboxId = nextItemId++;
        replica.gearboxSerialNumber = gearbox;
        replica.gearboxPurchase = date + QStringLiteral(" 00:00:00");
        return jsonAnswer(201, QJsonObject{{QStringLiteral("gearbox_id"), replica.gearboxId}});
    }
    return error(405, QStringLiteral("unit_not_registered"));
}

// Removes at most one item per request. If both fields are sent, the first match in register order
// wins, and within one entry the gearbox is tested before the unit.
CloudAnswer CloudService::removeItem(const CloudForm& form)
{
    bool gearbox = false;
    const int gearboxId = formValue(form, QStringLiteral("remove_gearbox"), &gearbox).toInt();
    bool replica = false;
    const int replicaId = formValue(form, QStringLiteral("remove_replica"), &replica).toInt();
    for (int i = 0; i < register_.size(); ++i) {
        CloudReplica& entry = register_[i];
        // 0 must be excluded because it marks a unit without a gearbox, and toInt() also gives 0
        // for text that is no number. Without the test such a request would match the first unit
        // that has none.
        if (gearbox && gearboxId != 0 && entry.gearboxId == gearboxId) {
            // The unit stays registered; the id 0 makes ecosystemData() report its gearbox as
            // null.
            entry.gearboxId = 0;
            entry.gearboxSerialNumber.clear();
            entry.gearboxPurchase.clear();
            return jsonAnswer(201, QJsonObject{{QStringLiteral("removed"), gearboxId}});
        }
        // Removing a unit takes its gearbox with it. The method must return right after
        // removeAt(), which ends the life of the entry reference and shifts the following indexes.
        if (replica && replicaId != 0 && entry.id == replicaId) {
            register_.removeAt(i);
            return jsonAnswer(201, QJsonObject{{QStringLiteral("removed"), replicaId}});
        }
    }
    return error(405, QStringLiteral("no_such_item"));
}

namespace {

// Gives every JSON type a value of a different type, so a client that checks types must notice.
QJsonValue wrongType(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return 12345;
    // QString::number() keeps six significant digits for a double: 200 becomes "200", but
    // 1700000000 becomes "1.7e+09".
    case QJsonValue::Double:
        return QString::number(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QJsonObject{{QStringLiteral("0"), QStringLiteral("not an array")}};
    case QJsonValue::Object:
        return QJsonArray{QStringLiteral("not an object")};
    // Null lands here and becomes the string "null".
    default:
        return QStringLiteral("null");
    }
}

} // namespace

// Works on a copy, so the caller's answer stays intact.
CloudAnswer degradedAnswer(const CloudAnswer& answer, CloudFailureMode::Value mode,
                           const QString& key)
{
    CloudAnswer degraded = answer;
    // The fault should lie in the body alone, so an error status is turned into success: 404
    // becomes 200, while 201 stays 201.
    if (degraded.status < 200 || degraded.status > 299)
        degraded.status = 200;
    // A body that is not JSON gives a null document, which counts below as an empty object:
    // WrongJsonTypes then yields {"status":0} and MissingKey yields {}.
    const QJsonDocument document = QJsonDocument::fromJson(answer.body);
    switch (mode) {
    case CloudFailureMode::NoJson:
        degraded.contentType = "text/html; charset=utf-8";
        degraded.body = "<html><head><title>Service</title></head>"
                        "<body><h1>Temporarily unavailable</h1></body></html>";
        break;
    // An array is replaced by an object as a whole. In an object only the top-level values change
    // type; a nested array or object is replaced, not descended into.
    case CloudFailureMode::WrongJsonTypes:
        if (document.isArray()) {
            degraded.body = QJsonDocument(QJsonObject{{QStringLiteral("0"), 1}})
                                .toJson(QJsonDocument::Compact);
        } else {
            QJsonObject object = document.object();
            for (auto it = object.begin(); it != object.end(); ++it)
                it.value() = wrongType(it.value());
            // An empty object has no value to spoil, so a key is added; otherwise the answer would
            // come out unchanged.
            if (object.isEmpty())
                object.insert(QStringLiteral("status"), 0);
            degraded.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
        }
        break;
    case CloudFailureMode::MissingKey:
        // An array has no keys, so key is ignored and the first element is dropped; an empty array
        // stays empty.
        if (document.isArray()) {
            QJsonArray array = document.array();
            if (!array.isEmpty())
                array.removeFirst();
            degraded.body = QJsonDocument(array).toJson(QJsonDocument::Compact);
        } else {
            QJsonObject object = document.object();
            // A named key that is absent removes nothing. Without a name the first key goes, and
            // QJsonObject sorts its keys, so an EMAIL_CHECK answer loses is_facebook, not the
            // is_mail_occupied written first.
            if (!key.isEmpty())
                object.remove(key);
            else if (!object.isEmpty())
                object.erase(object.begin());
            degraded.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
        }
        break;
    // Other modes keep the body as it is, but the status has already been changed above.
    default:
        break;
    }
    return degraded;
}
