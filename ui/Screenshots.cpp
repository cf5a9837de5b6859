// Renders the main window in a few states into PNG files:
//   tarnwick_screenshots OUTPUT_FOLDER
#include "TfrmMain.h"

#include "CalcState.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPixmap>
#include <QTextStream>

#include <functional>

namespace {

bool Render(const QDir& folder, const char* fileName,
            const std::function<void(TfrmMain&)>& prepare) {
    ResetCalcState();
    TfrmMain window;
    prepare(window);
    window.show();
    QApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(fileName));
    const bool saved = window.grab().save(path);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << path << '\n';
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QDir folder(arguments.size() > 1 ? arguments.at(1) : QStringLiteral("."));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        return 1;
    }

    bool ok = Render(folder, "tarnwick-default.png", [](TfrmMain&) {});
    ok = Render(folder, "tarnwick-octal-ip-ascii.png",
                [](TfrmMain& window) {
                    window.btn_to_octClick();
                    window.btn_to_ipClick();
                    window.SelectKeyboardBase(BaseChar);
                    SetX(0xC0A80001U);
                }) &&
         ok;
    ok = Render(folder, "tarnwick-hexstack-unsigned.png",
                [](TfrmMain& window) {
                    CalcState.Reg = {0xFFFFFFF6U, 0x12345678U, 0x80000000U, 0xDEADBEEFU};
                    window.chk_signed->setChecked(false);
                    window.chk_signedClick();
                    window.chk_hex->setChecked(true);
                    window.chk_hexClick();
                    window.SelectKeyboardBase(BaseHex);
                    SetX(CalcState.X());
                }) &&
         ok;
    return ok ? 0 : 1;
}
