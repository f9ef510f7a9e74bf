#pragma once

#include "cordex.h"
#include "devicekinds.h"
#include "kestro.h"
#include "orvbtbledevice.h"
#include "orvik.h"
#include "pelvar.h"
#include "tallobledevice.h"
#include "unknowndevice.h"
#include "wavlet.h"
#include "wavletbledevice.h"

#include <QObject>

// Owns every device object for the whole run: the adapter, the three Bluetooth records and
// one unit object per unit kind, and points at the unit that is current. Connecting another
// unit selects another embedded object; nothing is created or destroyed later.
class DeviceManager : public QObject
{
    Q_OBJECT
public:
    explicit DeviceManager(QObject* parent = nullptr);
    ~DeviceManager() override;

    bool isMosfetDetected() const;
    bool isMosfetConnected() const;
    bool isMosfetVirtual() const;
    bool isBleDeviceConnected() const;

    // Kind 0 to 4 (MosfetKind) makes that unit object current; other values change nothing.
    void selectMosfet(int kind);
    void clearMosfet();
    Mosfet* currentMosfet() const { return current; }
    // The unit object of a kind, current or not; nullptr outside 0 to 4.
    Mosfet* mosfet(int kind);

    Cordex& cordex() { return m_cordex; }
    WavletBleDevice& wavletBleDevice() { return m_wavletBleDevice; }
    TalloBleDevice& talloBleDevice() { return m_talloBleDevice; }
    OrvBtBleDevice& orvBtBleDevice() { return m_orvBtBleDevice; }
    Orvik& orvik() { return m_orvik; }
    Kestro& kestro() { return m_kestro; }
    Pelvar& pelvar() { return m_pelvar; }
    Wavlet& wavlet() { return m_wavlet; }
    UnknownDevice& unknownDevice() { return m_unknownDevice; }

private:
    Cordex m_cordex;
    WavletBleDevice m_wavletBleDevice;
    TalloBleDevice m_talloBleDevice;
    OrvBtBleDevice m_orvBtBleDevice;
    Mosfet* current = nullptr;
    Orvik m_orvik{MosfetKind::Orvik};
    Kestro m_kestro{MosfetKind::Kestro};
    Pelvar m_pelvar{MosfetKind::Pelvar};
    Wavlet m_wavlet{MosfetKind::Wavlet};
    UnknownDevice m_unknownDevice{MosfetKind::Unknown};
};
