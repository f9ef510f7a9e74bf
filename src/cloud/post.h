#pragma once

#include "networkoperation.h"

#include <QMetaType>
#include <QString>
#include <QUrlQuery>

// One request to the cloud service: which request it is, the caller's tag, the form fields and
// the transfer time-out. Travels by value between the main and the network threads.
struct Post
{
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
