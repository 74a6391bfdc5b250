// The program's artwork: its pictures read from the resources, and the program icon.
#pragma once

#include <QIcon>
#include <QImage>

// A picture of the artwork (":/art/NAME.png" or ".bmp").
QImage artImage(const QString &path);
// Decoded once and shared by every window. Needs a QGuiApplication.
const QIcon &programIcon();
