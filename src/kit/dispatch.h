// The event dispatcher: every handler runs through it, and a failed load is shown in the
// error box and ends that handler only; nothing else of the program throws or catches.
#pragma once

#include "content/loadfailure.h"

#include <QAbstractButton>

// Shows a load failure in the error box: program title, stop icon, OK, message and full stop.
void showLoadFailure(const LoadFailure &failure);

// Runs a load; a failure is shown in the error box and reported as false, so that the caller
// can keep the test in step instead of stopping half-way.
template <class F> bool reported(F &&load)
{
    try {
        load();
        return true;
    } catch (const LoadFailure &failure) {
        showLoadFailure(failure);
        return false;
    }
}

template <class F> void dispatch(F &&handler)
{
    reported(handler);
}

// Binds a button's click to a handler of a window, through the dispatcher.
template <class W> void onClick(QAbstractButton *button, W *window, void (W::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [window, handler] { dispatch([&] { (window->*handler)(); }); });
}

// Binds a radio button's becoming checked to a handler of a window, through the dispatcher: a
// click on the button already checked, or Space on it, runs nothing.
template <class W> void onChecked(QAbstractButton *button, W *window, void (W::*handler)())
{
    QObject::connect(button, &QAbstractButton::toggled, window, [window, handler](bool checked) {
        if (checked)
            dispatch([&] { (window->*handler)(); });
    });
}
