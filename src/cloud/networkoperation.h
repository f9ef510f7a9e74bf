#pragma once

#include <QMetaType>
#include <QObject>

// The caller tag of a cloud request: not sent to the server, handed back with the reply so
// that the caller knows which of its requests is answered.
class NetworkOperation
{
    Q_GADGET
public:
    enum Type {
        NONE = 0,
        MOSFET = 1,
        WAVLET = 2,
        USER_REPORT = 3,
        REGIONAL_LOCK_CHANGE = 4,
        PURCHASE_DATE_UPDATE = 5,
        ITEM_REMOVAL = 6,
        EXIT_REPORT = 7,
    };
    Q_ENUM(Type)
};

Q_DECLARE_METATYPE(NetworkOperation)
