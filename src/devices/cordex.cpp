/*
 * Sets the adapter's fast-mode default and clears its connection state.
 */
#include "cordex.h"

Cordex::Cordex()
{
    fastMode = true;
}

void Cordex::resetConnection()
{
    connected = false;
    activated = false;
    linkId = -1;
}
