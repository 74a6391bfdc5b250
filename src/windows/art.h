// The program icon, decoded once from the artwork and shared by every window.
#pragma once

#include <QIcon>

// Needs a QGuiApplication.
const QIcon &programIcon();
