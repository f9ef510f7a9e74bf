#pragma once

// Counts attempts against a limit. Mode 2 with start 0 is what the station uses
// everywhere: with limit L it allows L retries after the first attempt.
class RetryCounter
{
public:
    RetryCounter(int limit = -1, int start = 0, int mode = 2);

    void step();
    void reset();
    bool isExhausted() const;

    int limit;
    int start;
    int current;
    int mode;
};
