#pragma once
// The roots of the interface's text styles: Qt Quick's text, plain, in native rendering at the
// highest quality, with the design size (before the text zoom) as a property of its own; the regular
// style's root adds the font's italic and bold flags. Kept here rather than as declared QML
// properties, since texts are made by the hundred in list delegates.

#include <QtQuick/private/qquicktext_p.h>

#include "quick/KtQuickTemplateRevisions.h"

#include <QtQml/qqmlregistration.h>

class KtQuickText : public QQuickText {
    Q_OBJECT
    QML_ELEMENT
    // The size in design pixels; the QML type scales it by the text zoom into font.pixelSize.
    Q_PROPERTY(qreal pixelSize READ pixelSize WRITE setPixelSize NOTIFY pixelSizeChanged)

public:
    explicit KtQuickText(QQuickItem *parent = nullptr);

    qreal pixelSize() const { return pixelSize_; }
    void setPixelSize(qreal pixelSize);

signals:
    void pixelSizeChanged();

private:
    qreal pixelSize_ = 18;
};

class KtQuickRegularText : public KtQuickText {
    Q_OBJECT
    QML_ELEMENT
    // The font's own flags: font.italic and font.bold are the same settings.
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY italicChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)

public:
    explicit KtQuickRegularText(QQuickItem *parent = nullptr);

    bool italic() const { return font().italic(); }
    void setItalic(bool italic);
    bool bold() const { return font().bold(); }
    void setBold(bool bold);

signals:
    void italicChanged();
    void boldChanged();

private:
    // The flags' signals for a font change that changed them, however the font was set.
    void compareFontFlags();

    bool italic_ = false;
    bool bold_ = false;
};
