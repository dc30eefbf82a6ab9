// Reading and writing the settings store at 5,000 entries, beside plain QSettings on a file of
// the same format: the store's case-insensitive key matching, dotted keys and lock against
// QSettings' own case-sensitive lookup of the "/" path.
#include "services/KtSettings.h"
#include "services/SettingsJsonFormat.h"

#include "Ratio.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

constexpr int kEntries = 5000;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

KtSettings& store()
{
    static KtSettings* settings = [] {
        qputenv("XDG_CONFIG_HOME", folder().path().toLocal8Bit());
        auto* s = new KtSettings;
        for (int i = 0; i < kEntries; ++i)
            s->writeSetting(QStringLiteral("programSettings.group%1.Entry%2").arg(i % 50).arg(i), i);
        return s;
    }();
    return *settings;
}

QSettings& plain()
{
    static QSettings* settings = [] {
        auto* s = new QSettings(folder().path() + QStringLiteral("/plain.json"), settingsjson::format());
        for (int i = 0; i < kEntries; ++i)
            s->setValue(QStringLiteral("programSettings/group%1/Entry%2").arg(i % 50).arg(i), i);
        return s;
    }();
    return *settings;
}

QStringList keys(const char* pattern)
{
    QStringList out;
    for (int i = 0; i < kEntries; i += 7)
        out << QString::fromLatin1(pattern).arg(i % 50).arg(i);
    return out;
}

void OursRead(benchmark::State& state)
{
    KtSettings& settings = store();
    const QStringList names = keys("programSettings.group%1.entry%2"); // other letter case
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(settings.readSetting(names[i++ % names.size()]));
}

void ReferenceRead(benchmark::State& state)
{
    QSettings& settings = plain();
    const QStringList names = keys("programSettings/group%1/Entry%2");
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(settings.value(names[i++ % names.size()]));
}

void OursWrite(benchmark::State& state)
{
    KtSettings& settings = store();
    const QStringList names = keys("PROGRAMSETTINGS.group%1.Entry%2");
    qsizetype i = 0;
    for (auto _ : state) {
        settings.writeSetting(names[i % names.size()], int(i));
        ++i;
    }
}

void ReferenceWrite(benchmark::State& state)
{
    QSettings& settings = plain();
    const QStringList names = keys("programSettings/group%1/Entry%2");
    qsizetype i = 0;
    for (auto _ : state) {
        settings.setValue(names[i % names.size()], int(i));
        ++i;
    }
}

} // namespace

BENCHMARK(OursRead);
BENCHMARK(ReferenceRead);
BENCHMARK(OursWrite);
BENCHMARK(ReferenceWrite);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
    QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
