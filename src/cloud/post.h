#pragma once

#include "networkoperation.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

// One request to the cloud service: which request it is, the caller's tag, the form fields and
// the transfer time-out. Travels by value between the main and the network threads.
struct Post
{
    Q_GADGET
public:
    enum Request {
        NONE = 0,
        RESERVED_1 = 1,
        APPLICATION_INFO = 2,
        DEVICE_FIRMWARE_INFO = 3,
        CORDEX_FIRMWARE_INFO = 4,
        CORDEX_FIRMWARE_DOWNLOAD = 5,
        DEVICE_FIRMWARE_DOWNLOAD = 6,
        DEVICE_UPGRADE_ACK = 7,
        RESERVED_8 = 8,
        KESTRO_FIRMWARE_INFO = 9,
        KESTRO_FIRMWARE_DOWNLOAD = 10,
        FIRMWARE_DOWNLOAD_LOG = 11,
        LOGIN = 12,
        REGISTRATION = 13,
        ACCOUNT_EDIT = 14,
        FEEDBACK = 15,
        CORDEX_REPORT = 16,
        DEVICE_REPORT = 17,
        OEM_DATA = 18,
        EMAIL_CHECK = 19,
        NICK_CHECK = 20,
        PASSWORD_RESET = 21,
        WAVLET_DEVICE_REPORT = 22,
        ECOSYSTEM_DATA = 23,
        REPLICA_REGISTRATION = 24,
        GEARBOX_REGISTRATION = 25,
        ECOSYSTEM_ITEM_REMOVE = 26,
    };
    Q_ENUM(Request)

    Post() = default;
    explicit Post(Request request) : request(request) {}

    // Appends a form field; an empty value is left out, except for "old_pswd".
    void addQueryItem(const QString& key, const QString& value);

    Request request = NONE;
    NetworkOperation::Type networkOperation = NetworkOperation::NONE;
    QUrlQuery query;
    int timeout = 10000;
};

Q_DECLARE_METATYPE(Post)

// Pure functions of the installed cloud configuration (read-only once the threads run), so
// callable from any thread.

// The last path segment of the kind's URL; empty for NONE.
QString endpointName(Post::Request request);
// The path prefix of the kind's group (account or device); empty for NONE and unknown values.
QString endpointPrefix(Post::Request request);
// The kind whose endpoint name equals the URL's last path segment (fully decoded), trying the
// kinds 1 to 26 in order; NONE when none does.
Post::Request requestFromUrl(const QUrl& url);
// SHA-256 of the decoded form, "&" and the signing secret (the secret alone for an empty
// form), as 64 lower-case hexadecimal characters.
QByteArray requestSignature(const Post& post);
// The text under "JWT" of a JSON object body; empty when the body is no JSON object, has no
// such key or its value is not a string.
QString tokenFromReply(const QByteArray& body);
