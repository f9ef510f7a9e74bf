#pragma once

#include <QImage>

// One frame of the busy spinner: a dim ring with a blue arc that turns once over all frames and
// a yellow head at the arc's leading end, on a transparent square.
class SpinnerPainter
{
public:
    SpinnerPainter(int size, int frameCount);

    QImage frame(int index) const;

private:
    int size;
    int frameCount;
};
