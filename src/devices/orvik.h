#pragma once

#include "mosfet.h"

// An Orvik unit: generations v2 and v3 and the v2 variant for the Drevo platform.
class Orvik : public Mosfet
{
public:
    explicit Orvik(int kind) : Mosfet(kind) {}
};
