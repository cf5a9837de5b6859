// The colour inside a group box's frame. A style may tint the frame's inside over the
// window's own colour (Fusion does); a control filled with this colour is opaque and
// still looks as if the group showed through it.
#pragma once

#include <QColor>

class QGroupBox;
class QWidget;

QColor GroupInteriorColour(const QGroupBox* group);

// Fills the control with the inside colour of the group it lies in, so that a repaint of
// the control paints it alone, not the group behind it as well.
void FillWithGroupInterior(QWidget* control, const QGroupBox* group);
