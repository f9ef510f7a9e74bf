#pragma once

#include "mosfet.h"

// The Kestro programming card on the one-wire line.
class Kestro : public Mosfet
{
public:
    explicit Kestro(int kind) : Mosfet(kind) {}
};
