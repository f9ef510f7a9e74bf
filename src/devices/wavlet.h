#pragma once

#include "mosfet.h"

// The Wavlet Bluetooth adapter when it sits on the one-wire line in place of a unit.
class Wavlet : public Mosfet
{
public:
    explicit Wavlet(int kind) : Mosfet(kind) {}
};
