// How a tape line is broken into rows that each fit the list's width.
#pragma once

#include <QStringList>

class QFont;

// The rows a line takes in `width` pixels, in `font`: broken where Unicode allows (between
// words, or inside a word too long for a row), the rows after the first `indent` pixels
// narrower. A line that fits is one row, itself; no row ends in a space.
QStringList WrappedRows(const QString& text, const QFont& font, int width, int indent);
