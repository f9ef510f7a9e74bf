/*
 * Answers how many entries the list of serial numbers holds.
 */
#include "serialnumbercounter.h"

SerialNumberCounter::SerialNumberCounter(QObject* parent) : QObject(parent) {}

int SerialNumberCounter::count() const
{
    return serialNumbers.size();
}
