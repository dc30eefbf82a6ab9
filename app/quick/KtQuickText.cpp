/*
 * Sets rendering defaults for texts and turns font changes into separate italic and bold signals.
 * The flag setters only write the font; its fontChanged signal then leads to compareFontFlags,
 * which compares with the last flags seen.
 */
#include "quick/KtQuickText.h"

KtQuickText::KtQuickText(QQuickItem *parent)
    : QQuickText(parent)
{
    // Through the setters, as a declaration would: a caller's own format or rendering still wins.
    setTextFormat(PlainText);
    setRenderType(NativeRendering);
    setRenderTypeQuality(VeryHighRenderTypeQuality);
}

void KtQuickText::setPixelSize(qreal pixelSize)
{
    if (pixelSize == pixelSize_)
        return;
    pixelSize_ = pixelSize;
    emit pixelSizeChanged();
}

KtQuickRegularText::KtQuickRegularText(QQuickItem *parent)
    : KtQuickText(parent)
    , italic_(italic())
    , bold_(bold())
{
    connect(this, &QQuickText::fontChanged, this, &KtQuickRegularText::compareFontFlags);
}

void KtQuickRegularText::setItalic(bool italic)
{
    // A copy of the whole font is changed, so family, size and the other flags survive.
    QFont changed = font();
    changed.setItalic(italic);
    setFont(changed);
}

void KtQuickRegularText::setBold(bool bold)
{
    QFont changed = font();
    changed.setBold(bold);
    setFont(changed);
}

void KtQuickRegularText::compareFontFlags()
{
    const bool italicNow = italic();
    const bool boldNow = bold();
    const bool italicChange = italicNow != italic_;
    const bool boldChange = boldNow != bold_;
    // Stored before the signals, so a handler that changes the font again compares with current
    // flags.
    italic_ = italicNow;
    bold_ = boldNow;
    if (italicChange)
        emit italicChanged();
    if (boldChange)
        emit boldChanged();
}
