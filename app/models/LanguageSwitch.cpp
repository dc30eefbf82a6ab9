#include "models/LanguageSwitch.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace {

// Watches the application object's events; the owner's child, so it goes with the owner and leaves
// the application's filters as it goes.
class LanguageSwitchFilter : public QObject {
public:
    LanguageSwitchFilter(QObject* owner, std::function<void()> react)
        : QObject(owner)
        , react_(std::move(react))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            react_();
        return false;
    }

private:
    std::function<void()> react_;
};

} // namespace

void followLanguageSwitch(QObject* owner, std::function<void()> react)
{
    if (!owner || !react || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(new LanguageSwitchFilter(owner, std::move(react)));
}
