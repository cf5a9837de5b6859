// The frame of a group box under the Fusion style, drawn without decoding an image.
#pragma once

class QPainter;
class QStyle;
class QStyleOption;
class QWidget;

// Fusion draws a group box's frame from a small PNG in Qt's resources. Reading it is the
// first image read of a run and makes Qt look through (and load) every image format
// plugin, which cost more than the whole frame. The same pixels are stored decoded in the
// program; they are used only while Qt's PNG is byte for byte the one they were taken
// from, and the frame is placed as Fusion places it. Returns false, drawing nothing,
// where the base style is not Fusion or Qt's image differs: the style then draws its own.
bool DrawFusionGroupBoxFrame(const QStyle& baseStyle, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget);

// Qt's PNG of the frame, decoded; the stored pixels must equal it.
const char* FusionGroupBoxImagePath();
