#pragma once

// The unit families behind the adapter; also the index of a unit object in the device manager.
struct MosfetKind
{
    enum Value {
        Orvik = 0,
        Kestro = 1,
        Pelvar = 2,
        Wavlet = 3,
        Unknown = 4,
    };
};

// Hardware generation of an Orvik or Pelvar unit.
struct MosfetVariant
{
    enum Value {
        V2 = 0,
        V3 = 1,
        V2Drevo = 2,
    };
};

// What a firmware offers; only the expert edition has three settings profiles.
struct FirmwareEdition
{
    enum Value {
        Basic = 0,
        Advanced = 1,
        Expert = 2,
        Unknown = 3,
    };

    // The edition an edition letter names: 'B' basic, 'A' advanced, 'P' expert; unknown for
    // any other letter.
    static constexpr int ofLetter(char letter)
    {
        return letter == 'B' ? Basic : letter == 'A' ? Advanced : letter == 'P' ? Expert : Unknown;
    }
    static constexpr bool isKnown(int edition)
    {
        return edition == Basic || edition == Advanced || edition == Expert;
    }
};

struct FirmwareType
{
    enum Value {
        Standard = 0,
        Bae = 1,
    };
};

// Family code of a Bluetooth device, stored with a remembered device.
struct BleDeviceTypeId
{
    enum Value {
        None = 0,
        OrvBt = 4,
        Wavlet = 7,
        Tallo = 11,
    };
};
