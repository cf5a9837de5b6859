// The settings save as the disk meets it: the whole atomic replace of a settings file of
// the usual size (temporary file, data sync, link, rename, folder sync), and the same
// replace without the folder sync. Run in the folder given by TARNWICK_SAVE_BENCH_DIR, else the
// current one: a real disk, since a tmpfs syncs nothing.
#include "settings/IniFile.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The keys of a settings file of the usual size.
constexpr const char* Keys[] = {"Monitor",
                                "OffsetX",
                                "OffsetY",
                                "KeyboardBase",
                                "BitNumScheme",
                                "HexView",
                                "Signed",
                                "StayOnTop",
                                "X",
                                "Y",
                                "Z",
                                "T"};

QString BenchFolder() {
    const char* folder = std::getenv("TARNWICK_SAVE_BENCH_DIR");
    return folder != nullptr ? QString::fromLocal8Bit(folder) : QDir::currentPath();
}

IniFile UsualSettings(const QString& path) {
    IniFile ini(path);
    for (const char* key : Keys) {
        ini.WriteInteger("Tarnwick", key, 1);
    }
    return ini;
}

void BM_SettingsSave(benchmark::State& state) {
    QTemporaryDir dir(BenchFolder() + QStringLiteral("/save-bench-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("Tarnwick.ini"));
    IniFile ini = UsualSettings(path);
    std::int32_t value = 0;
    for (auto _ : state) {
        // A new value each time: a file that already holds the text is not written.
        ini.WriteInteger("Tarnwick", "X", ++value);
        if (!ini.Commit(path)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}
BENCHMARK(BM_SettingsSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same replace as it was before the folder sync: what the sync adds is the difference.
void BM_SettingsSaveWithoutFolderSync(benchmark::State& state) {
    QTemporaryDir dir(BenchFolder() + QStringLiteral("/save-bench-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("Tarnwick.ini"));
    IniFile ini = UsualSettings(path);
    std::int32_t value = 0;
    for (auto _ : state) {
        ini.WriteInteger("Tarnwick", "X", ++value);
        const std::string text = ini.Document().Serialise();
        QSaveFile file(path);
        file.setDirectWriteFallback(false);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), static_cast<qint64>(text.size())) !=
                static_cast<qint64>(text.size()) ||
            !file.commit()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}
BENCHMARK(BM_SettingsSaveWithoutFolderSync)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
