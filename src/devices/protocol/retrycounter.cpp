/*
 * Counts up in modes 0 and 2, down in 1 and 3. Modes 2 and 3 are exhausted on reaching the limit,
 * 0 and 1 only beyond it. With another mode the counter neither moves nor runs out.
 */
#include "retrycounter.h"

RetryCounter::RetryCounter(int limit, int start, int mode)
    : limit(limit), start(start), current(start), mode(mode)
{
}

void RetryCounter::step()
{
    switch (mode) {
    case 0:
    case 2:
        ++current;
        break;
    case 1:
    case 3:
        --current;
        break;
    default:
        break;
    }
}

void RetryCounter::reset()
{
    current = start;
}

bool RetryCounter::isExhausted() const
{
    switch (mode) {
    case 0:
        return current > limit;
    case 1:
        return current < limit;
    case 2:
        return current >= limit;
    case 3:
        return current <= limit;
    default:
        return false;
    }
}
