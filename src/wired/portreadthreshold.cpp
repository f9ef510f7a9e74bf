#include "portreadthreshold.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <termios.h>
#endif

void PortReadThreshold::attach(int portDescriptor)
{
    descriptor = portDescriptor;
    bytes = -1;
}

void PortReadThreshold::set(int wanted)
{
    wanted = qBound(1, wanted, 255);
    if (descriptor < 0 || wanted == bytes)
        return;
#ifdef Q_OS_LINUX
    // With no inter-byte time set, a poll on the terminal reports it readable only once this
    // many bytes are there; a hang-up or an error is reported at once all the same.
    termios settings{};
    if (::tcgetattr(descriptor, &settings) != 0 || settings.c_cc[VTIME] != 0)
        return;
    settings.c_cc[VMIN] = cc_t(wanted);
    if (::tcsetattr(descriptor, TCSANOW, &settings) == 0)
        bytes = wanted;
#endif
}
