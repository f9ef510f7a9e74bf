#pragma once

#include "mosfet.h"

// A unit whose family letter the station does not know.
class UnknownDevice : public Mosfet
{
public:
    explicit UnknownDevice(int kind) : Mosfet(kind) {}
};
