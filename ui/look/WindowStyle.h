// The application's style: the platform's own, with an adjustable hint pause (the delay
// before a tooltip shows; the bit cells show their hints sooner than every other
// control), and check boxes as compact as the window's layout needs.
#pragma once

#include <QProxyStyle>

class WindowStyle : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr int DefaultPause = 500;

    WindowStyle();

    int HintPause() const { return pause_; }
    void SetHintPause(int milliseconds) { pause_ = milliseconds; }

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // The application's WindowStyle, installed on first use.
    static WindowStyle* Installed();

private:
    int pause_ = DefaultPause;
};
