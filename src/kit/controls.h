// The classic controls the windows are built from, and the helpers that lay them out: one to place
// a control, one to chain the keyboard's order through them, one to scale a window's layout to the
// screen's text size.
#pragma once

#include "kit/bevelbox.h"
#include "kit/glyphbutton.h"
#include "kit/label.h"
#include "kit/listbox.h"
#include "kit/memo.h"
#include "kit/panel.h"
#include "kit/picturebox.h"
#include "kit/radiobutton.h"

#include <QFont>
#include <QRect>
#include <QString>

// Makes a control of the given type from its parent, place, caption and font, so a window's
// constructor reads like its layout table.
template <class T> T *place(QWidget *parent, QRect geometry, const QString &caption = {}, const QFont &font = {})
{
    T *control = new T(parent);
    control->setGeometry(geometry);
    if (font != QFont())
        control->setFont(font);
    if constexpr (requires { control->setCaption(caption); }) {
        if (!caption.isEmpty())
            control->setCaption(caption);
    }
    return control;
}

// Chains the keyboard focus order of the given controls, first to last.
void chainTabOrder(std::initializer_list<QWidget *> controls);

// The system's text height: 16 pixels at 96 dots per inch, as the screen's text size makes it
// (20 at 120).
int systemTextHeight();

// A length laid out for a text height of 16 pixels, at another text height.
int scaledToTextHeight(int length, int textHeight);

// What a window laid out for a text height of 16 pixels is scaled to another, as Windows scales a
// form for the screen's text size: its controls' places and sizes, the fonts set on them, and the
// window's own size unless it covers the screen (Frame::Main), where only its controls scale.
enum class Scaled { Window, ControlsOnly };
void scaleToTextHeight(QWidget *window, int textHeight, Scaled what = Scaled::Window);
