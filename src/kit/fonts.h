// The program's fonts: the classic faces mapped onto installed metric-compatible ones.
#pragma once

#include <QFont>

enum class Face {
    Arial,       // Liberation Sans, metric twin of Arial
    MSSansSerif, // Liberation Sans
    System,      // Liberation Sans Bold, like the bold system font
    Script,      // a handwriting face, falling back to an italic serif
};

enum FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// How much wider than its own the handwriting face is drawn, in percent (QFont::setStretch).
constexpr int scriptStretch = 143;

// A font of the given face at a character height in pixels.
QFont classicFont(Face face, int px, int style = Plain);

// How many pixels a bold font whose face has no bold of its own (the handwriting faces) is
// emboldened by, drawn again that far to the right as Windows does; 0 for any other font.
int emboldening(const QFont &font);
