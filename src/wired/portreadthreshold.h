#pragma once

// How many received bytes the open serial port collects before it reports them as ready to
// read (the line discipline's minimum count). A reply frame then wakes its reader once or
// twice instead of once for every few bytes that trickle in. Reads themselves never wait:
// the port is non-blocking, so a read still returns whatever has arrived. Does nothing on
// platforms without such a count.
class PortReadThreshold
{
public:
    // Takes the descriptor of a freshly opened port; -1 lets go of it.
    void attach(int descriptor);
    // Asks for the given number of bytes (1 to 255) before the port reports data.
    void set(int bytes);
    int current() const { return bytes; }

private:
    int descriptor = -1;
    int bytes = -1;
};
