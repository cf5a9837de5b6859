// A message box that opens wholly on its parent's screen. Qt centres a box on its parent
// and keeps it on the screen by a guess of the frame that can leave its edge off it; this
// one moves the frame onto the work area once its size is known, before it is mapped.
#pragma once

#include <QMessageBox>

class OnScreenMessageBox : public QMessageBox {
    Q_OBJECT

public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override;
};
