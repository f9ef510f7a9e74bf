#include "wavletqueuemanager.h"

WavletQueueManager::WavletQueueManager(DeviceManager* deviceManager, QObject* parent)
    : QObject(parent), deviceManager(deviceManager)
{
}

// No Wavlet link runs yet, so there is no queue to take the step.
void WavletQueueManager::onQueueEvent(WavletEvent event)
{
    Q_UNUSED(event)
}
