#pragma once

// Who a one-wire command addresses.
struct OneWireTarget
{
    enum Value {
        Cordex = 0,
        Orvik = 1,
        Kestro = 2,
        Pelvar = 3,
        Wavlet = 4,
        Unknown = 5,
        Identification = 6,
    };
};

// Separates commands that share a letter ('C' and 'D' mean different things per kind).
struct OneWireCommandKind
{
    enum Value {
        Control = 0, // control and firmware update
        Set = 1,     // set or action
        Read = 2,
    };
};

// Start bytes of the two halves of a frame.
constexpr unsigned char RequestStartByte = 0xAB;
constexpr unsigned char ReplyStartByte = 0xAC;
