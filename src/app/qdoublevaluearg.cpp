/*
 * Holds the proposed value until a handler replaces it through setValue.
 */
#include "qdoublevaluearg.h"

QDoubleValueArg::QDoubleValueArg(double value, QObject* parent) : QObject(parent), m_value(value) {}
