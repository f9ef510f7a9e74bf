/*
 * Owns the peripherals and the links to them, and hands both out as plain pointers. A peripheral's
 * pointer holds as long as the simulator, a link's until closeLink. Peripherals keep the order in
 * which they were added, which is also the order of their adverts in a scan.
 */
#include "blesimulator.h"

#include "simlink.h"

BleSimulator::BleSimulator(QObject* parent) : QObject(parent) {}

// Defined here, where SimLink is a complete type: the header only declares it, and deleting the
// links needs its definition.
BleSimulator::~BleSimulator() = default;

void BleSimulator::addPeripheral(std::unique_ptr<SimPeripheral> peripheral)
{
    list.push_back(std::move(peripheral));
}

void BleSimulator::addAdvert(const SimAdvert& advert)
{
    extraAdverts.append(advert);
}

QList<SimAdvert> BleSimulator::adverts() const
{
    QList<SimAdvert> seen;
    for (const auto& entry : list)
        seen.append(entry->adverts());
    return seen + extraAdverts;
}

SimPeripheral* BleSimulator::peripheral(const QString& address) const
{
    // Letter case does not matter. If two peripherals share an address, the one added first is
    // found.
    for (const auto& entry : list)
        if (entry->address().compare(address, Qt::CaseInsensitive) == 0)
            return entry.get();
    return nullptr;
}

QList<SimPeripheral*> BleSimulator::peripherals() const
{
    QList<SimPeripheral*> result;
    for (const auto& entry : list)
        result.append(entry.get());
    return result;
}

SimLink* BleSimulator::openLink(std::function<void(const QJsonObject&)> deliver)
{
    links.push_back(std::make_unique<SimLink>(*this, nextLinkNumber++, std::move(deliver)));
    return links.back().get();
}

void BleSimulator::closeLink(SimLink* link)
{
    for (auto it = links.begin(); it != links.end(); ++it) {
        if (it->get() == link) {
            // The link may be closing from inside its own work: delete it later.
            (*it)->detach();
            it->release()->deleteLater();
            links.erase(it);
            return;
        }
    }
}

void BleSimulator::dropAll(bool errorFirst)
{
    for (const auto& link : links)
        if (link->isConnected())
            link->drop(errorFirst);
}

void BleSimulator::restart()
{
    // The links lose their connection before the peripherals are reset. Neither the fault plan nor
    // the added adverts are cleared here.
    dropAll();
    for (const auto& entry : list)
        entry->reset();
    operationLog.add(QStringLiteral("simulator"), QStringLiteral("restart"));
}
