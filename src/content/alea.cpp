// The draw of the default picture: a whole number 0 to 3, seeded afresh from the time of day.
#include "content/alea.h"

#include <random>

int drawFromClock(const QTime &time)
{
    const unsigned seed = unsigned(((time.hour() * 60 + time.minute()) * 60 + time.second()) * 100 + time.msec() / 10);
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> range(0, 3);
    return range(generator);
}

int drawNow()
{
    return drawFromClock(QTime::currentTime());
}
