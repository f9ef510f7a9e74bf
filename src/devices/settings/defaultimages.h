#pragma once

#include <QByteArray>
#include <QObject>

// The built-in 328-byte images of the preview units, all in the expert layout. The edition
// does not change an image; a variant without a built-in image gives 328 zero bytes.
class PelvarEeprom : public QObject
{
    Q_OBJECT
public:
    PelvarEeprom() = delete;
    // variant 0 v2, 1 v3
    static QByteArray defaultImage(int variant, int edition);
};

class OrvikEeprom : public QObject
{
    Q_OBJECT
public:
    OrvikEeprom() = delete;
    // variant 0 v2, 1 v3, 2 v2_drevo
    static QByteArray defaultImage(int variant, int edition);
};
