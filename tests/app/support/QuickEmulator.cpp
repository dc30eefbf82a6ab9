#include "support/QuickEmulator.h"

#include "support/EmulatorProcess.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>

namespace {

class QuickEmulator : public QObject {
    Q_OBJECT

public:
    QuickEmulator(std::shared_ptr<const ktest::EmulatorProcess> emulator, QObject* parent)
        : QObject(parent)
        , emulator_(std::move(emulator))
    {
    }

    Q_INVOKABLE QString run(const QString& line) const { return emulator_->run(line); }

private:
    std::shared_ptr<const ktest::EmulatorProcess> emulator_;
};

} // namespace

namespace ktest {

void installQuickEmulator(QQmlEngine* engine, std::shared_ptr<const EmulatorProcess> emulator)
{
    engine->rootContext()->setContextProperty(
        QStringLiteral("emulator"), new QuickEmulator(std::move(emulator), engine));
}

} // namespace ktest

#include "QuickEmulator.moc"
