#pragma once

// A key recipe of the tests' own, unlike the shipped default, with every kind of operand and
// operator.
inline const char* testKeyRecipe()
{
    return "v0 ^ 0x5c; v1..v3; v4 & v5 | 0x80; v6 ^ v7 & 0x0f; v8; v9 | v10; v11 ^ v12 ^ v13; "
           "v14 & 0xf0; v15 ^ v0; v2..v9 ^ 0x11; v3 | 0x02; v10..v15; v1 ^ v4 ^ v7; "
           "v12 & 0x3f | v5 & 0xc0; v13 ^ 0xff; v0..v15";
}
