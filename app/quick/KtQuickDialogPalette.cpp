/*
 * Copies the palette's text colour to its highlighted text, by property name; a missing or invalid
 * text colour leaves the palette unchanged.
 */
#include "quick/KtQuickDialogPalette.h"

#include <QColor>
#include <QObject>
#include <QVariant>

namespace kettara {

void readableHighlightedNames(QObject *dialogPopup)
{
    if (!dialogPopup)
        return;
    QObject *palette = dialogPopup->property("palette").value<QObject *>();
    if (!palette)
        return;
    const QColor text = palette->property("text").value<QColor>();
    if (text.isValid())
        palette->setProperty("highlightedText", text);
}

} // namespace kettara
