#pragma once
// Qt Quick's own file and folder dialogs (used where the desktop offers none) show the highlighted
// entry's name in the palette's highlighted-text colour, white, over a background that is only a
// light tint of the highlight colour: white on pale blue, which cannot be read. The entry's name takes
// the dialog's text colour instead, as every other entry's has.

class QObject;

namespace kettara {

// dialogPopup: the dialog's own popup (QQuickFileDialogImpl or QQuickFolderDialogImpl); nothing
// happens for a null one or one without a palette.
void readableHighlightedNames(QObject *dialogPopup);

} // namespace kettara
