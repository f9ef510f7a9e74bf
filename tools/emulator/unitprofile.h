#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// What a unit on the adapter's line is: its family, hardware, firmware and identity, its
// settings image and its sensor reply. The builders give each family's usual values; every
// field may be changed before the unit is plugged in.
struct UnitProfile
{
    static UnitProfile orvik(int variant, int edition, int firmwareType = 1);
    static UnitProfile pelvar(int variant, int edition);
    static UnitProfile kestro();
    static UnitProfile wavlet(const QString& pin = QStringLiteral("123456"));
    static UnitProfile unknown();
    // By device type text ("orvik_v2", "orvik_v3", "orvik_v2_drevo", "pelvar_v2", "pelvar_v3",
    // "kestro", "wavlet", "unknown_device"); none for any other text.
    static std::optional<UnitProfile> forDeviceType(const QString& type, int edition);
    // The FirmwareEdition of "basic", "advanced" or "expert"; -1 for any other text.
    static int editionFromText(const QString& text);

    // The version reply: family letter, version, and the edition letter where the family
    // reports one.
    QByteArray versionText(bool bootloader) const;
    // Whether the settings image is in the expert structure under the running program.
    bool expertStructure() const;
    // Orvik and Pelvar units hold a settings image and report sensors.
    bool hasSettingsImage() const;
    // The start command ('I' or 'U' with its payload byte) that opens this unit's image for
    // writing.
    bool acceptsStart(quint8 letter, const QByteArray& payload) const;

    int kind = 0;         // MosfetKind
    int variant = 0;      // MosfetVariant
    int edition = 1;      // FirmwareEdition
    int firmwareType = 1; // FirmwareType
    char programLetter = 'u';
    char bootloaderLetter = 'U';
    char editionLetter = 'A'; // 0: none reported
    QString programVersion;
    QString bootloaderVersion;
    QString serial;
    QString pcb;
    QString pin; // the Wavlet kind's PIN (six characters)
    bool fastModeSupported = false;
    // False: the program is missing (an upload broke off), so the unit stays in its
    // bootloader with an update pending.
    bool programValid = true;
    QByteArray image;       // the 328-byte settings image (and its factory state)
    QByteArray sensorReply; // the payload of the sensor reply
    // Working time per letter in milliseconds, over the emulator's own choice.
    QHash<quint8, int> replyTimeMs;
};
