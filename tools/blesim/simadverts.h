#pragma once

#include "simperipheral.h"

// Adverts of the three link families as a scan sees them, for the simulator's advert list:
// the family's service with a name, the service without a name (a nameless advert, whose
// address a later advert may name), a name without services, and the Orvik Bluetooth unit in
// its over-the-air update mode (a name only).
namespace SimAdverts {

extern const QBluetoothUuid wavletService;
extern const QBluetoothUuid talloService;       // the one a connection needs
extern const QBluetoothUuid talloSecondService; // listed, not connectable
extern const QBluetoothUuid orvBtService;

// "wavlet", "tallo" or "orvbt"; an empty UUID for any other text.
QBluetoothUuid serviceOf(const QString& family);

SimAdvert named(const QString& family, const QString& address, const QString& name);
SimAdvert nameless(const QString& family, const QString& address);
SimAdvert nameOnly(const QString& address, const QString& name);
// The unit's name in its update mode: "OTA ORV2BT" and the rest of its name.
SimAdvert orvBtOta(const QString& address, const QString& serial);

} // namespace SimAdverts
