/*
 * Sets the tooltip delay from an adjustable pause and tightens the check box label spacing. Every
 * other hint and metric goes to the wrapped platform style. Installed reuses this class when it is
 * already the application's style.
 */
#include "look/WindowStyle.h"

#include <QApplication>

WindowStyle::WindowStyle() = default;

int WindowStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) {
        return pause_;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    if (metric == PM_CheckBoxLabelSpacing) {
        // "Signed" must fit its 54 pixels beside the box.
        return 3;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

WindowStyle* WindowStyle::Installed() {
    if (auto* style = qobject_cast<WindowStyle*>(QApplication::style())) {
        return style;
    }
    // When the application's style is not a WindowStyle, a new one replaces it, so later calls
    // find this instance through the cast.
    auto* style = new WindowStyle;
    QApplication::setStyle(style); // the application owns it from here
    return style;
}
