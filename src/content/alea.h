// The draw of the default picture: a whole number 0 to 3, seeded afresh from the time of day.
#pragma once

#include <QTime>

#include <functional>

// A draw of 0 to 3 from a generator seeded with the given time (hours, minutes, seconds, hundredths).
int drawFromClock(const QTime &time);

// The draw the program uses: seeded from the current time of day.
int drawNow();

// What the quiz window calls; tests put a fixed draw in its place.
using Draw = std::function<int()>;
