#pragma once

#include "mosfet.h"

// A Pelvar unit: generations v2 and v3 (a v2 Drevo Pelvar exists only as a preview).
class Pelvar : public Mosfet
{
public:
    explicit Pelvar(int kind) : Mosfet(kind) {}
};
