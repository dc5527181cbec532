#pragma once

#include <QFont>

// Tahoma at a character height in pixels. Where Tahoma is not installed, a
// sans-serif of Arial's metrics (Liberation Sans), which is about as wide, so
// that captions sized for Tahoma are not clipped; the platform's sans-serif
// as the last resort.
QFont Schrift(int pixel, bool fett = false);
