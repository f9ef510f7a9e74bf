/*
 * Constructs events; data stays an invalid QVariant, and the shorter form leaves sub at 0.
 */
#include "event.h"

Event::Event(int type, bool clearQueue) : type(type), clearQueue(clearQueue) {}

Event::Event(int type, int sub, bool clearQueue) : type(type), sub(sub), clearQueue(clearQueue) {}
