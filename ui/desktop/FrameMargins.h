// The frame the desktop draws around a top-level window.
#pragma once

#include <QMargins>

class QWidget;

// The margins the desktop draws around a top-level window; those of a shown window stand in
// for a window not mapped yet, whose own are not known.
QMargins FrameMargins(const QWidget& window);
