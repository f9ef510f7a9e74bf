/*
 * Draws one spinner frame in three layers, each over the last: the full ring, the arc, then the
 * head. The frame depends only on its index and the two constructor values, so frames can be drawn
 * in any order.
 */
#include "spinnerpainter.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>

namespace {

const QColor trackColour(0x3D, 0x48, 0x51);
const QColor arcColour(0x06, 0xAE, 0xD5);
const QColor headColour(0xFF, 0xCA, 0x05);

// Angles in QPainter's sixteenths of a degree, counter-clockwise from three o'clock.
constexpr int arcSpan = 100 * 16;
constexpr int headSpan = 12 * 16;

} // namespace

SpinnerPainter::SpinnerPainter(int size, int frameCount) : size(size), frameCount(frameCount) {}

QImage SpinnerPainter::frame(int index) const
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    // Half the pen lies outside the ring's line, so the inset keeps it in the image. Size 100
    // gives a pen of 10, an inset of 6 and a ring 88 wide.
    const qreal penWidth = size / 10.0;
    const qreal inset = penWidth / 2 + 1;
    const QRectF ring(inset, inset, size - 2 * inset, size - 2 * inset);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(trackColour, penWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(ring);

    // Clockwise turn: the arc's start moves backwards by one step per frame.
    const int start = (90 * 16 - index * 360 * 16 / frameCount) % (360 * 16);
    painter.setPen(QPen(arcColour, penWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, start, -arcSpan);
    painter.setPen(QPen(headColour, penWidth, Qt::SolidLine, Qt::RoundCap));
    // The head covers the arc's last 12 degrees: in frame 0 the arc runs from 90 to -10 degrees
    // and the head from 2 to -10.
    painter.drawArc(ring, start - arcSpan + headSpan, -headSpan);
    painter.end();
    return image;
}
