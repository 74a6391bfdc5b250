// The classic controls the windows are built from, and the two helpers that lay them out: one to
// place a control, one to chain the keyboard's order through them.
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
