/*
 * Only passes the parent on, which then owns the object.
 */
#include "settingslist.h"

SettingsList::SettingsList(QObject* parent) : QObject(parent) {}

SettingsList::~SettingsList() = default;
