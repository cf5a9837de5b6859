#include "look/GroupInterior.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

QColor GroupInteriorColour(const QGroupBox* group) {
    const QColor window = group->palette().color(QPalette::Window);
    // The frame is drawn by the style alone, on the window's colour, and its middle read
    // back. One colour per window colour and style: the answer is kept.
    static QStyle* lastStyle = nullptr;
    static QRgb lastWindow = 0;
    static QRgb lastInterior = 0;
    QStyle* style = group->style();
    if (style == lastStyle && window.rgba() == lastWindow) {
        return QColor::fromRgba(lastInterior);
    }
    constexpr int Side = 64;
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(window);
    {
        QPainter painter(&image);
        QStyleOptionFrame frame;
        frame.initFrom(group);
        frame.rect = image.rect();
        frame.features = QStyleOptionFrame::None;
        style->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, nullptr);
    }
    lastStyle = style;
    lastWindow = window.rgba();
    lastInterior = image.pixel(Side / 2, Side * 3 / 4);
    return QColor::fromRgba(lastInterior);
}

void FillWithGroupInterior(QWidget* control, const QGroupBox* group) {
    // A role that no control paints with: a style draws frames in shades of the Window
    // colour, which must stay the window's.
    QPalette palette = control->palette();
    palette.setColor(QPalette::AlternateBase, GroupInteriorColour(group));
    control->setPalette(palette);
    control->setBackgroundRole(QPalette::AlternateBase);
    control->setAutoFillBackground(true);
}
