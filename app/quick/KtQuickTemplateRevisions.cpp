/*
 * Registers the Qt Quick classes behind the module's controls with QML's type system, without
 * names and with properties up to revision 6.4. registerTemplateRevisions calls one template
 * helper per class, which fills Qt's private registration record and hands it over. The header's
 * inline constant triggers this during static initialisation, and a static local keeps repeated
 * calls from registering again.
 */
#include "quick/KtQuickTemplateRevisions.h"

#include <QtQml/qqmlprivate.h>
#include <QtQuick/private/qquickmousearea_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuick/private/qquicktextinput_p.h>
#include <QtQuickTemplates2/private/qquickcombobox_p.h>
#include <QtQuickTemplates2/private/qquickcontainer_p.h>
#include <QtQuickTemplates2/private/qquickcontrol_p.h>
#include <QtQuickTemplates2/private/qquickpane_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickscrollbar_p.h>
#include <QtQuickTemplates2/private/qquickscrollview_p.h>
#include <QtQuickTemplates2/private/qquickslider_p.h>
#include <QtQuickTemplates2/private/qquickswipeview_p.h>
#include <QtQuickTemplates2/private/qquicktextfield_p.h>

namespace {

// An anonymous type of com.halvern.kettara 1.0 whose properties are offered up to revision 6.4.
template <typename T>
void registerAtLatestRevision()
{
    // The fields are positional, so their order must match Qt's private RegisterType struct. Size
    // 0 and the null create function leave QML no way to instantiate the type through this entry,
    // and the null element name makes it anonymous.
    QQmlPrivate::RegisterType type = {
        1,
        QQmlPrivate::QmlMetaType<T>::self(),
        QQmlPrivate::QmlMetaType<T>::list(),
        0,
        nullptr,
        nullptr,
        QString(),
        QQmlPrivate::ValueType<T, void>::create,
        "com.halvern.kettara",
        QTypeRevision::fromVersion(1, 0),
        nullptr,
        &T::staticMetaObject,
        QQmlPrivate::attachedPropertiesFunc<T>(),
        QQmlPrivate::attachedPropertiesMetaObject<T>(),
        QQmlPrivate::StaticCastSelector<T, QQmlParserStatus>::cast(),
        QQmlPrivate::StaticCastSelector<T, QQmlPropertyValueSource>::cast(),
        QQmlPrivate::StaticCastSelector<T, QQmlPropertyValueInterceptor>::cast(),
        nullptr,
        nullptr,
        nullptr,
        QTypeRevision::fromVersion(6, 4),
        QQmlPrivate::StaticCastSelector<T, QQmlFinalizerHook>::cast(),
    };
    QQmlPrivate::qmlregister(QQmlPrivate::TypeRegistration, &type);
}

} // namespace

bool ktquick::registerTemplateRevisions()
{
    static const bool registered = [] {
        // Revisions are registered class by class, so a root needs its whole chain: a scroll view
        // takes QQuickScrollView, QQuickPane, QQuickControl and QQuickItem. The bases of a new
        // root belong here too.
        registerAtLatestRevision<QQuickItem>();
        registerAtLatestRevision<QQuickTextInput>();
        registerAtLatestRevision<QQuickText>();
        registerAtLatestRevision<QQuickMouseArea>();
        registerAtLatestRevision<QQuickTextField>();
        registerAtLatestRevision<QQuickControl>();
        registerAtLatestRevision<QQuickScrollBar>();
        registerAtLatestRevision<QQuickPane>();
        registerAtLatestRevision<QQuickScrollView>();
        registerAtLatestRevision<QQuickContainer>();
        registerAtLatestRevision<QQuickSwipeView>();
        registerAtLatestRevision<QQuickSlider>();
        registerAtLatestRevision<QQuickComboBox>();
        registerAtLatestRevision<QQuickPopup>();
        return true;
    }();
    return registered;
}
