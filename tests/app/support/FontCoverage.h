#pragma once
// Which characters of a text a font draws, as Qt draws them: the font's own family first, then the
// fallback families Qt takes for each character's script (fontconfig's on this desktop). A
// character that no family of that chain has comes out as the empty box of glyph 0.

#include <QFont>
#include <QString>
#include <QStringList>

namespace ktest {

// The characters of text (each once, in their order) that the font and its fallbacks draw as no
// glyph at all; white space and control characters are not drawn and never count.
QString undrawnCharacters(const QFont& font, const QString& text);

// The families whose glyphs draw the text in that font, each once, in the order they first draw.
QStringList drawingFamilies(const QFont& font, const QString& text);

} // namespace ktest
